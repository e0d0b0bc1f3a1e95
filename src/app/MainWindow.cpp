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
    m_dashboard = new DashboardView(state, this);
    setCentralWidget(m_dashboard);
    nvRoot(this);
    // Toasts show at the bottom of the window, above everything in it.
    NVToastHost::attach(this);
}

} // namespace nv
