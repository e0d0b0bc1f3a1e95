/*
 * Turns the guard values into sector records. nvSector handles the sharing count and the focus
 * locks first, because a lock overrides whatever the engine reports, and then hands the record to
 * verticals or site. Those two start from an open state and replace it according to the status
 * kind, with ends measured from the last refresh through fromRefresh and paidState. nvSectors and
 * nvHeroSector build on nvSector, passing one `now` to each sector so that their records can be
 * compared.
 */
#include "core/display/NVSectorAdapter.h"

#include "core/display/NVSeconds.h"
#include "core/setup/NVAdjustCopy.h"

#include <algorithm>
#include <cmath>

namespace nv::NVSectorAdapter {

namespace {

using Key = NVSector::Key;
using State = NVSector::State;

constexpr double kDay = 86400;
// The least budget, in seconds, that an adjustment other than a reward can leave.
constexpr double kFloor = 300;
// Full length in seconds of a door of kind `now`, and the least total for an extra run on a site.
constexpr double kNowDoor = 180;
// Full length in seconds of a door of kind `later`, the one a pass opens.
constexpr double kLaterDoor = 120;
constexpr double kMinute = 60;

double allowance(const NVGuardValues& g, Key key)
{
    switch (key) {
    case Key::yt:
        return g.todayLimits.yt.daily;
    case Key::ig:
        return g.todayLimits.ig.daily;
    case Key::vert:
        break;
    }
    return g.todayLimits.verticals;
}

// The engine's remaining seconds were true at the last refresh, so ends are
// measured from there and stay put while a countdown runs.
QDateTime fromRefresh(const NVGuardValues& g, double remaining, const QDateTime& now)
{
    // Until a valid refresh exists `now` stands in, and the end then moves along with each call.
    // With a refresh at 12:00:00 and 300 s remaining, the end is 12:05:00 whatever `now` is.
    return NVSeconds::after(g.lastRefresh.isValid() ? g.lastRefresh : now, remaining);
}

// Builds a paid run from its end and its start, since the total is the distance between them. The
// end recorded for the target wins over one worked out from the remaining seconds.
State paidState(const NVGuardValues& g, const QString& target, double remaining, const QDateTime& now)
{
    const QDateTime end = g.paidUntil(target, now).value_or(fromRefresh(g, remaining, now));
    QDateTime start;
    if (const auto it = g.paidStart.constFind(target); it != g.paidStart.constEnd()) {
        start = *it;
    } else {
        // With no recorded start, the run is taken to have begun a whole number of minutes before
        // its end: 610 s remaining rounds up to 660. A remaining time that is not finite counts as
        // 0.
        const double rounded = std::isfinite(remaining) ? std::ceil(remaining / kMinute) * kMinute : 0;
        start = NVSeconds::after(end, -rounded);
    }
    const double whole = NVSeconds::between(start, end);
    // The total is held at 60 s or more, so a start at or after the end cannot give a zero or
    // negative length.
    return State::paid(end, whole > kMinute ? whole : kMinute);
}

// The usage day is taken as the 86400 s before its end; without an end there is no start either.
std::optional<QDateTime> minusDay(const std::optional<QDateTime>& end)
{
    if (!end)
        return std::nullopt;
    return NVSeconds::after(*end, -kDay);
}

// There is a single pass for all targets, so its code has to match before opensAt is read; callers
// rely on this check before they dereference g.pass.
bool passFor(const NVGuardValues& g, const QString& code)
{
    return g.pass && g.pass->target == code;
}

// Fills the record for short videos. The allowance comes from the limits and the day's end from
// the status, so an available status, which sets no end, leaves both day bounds empty.
NVSector verticals(const NVGuardValues& g, NVSector s, const QDateTime& now)
{
    using VK = VerticalsStatus::Kind;
    const VerticalsStatus& v = g.verticals;
    s.state = State::open(g.limits.verticals);
    s.allowanceSeconds = g.limits.verticals;
    switch (v.kind) {
    case VK::available:
        s.state = State::open(v.remaining);
        break;
    case VK::active:
        s.state = State::open(v.remaining);
        s.dayEndsAt = v.resetAt;
        break;
    case VK::exhausted:
        // A pass that has not opened yet shows as pending; from opensAt on, an exhausted status
        // shows as closed.
        if (passFor(g, QStringLiteral("vert")) && now < g.pass->opensAt)
            s.state = State::pending(g.pass->opensAt);
        else
            s.state = State::closed();
        s.dayEndsAt = v.resetAt;
        break;
    case VK::extra: {
        // The status does not say which door is running, so the pass decides: once its opening
        // time has come the door counts as `later` with a total of 120 s, otherwise as `now` with
        // 180 s.
        const bool later = passFor(g, QStringLiteral("vert")) && now >= g.pass->opensAt;
        s.state = State::door(later ? NVDoorKind::later : NVDoorKind::now, fromRefresh(g, v.remaining, now),
                              later ? kLaterDoor : kNowDoor);
        s.dayEndsAt = v.resetAt;
        break;
    }
    case VK::paid:
        s.state = paidState(g, QStringLiteral("vert"), v.remaining, now);
        s.dayEndsAt = v.resetAt;
        break;
    }
    // An invalid date is dropped before the day's start is derived from it, so both bounds are
    // absent together.
    if (s.dayEndsAt && !s.dayEndsAt->isValid())
        s.dayEndsAt.reset();
    s.dayStartedAt = minusDay(s.dayEndsAt);
    return s;
}

// Fills the record for YouTube or Instagram. The day bounds and the adjustment note are set before
// the status is read, because the blocked case may replace the bounds and checks the note again.
NVSector site(const NVGuardValues& g, NVSector s, const QDateTime& now)
{
    using PK = PlatformStatus::Kind;
    const bool yt = s.key == Key::yt;
    const PlatformStatus& status = yt ? g.yt : g.ig;
    const std::optional<QDateTime>& resetAt = yt ? g.ytResetAt : g.igResetAt;
    const QString code = NVSector::rawValue(s.key);

    s.allowanceSeconds = allowance(g, s.key);
    s.state = State::open(s.allowanceSeconds);
    s.dayEndsAt = resetAt;
    s.dayStartedAt = minusDay(resetAt);

    double base = 0;
    if (g.dayAdjust) {
        base = yt ? g.limits.yt.daily : g.limits.ig.daily;
        // A reward adds to the regular limit: 1800 s and 600 s give 2400. Any other kind subtracts
        // but stops at the floor: 1800 s less 1700 s gives 300, not 100.
        const double budget = g.dayAdjust->kind == NVDayAdjust::Kind::reward
                                  ? base + double(g.dayAdjust->seconds)
                                  : std::max(base - double(g.dayAdjust->seconds), kFloor);
        s.adjustNote = NVAdjustCopy::note(base, budget);
        // When the adjustment runs out before the usage day does, the regular limit returns within
        // that day. An adjustment until 18:00 with a reset at 22:00 therefore carries the base
        // along.
        if (s.adjustNote && g.dayAdjust->until && resetAt && *resetAt > *g.dayAdjust->until)
            s.backToSeconds = base;
    }

    switch (status.kind) {
    case PK::notStarted:
    case PK::running:
        s.state = State::open(status.seconds);
        break;
    case PK::emergency:
        s.state = State::door(NVDoorKind::now, fromRefresh(g, status.seconds, now), kNowDoor);
        break;
    case PK::pass:
        s.state = State::door(NVDoorKind::later, fromRefresh(g, status.seconds, now), kLaterDoor);
        break;
    case PK::paid:
        s.state = paidState(g, code, status.seconds, now);
        break;
    case PK::extra: {
        // The door's total grows with a longer extra run: 600 s remaining gives 600, 45 s gives
        // 180. The finite check keeps a NaN or an infinity out of the total.
        const double whole = std::isfinite(status.seconds) ? std::max(kNowDoor, status.seconds) : kNowDoor;
        s.state = State::door(NVDoorKind::now, fromRefresh(g, status.seconds, now), whole);
        break;
    }
    case PK::blocked:
        // A valid reset time in the blocked status takes the place of the general one, so the
        // day's start and the return to the base limit are worked out again from it.
        if (status.resetAt.isValid()) {
            s.dayEndsAt = status.resetAt;
            s.dayStartedAt = minusDay(s.dayEndsAt);
            if (s.adjustNote && g.dayAdjust->until && status.resetAt > *g.dayAdjust->until)
                s.backToSeconds = base;
        }
        if (passFor(g, code) && now < g.pass->opensAt)
            s.state = State::pending(g.pass->opensAt);
        else
            s.state = State::closed();
        break;
    }
    return s;
}

} // namespace

// Decides between a lock and the regular state. A sharing count is set only from two devices up,
// and locked records carry it too.
NVSector nvSector(const NVGuardValues& g, Key key, const QDateTime& now)
{
    NVSector s;
    s.key = key;
    if (g.sharedBudget && g.accountDevices.size() >= 2)
        s.sharedDevices = g.accountDevices.size();

    // Fills in and returns the record at once, so a locked sector has no day bounds and no
    // adjustment note.
    const auto locked = [&](const QDateTime& until, bool deep) {
        s.state = State::focusLock(until);
        s.allowanceSeconds = allowance(g, key);
        s.allDevices = g.sharedBudget;
        s.deepFocus = deep;
        return s;
    };
    // A plain focus lock is checked before a deep one, so when both run the record shows the plain
    // lock's end and deepFocus stays false. An end equal to `now` no longer locks.
    if (g.focusUntil && *g.focusUntil > now)
        return locked(*g.focusUntil, false);
    if (g.deep.active && g.deep.session && g.deep.session->endsAt && *g.deep.session->endsAt > now)
        return locked(*g.deep.session->endsAt, true);

    return key == Key::vert ? verticals(g, s, now) : site(g, s, now);
}

QList<NVSector> nvSectors(const NVGuardValues& g, const QDateTime& now)
{
    QList<NVSector> all;
    for (Key key : NVSector::allKeys)
        all << nvSector(g, key, now);
    return all;
}

// Goes through the two sites group by group, so a closed Instagram comes before a YouTube with a
// running door. Within the first two groups YouTube wins, being first in the list.
NVSector nvHeroSector(const NVGuardValues& g, const QDateTime& now)
{
    using SK = State::Kind;
    const QList<NVSector> sites{nvSector(g, Key::yt, now), nvSector(g, Key::ig, now)};
    for (const NVSector& s : sites)
        if (s.state.kind == SK::pending || s.state.kind == SK::focusLock || s.state.kind == SK::closed)
            return s;
    for (const NVSector& s : sites)
        if (s.state.kind == SK::paid || s.state.kind == SK::door)
            return s;
    // Every candidate is open: the one closest to its limit, YouTube on a tie.
    return sites.at(1).secondsLeft(now) < sites.at(0).secondsLeft(now) ? sites.at(1) : sites.at(0);
}

} // namespace nv::NVSectorAdapter
