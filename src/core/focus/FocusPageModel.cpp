/*
 * Derives what the focus page shows from the model's own fields and changes none of them. `now`
 * and `tz` are fields as well, so every time and every running-lock test refers to the moment the
 * caller filled in. blocker(), canStart() and deepGate() look at the same sign-in and pricing
 * fields but answer different questions, so a new condition for Deep Focus has to be weighed in
 * each.
 */
#include "core/focus/FocusPageModel.h"

#include "core/kit/V3Clock.h"

namespace nv {

QList<V3Duration> FocusPageModel::offered(const std::optional<V3Pricing>& pricing)
{
    QList<V3Duration> out;
    for (const qint64 m : pricing ? pricing->deepDurations : V3Pricing::defaultDurations())
        out.append(V3Duration{m});
    return out;
}

QList<FocusPageModel::ModeCard> FocusPageModel::modes() const
{
    return {{Mode::traps, w.t(QStringLiteral("focus.mode.traps")), w.t(QStringLiteral("focus.mode.trapsSub"))},
            {Mode::deep, w.t(QStringLiteral("focus.mode.deep")), w.t(QStringLiteral("focus.mode.deepSubMac"))}};
}

std::optional<QString> FocusPageModel::pickedTime() const
{
    if (!picked)
        return std::nullopt;
    return V3Clock::hhmm(V3Duration{*picked}.end(now, tz), tz);
}

QString FocusPageModel::startTitle() const
{
    const auto time = pickedTime();
    if (!time)
        return w.t(QStringLiteral("focus.chooseTime"));
    return w.t(mode == Mode::deep ? QStringLiteral("deep.start") : QStringLiteral("focus.lockUntil"),
               {QuobiStrings::Arg::text(*time)});
}

std::optional<QString> FocusPageModel::blocker() const
{
    if (mode != Mode::deep)
        return std::nullopt;
    // Sign-in is tested first, so a signed-out person without a price list is told about the
    // sign-in.
    if (!signedIn)
        return w.t(QStringLiteral("deep.needsSignIn"));
    if (!pricing)
        return w.t(QStringLiteral("deep.needsOnline"));
    return std::nullopt;
}

bool FocusPageModel::canStart() const
{
    // A running deep session stops both modes from starting. Traps mode has no blocker, so it
    // needs neither sign-in nor prices.
    return picked && !blocker() && !deepRunning;
}

FocusPageModel::DeepGate FocusPageModel::deepGate() const
{
    if (mode != Mode::deep || deepRunning)
        return DeepGate::ready;
    // Being offline wins over a missing sign-in. With the sign-in and the prices already at hand,
    // a lost connection does not close the gate.
    if (!internetWorks && (!signedIn || !pricing))
        return DeepGate::offline;
    // Signed in and online but without prices is still ready here; blocker() is what keeps the
    // start button disabled then.
    if (signedIn)
        return DeepGate::ready;
    return accountsInBuild ? DeepGate::signIn : DeepGate::noAccounts;
}

QList<V3Duration> FocusPageModel::offeredDurations() const
{
    if (mode != Mode::traps || !lockRunning())
        return durations;
    QList<V3Duration> out;
    for (const V3Duration& d : durations) {
        // A length must end strictly after the running lock: with a lock until 15:00, one that
        // ends at 14:55 or exactly at 15:00 is left out. lockRunning() has already shown that the
        // optional holds a time.
        if (d.end(now, tz) > *focusLockUntil)
            out.append(d);
    }
    return out;
}

std::optional<QString> FocusPageModel::lockedLine() const
{
    if (!lockRunning())
        return std::nullopt;
    return w.t(QStringLiteral("focus.lockedUntil"), {QuobiStrings::Arg::text(V3Clock::hhmm(*focusLockUntil, tz))});
}

} // namespace nv
