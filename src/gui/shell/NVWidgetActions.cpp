#include "gui/shell/NVWidgetActions.h"

#include "core/shell/AppRouter.h"
#include "gui/shell/AppDelegate.h"

#include <QCoreApplication>
#include <QTimer>

namespace nv::NVWidgetActions {

void openFocusLock()
{
    AppDelegate::openedByURL = true;
    AppDelegate::launchedAtLogin = false;
    AppRouter& router = AppRouter::shared();
    // A money sheet keeps its page; the window still comes forward.
    if (!router.spendSheetOpen()) {
        router.setTab(NVDestination::today);
        router.setWantsFocusLock(true);
    }
    // After the route is set, so the window opens on it.
    QTimer::singleShot(0, qApp, &AppDelegate::showDashboard);
}

} // namespace nv::NVWidgetActions
