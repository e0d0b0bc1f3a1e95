#include "app/MainWindow.h"

#include "core/install/BuildConfig.h"
#include "gui/design/NVRootModifier.h"
#include "gui/kit/NVToastHost.h"
#include "gui/shell/DashboardView.h"

namespace nv {

MainWindow::MainWindow(GuardState& state, QWidget* parent)
    : QMainWindow(parent)
{
    // A development build's environment can name the engine folder: it says what it is.
    setWindowTitle(BuildConfig::devOverrides() ? QStringLiteral("Norvale (development build)") : QStringLiteral("Norvale"));
    setObjectName(QStringLiteral("nv.mainWindow"));
    setMinimumSize(kMinimumSize);
    resize(kDefaultSize);
    // The root before the content: every view is made in the window's font and
    // palette and measured once, never first in Qt's default face.
    nvRoot(this);
    m_dashboard = new DashboardView(state, this);
    setCentralWidget(m_dashboard);
    // Toasts show at the bottom of the window, above everything in it.
    NVToastHost::attach(this);
}

} // namespace nv
