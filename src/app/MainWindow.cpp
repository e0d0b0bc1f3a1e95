#include "app/MainWindow.h"

#include "gui/design/NVRootModifier.h"

namespace nv {

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Norvale"));
    setObjectName(QStringLiteral("nv.mainWindow"));
    resize(kDefaultSize);
    setCentralWidget(new QWidget(this));
    nvRoot(this);
}

} // namespace nv
