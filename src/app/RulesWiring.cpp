/*
 * Gives three shared desks one announcer, registers the block list page, and collects the
 * callbacks through which that page's pane opens its sheets. Each callback receives the page it
 * works over and a continuation, which it passes on without calling it itself.
 */
#include "app/RulesWiring.h"

#include "app/AppParts.h"
#include "core/rules/AdjustDesk.h"
#include "core/rules/DailyLimitsDesk.h"
#include "core/setupdesks/CategoryDesk.h"
#include "core/todaydesks/DoorDesk.h"
#include "gui/design/NVAnnounce.h"
#include "gui/money/SpendWarningSheet.h"
#include "gui/rules/BlockListPane.h"
#include "gui/rules/BlockListView.h"
#include "gui/shell/NVPages.h"
#include "gui/support/FeedbackView.h"
#include "gui/today/FreeSiteSheet.h"

namespace nv::RulesWiring {

void wire(AppParts&)
{
    // It captures nothing, so the desks can keep their copies for the whole run.
    const auto announce = [](const QString& text) { NVAnnounce::polite(text); };
    CategoryDesk::shared().setAnnouncer(announce);
    DailyLimitsDesk::shared().setAnnouncer(announce);
    AdjustDesk::shared().setAnnouncer(announce);
    NVPages::setPage(NVDestination::blocklist, [](GuardState& state) { return new BlockListView(state); });
    // The block list's wallet item opens the spend sheet for "site:" and the domain.
    BlockListPane::Sheets sheets;
    // The continuation hangs on the sheet's destruction, so it runs however the sheet was left,
    // paid or not. With the page as context, the connection ends when the page does.
    sheets.spend = [](QWidget* page, GuardState& state, const QString& target, std::function<void()> done) {
        QObject::connect(openSpendSheet(target, page, &state), &QObject::destroyed, page, std::move(done));
    };
    // Its pass control asks through the one door desk; "suggest a site" opens the feedback sheet.
    sheets.doors = &DoorDesk::shared();
    sheets.pass = [](QWidget* page, GuardState& state, const QString& domain, std::function<void()> done,
                     std::function<void()> useWallet) {
        FreeSiteSheet::open(page, state, DoorDesk::shared(), domain, std::move(done), std::move(useWallet));
    };
    sheets.suggest = [](QWidget* page, const QString& domain, std::function<void()> done) {
        FeedbackView::openSite(page, domain, std::move(done));
    };
    // This comes last because the move empties the local set; a callback assigned below it would
    // not reach the pane.
    BlockListPane::setSheets(std::move(sheets));
}

} // namespace nv::RulesWiring
