#include "app/TodayWiring.h"

#include "app/AppParts.h"
#include "core/base/Clock.h"
#include "core/focus/FocusDesk.h"
#include "core/focus/FocusRouter.h"
#include "core/focus/NVFocusGoals.h"
#include "core/install/Updater.h"
#include "core/onboarding/PermissionDesk.h"
#include "core/selftest/ProtectionTestDesk.h"
#include "core/support/AppNoticesDesk.h"
#include "core/today/NVReopenBrowsers.h"
#include "core/todaydesks/DoorDesk.h"
#include "core/todaydesks/FocusHousekeeping.h"
#include "core/todaydesks/StatsDesk.h"
#include "gui/account/SignInSheet.h"
#include "gui/focus/KeepBannerView.h"
#include "gui/focus/TodayFocusCard.h"
#include "gui/install/HomeUpdateBanner.h"
#include "gui/mascot/TodayHeroView.h"
#include "gui/money/SpendWarningSheet.h"
#include "gui/shell/NVPages.h"
#include "gui/today/ProgressScreen.h"
#include "gui/today/TodayScreen.h"
#include "platform/OSInternet.h"

namespace nv::TodayWiring {

void wire(AppParts&)
{
    // The hero's full form shows the focus area's card and, for a linked account, its keep banner.
    TodayHeroView::setParts({
        [](GuardState& g, QWidget* parent) -> QWidget* {
            return new TodayFocusCard(g, FocusDesk::shared(), platform::OSInternet::shared(), parent);
        },
        [](GuardState& g, QWidget* parent) -> QWidget* {
            auto* banner = new KeepBannerView(FocusDesk::shared(), g, FocusRouter::shared(), parent);
            banner->setObjectName(QStringLiteral("keep-banner"));
            return banner;
        },
    });
    NVPages::setPage(NVDestination::today, [](GuardState& g) {
        const FocusHousekeeping focus{g, FocusDesk::shared(), FocusRouter::shared(), NVFocusGoals::shared()};
        TodayContent::Desks desks;
        desks.focusPass = [focus] { focus.pass(Clock::now()); };
        desks.values = [] {
            TodayPageFacts::Desks d;
            for (const NVAppNotice& n : AppNoticesDesk::shared().forToday())
                d.noticesForToday.append({n.id, n.title, n.body});
            // Browsers that ran before the setup trusted the certificate, one at a time.
            if (const auto browser = NVReopenBrowsers::next())
                d.browserToReopen = NVNowItem::Browser{browser->first, browser->second};
            // A running Deep Focus session puts its card at the head of the side column.
            const FocusDesk& focus = FocusDesk::shared();
            const V3DeepState& deep = focus.deep();
            d.deepRunning = deep.active && deep.session.has_value();
            // Goals typed when the session started list themselves on the to-do card.
            d.goals = !NVFocusGoals::shared().goals().isEmpty();
            // The server's keep banner fills the to-do card's keep row.
            d.keepBannerAsked = focus.prompt().banner.show;
            d.walletCheckout = focus.pricing() && focus.pricing()->walletActive() && focus.pricing()->checkout();
            return d;
        };
        desks.markNoticeRead = [](const QString& id) { AppNoticesDesk::shared().markRead(id); };
        desks.permissions = &PermissionDesk::shared();
        desks.selfTest = &ProtectionTestDesk::shared();
        desks.stats = &StatsDesk::shared();
        TodayScreen::Sheets sheets = TodayScreen::Sheets::fallback();
        sheets.signIn = [guard = &g](QWidget* over) -> QWidget* { return SignInSheet::present(guard, over); };
        sheets.spend = [guard = &g](const QString& target, QWidget* over) -> QWidget* {
            return openSpendSheet(target, over, guard);
        };
        auto* screen = new TodayScreen(g, DoorDesk::shared(), sheets, desks, new HomeUpdateBanner(Updater::shared()));
        // A dismissed or newly fetched notice shows at once.
        QObject::connect(&AppNoticesDesk::shared(), &AppNoticesDesk::changed, screen->content(), &TodayContent::redraw);
        // So does a session that starts or ends, and the server's prompt.
        QObject::connect(&FocusDesk::shared(), &FocusDesk::changed, screen->content(), &TodayContent::redraw);
        return screen;
    });
    NVPages::setPage(NVDestination::progress, [](GuardState& g) { return new ProgressScreen(g); });
}

} // namespace nv::TodayWiring
