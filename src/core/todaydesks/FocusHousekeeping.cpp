#include "core/todaydesks/FocusHousekeeping.h"

#include "core/focus/FocusDesk.h"
#include "core/focus/FocusRouter.h"
#include "core/focus/NVFocusGoals.h"
#include "core/kit/NVToastCenter.h"
#include "core/protection/GuardState.h"
#include "core/wallet/MoneyStore.h"

namespace nv {

void FocusHousekeeping::pass(const QDateTime& now) const
{
    const bool linked = state.account().linked;
    // The store's reading of the state file, so the file is read once per pass
    // of the store; before its first reading the desk reads the file itself.
    if (const std::optional<QJsonObject>& reading = state.stateReading())
        desk.refresh(linked, false, *reading);
    else
        desk.refresh(linked, false);
    if (linked) {
        desk.setupDoneIfNeeded(state.account().deviceID);
        desk.presentDueScreens(router);
        const bool pricesKnown = MoneyStore::shared().pricing() || state.pricing();
        if (const std::optional<QString> item = desk.topupAfterSignIn(); item && pricesKnown) {
            desk.setTopupAfterSignIn(std::nullopt);
            router.recharge(*item);
        }
    } else if (state.installed()) {
        desk.signedOutSuggestionIfDue(state.firstDay(), GuardState::dayKey(now), router);
    }

    const bool running = desk.deep().active && desk.deep().session;
    const std::optional<QDateTime>& until = goals.until();
    if (!running && !goals.goals().isEmpty() && (!until || *until <= now || !linked)) {
        if (const auto celebration = goals.finish()) {
            NVToast toast;
            toast.lead = celebration->lead;
            toast.text = celebration->text;
            NVToastCenter::shared().show(toast);
        }
    }
}

} // namespace nv
