#include "app/TodayWiring.h"

#include "app/AppParts.h"
#include "core/base/Clock.h"
#include "core/focus/FocusDesk.h"
#include "core/focus/FocusRouter.h"
#include "core/focus/NVFocusGoals.h"
#include "core/install/Updater.h"
#include "core/onboarding/PermissionDesk.h"
#include "core/selftest/ProtectionTestDesk.h"
#include "core/today/NVReopenBrowsers.h"
#include "core/todaydesks/DoorDesk.h"
#include "core/todaydesks/FocusHousekeeping.h"
#include "core/todaydesks/StatsDesk.h"
#include "gui/account/SignInSheet.h"
#include "gui/install/HomeUpdateBanner.h"
#include "gui/money/SpendWarningSheet.h"
#include "gui/shell/NVPages.h"
#include "gui/today/TodayScreen.h"

namespace nv::TodayWiring {

void wire(AppParts&)
{
    NVPages::setPage(NVDestination::today, [](GuardState& g) {
        const FocusHousekeeping focus{g, FocusDesk::shared(), FocusRouter::shared(), NVFocusGoals::shared()};
        TodayContent::Desks desks;
        desks.focusPass = [focus] { focus.pass(Clock::now()); };
        desks.values = [] {
            TodayPageFacts::Desks d;
            // Browsers that ran before the setup trusted the certificate, one at a time.
            if (const auto browser = NVReopenBrowsers::next())
                d.browserToReopen = NVNowItem::Browser{browser->first, browser->second};
            return d;
        };
        desks.permissions = &PermissionDesk::shared();
        desks.selfTest = &ProtectionTestDesk::shared();
        desks.stats = &StatsDesk::shared();
        TodayScreen::Sheets sheets = TodayScreen::Sheets::fallback();
        sheets.signIn = [guard = &g](QWidget* over) -> QWidget* { return SignInSheet::present(guard, over); };
        sheets.spend = [guard = &g](const QString& target, QWidget* over) -> QWidget* {
            return openSpendSheet(target, over, guard);
        };
        return new TodayScreen(g, DoorDesk::shared(), sheets, desks, new HomeUpdateBanner(Updater::shared()));
    });
}

} // namespace nv::TodayWiring
