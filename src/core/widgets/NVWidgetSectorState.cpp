/*
 * Reduces one area of a snapshot to a single state at a given moment. The factory functions each
 * fill just the fields their kind uses and leave the rest at their defaults, which keeps the
 * defaulted equality meaningful. of tests the rules in order and returns from the first that
 * holds.
 */
#include "core/widgets/NVWidgetSectorState.h"

namespace nv {

NVWidgetSectorState NVWidgetSectorState::open(double left, bool started)
{
    NVWidgetSectorState s;
    s.kind = Kind::open;
    s.left = left;
    s.started = started;
    return s;
}

NVWidgetSectorState NVWidgetSectorState::closed(std::optional<QDateTime> backAt)
{
    NVWidgetSectorState s;
    s.kind = Kind::closed;
    s.backAt = std::move(backAt);
    return s;
}

NVWidgetSectorState NVWidgetSectorState::paid(const QDateTime& start, const QDateTime& until)
{
    NVWidgetSectorState s;
    s.kind = Kind::paid;
    s.start = start;
    s.until = until;
    return s;
}

NVWidgetSectorState NVWidgetSectorState::door(bool later, const QDateTime& start, const QDateTime& until)
{
    // A door carries the same window as a paid run, so it starts as one and then changes its kind.
    NVWidgetSectorState s = paid(start, until);
    s.kind = Kind::door;
    s.later = later;
    return s;
}

NVWidgetSectorState NVWidgetSectorState::pending(const QDateTime& opensAt)
{
    NVWidgetSectorState s;
    s.kind = Kind::pending;
    s.opensAt = opensAt;
    return s;
}

NVWidgetSectorState NVWidgetSectorState::focusLock(const QDateTime& until)
{
    NVWidgetSectorState s;
    s.kind = Kind::focusLock;
    s.until = until;
    return s;
}

NVWidgetSectorState NVWidgetSectorState::of(const NVWidgetSnapshot& snapshot, NVWidgetSnapshot::SectorKey key,
                                            const QDateTime& now)
{
    using Run = NVWidgetSnapshot::Run;
    const auto area = snapshot.sector(key);
    // This comes before the Focus Lock, so a missing area is open with nothing left even while a
    // lock runs.
    if (!area)
        return open(0, false);
    if (snapshot.focusLockUntil && *snapshot.focusLockUntil > now)
        return focusLock(*snapshot.focusLockUntil);
    // The start is inclusive and the end exclusive: a run from 10:00 to 10:15 holds at 10:00 and
    // no longer at 10:15.
    if (const auto& run = area->run; run && run->until > now && run->start <= now) {
        switch (run->kind) {
        case Run::Kind::paid: return paid(run->start, run->until);
        case Run::Kind::doorNow: return door(false, run->start, run->until);
        case Run::Kind::doorLater: return door(true, run->start, run->until);
        }
    }
    // Once opensAt has passed, a pending entry is itself the running window, with no run record
    // needed.
    if (const auto& p = area->pending; p && p->until > now)
        return p->opensAt > now ? pending(p->opensAt) : door(true, p->opensAt, p->until);
    // The stored leftSeconds belongs to the day that ended, so it is passed over here.
    if (area->dayEndsAt && *area->dayEndsAt <= now)
        return open(area->allowanceSeconds, false);
    // Less than a whole second counts as used up: 0.6 left gives closed.
    if (area->leftSeconds >= 1)
        return open(area->leftSeconds, area->dayEndsAt.has_value());
    return closed(area->dayEndsAt);
}

NVWidgetSectorState NVWidgetSnapshot::state(SectorKey key, const QDateTime& now) const
{
    return NVWidgetSectorState::of(*this, key, now);
}

} // namespace nv
