#include "app/MainWindow.h"

#include "gui/design/NVRootModifier.h"
#include "gui/kit/NVToastHost.h"

namespace nv {

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Norvale"));
    setObjectName(QStringLiteral("nv.mainWindow"));
    resize(kDefaultSize);
    setCentralWidget(new QWidget(this));
    nvRoot(this);
    // Toasts show at the bottom of the window, above everything in it.
    NVToastHost::attach(this);
}

} // namespace nv
