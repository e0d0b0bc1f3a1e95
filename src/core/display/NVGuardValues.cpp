/*
 * Gathers the guard state, a deep-focus state and the account store's devices into one value for
 * the display adapters. `zone` is not set here and keeps its default, the system zone, so a caller
 * that needs another calendar sets it on the result.
 */
#include "core/display/NVGuardValues.h"

#include "core/focus/FocusDesk.h"
#include "core/protection/GuardState.h"

namespace nv {

NVGuardValues NVGuardValues::of(const GuardState& g, const V3DeepState& deep, const AccountStore& accounts)
{
    NVGuardValues v;
    v.sharedBudget = g.sharedBudget();
    v.accountDevices = g.accountDevices();
    v.focusUntil = g.focusUntil();
    v.deep = deep;
    v.limits = g.limits();
    v.todayLimits = g.todayLimits();
    v.verticals = g.verticals();
    v.yt = g.yt();
    v.ig = g.ig();
    v.ytResetAt = g.ytResetAt();
    v.igResetAt = g.igResetAt();
    v.dayAdjust = g.dayAdjust();
    v.pass = g.pass();
    v.lastRefresh = g.lastRefresh();
    v.paid = g.paid();
    v.paidStart = g.paidStart();
    v.account = g.account();
    v.storeDevices = accounts.devices();
    v.emergencyAvailable = g.emergencyAvailable();
    v.passesLeft = g.passesLeft();
    v.nextPassFreeAt = g.nextPassFreeAt();
    v.moneyWallet = g.moneyWallet();
    return v;
}

std::optional<QDateTime> NVGuardValues::paidUntil(const QString& target, const QDateTime& now) const
{
    const auto it = paid.constFind(target);
    // An end equal to `now` is already over. The entry may still be in the map after its end, so
    // finding the target is not enough.
    if (it == paid.constEnd() || !(*it > now))
        return std::nullopt;
    return *it;
}

NVGuardValues NVGuardValues::withDeepFocus(const GuardState& store)
{
    return of(store, FocusDesk::shared().deep());
}

} // namespace nv
