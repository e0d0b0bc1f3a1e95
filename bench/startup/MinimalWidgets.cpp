// The widget program's yardstick: the least a Qt Widgets program does to put
// four small frameless windows of the widget sizes on the desktop, each with
// one line of text, as the widget program places its four families.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <array>
#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const std::array<QSize, 4> sizes = {QSize(170, 170), QSize(364, 170), QSize(364, 382), QSize(692, 324)};
    std::array<std::unique_ptr<QWidget>, 4> windows;
    int x = 20;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        windows[i] = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint | Qt::Tool);
        windows[i]->setWindowTitle(QStringLiteral("Minimal widget"));
        auto* layout = new QVBoxLayout(windows[i].get());
        layout->addWidget(new QLabel(QStringLiteral("Hello"), windows[i].get()));
        windows[i]->resize(sizes[i]);
        windows[i]->move(x, 20);
        x += sizes[i].width() + 10;
        windows[i]->show();
    }
    return app.exec();
}
