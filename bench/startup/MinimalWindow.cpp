// The yardstick of the start-up probe: the least a Qt Widgets program does
// to put a window of the main window's size with one line of text on screen.
#include "app/MainWindow.h"
#include "platform/FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Hello"), &window));
    window.resize(nv::MainWindow::kDefaultSize);
    nv::platform::FirstPaint::logIfAsked(&window);
    window.show();
    return app.exec();
}
