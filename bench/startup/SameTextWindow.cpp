// The start-up probe's same-text yardstick: the least a Qt Widgets program
// does to draw the text of Norvale's first window. It registers the
// product's faces as Norvale does and puts a window of the main window's size
// on screen with one line in each face and size that window's first frame
// draws, and nothing else.
#include "app/MainWindow.h"
#include "gui/design/AppFonts.h"
#include "platform/FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    nv::AppFonts::registerOnFirstUse();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Same text"));
    auto* layout = new QVBoxLayout(&window);
    for (const nv::TypeSetting& setting :
         nv::AppFonts::firstWindowSettings(nv::DynamicTypeSize::large, nv::QuobiScript::latn)) {
        auto* line = new QLabel(QStringLiteral("Hello"), &window);
        line->setFont(setting.font());
        layout->addWidget(line);
    }
    window.resize(nv::MainWindow::kDefaultSize);
    nv::platform::FirstPaint::logIfAsked(&window);
    window.show();
    return app.exec();
}
