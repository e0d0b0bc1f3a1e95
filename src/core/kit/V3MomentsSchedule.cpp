/*
 * Turns a tick interval and a set of one-off moments into a stream of redraw times. deep() and
 * only() fill a schedule, entries() copies it into a sorted walk from a start time, and next()
 * consumes that copy, so the schedule itself can be walked again.
 */
#include "core/kit/V3MomentsSchedule.h"

#include <algorithm>
#include <cmath>

namespace nv {

namespace {
constexpr double kMaxInterval = 1e9; // keeps tick arithmetic far from overflow
}

QDateTime V3MomentsSchedule::Entries::next()
{
    if (!moments.isEmpty() && (!ticks || moments.first() <= tick))
        return moments.takeFirst();
    if (!ticks)
        return {};
    const QDateTime now = tick;
    // Rounded to whole milliseconds: an interval of 1.5 advances the tick by 1500.
    tick = tick.addMSecs(qint64(std::llround(interval * 1000)));
    return now;
}

V3MomentsSchedule::Entries V3MomentsSchedule::entries(const QDateTime& start) const
{
    Entries e;
    e.tick = start;
    e.interval = interval >= 1 ? std::min(interval, kMaxInterval) : 1; // NaN fails the test too
    e.ticks = ticks;
    for (const QDateTime& m : moments)
        if (m.isValid() && m > start)
            e.moments << m;
    // next() looks only at the front of the list, so the order must be ascending.
    std::sort(e.moments.begin(), e.moments.end());
    return e;
}

V3MomentsSchedule V3MomentsSchedule::deep(const std::optional<QDateTime>& cancelUntil,
                                          const QList<std::optional<QDateTime>>& also)
{
    V3MomentsSchedule s;
    s.interval = 30;
    if (cancelUntil)
        s.moments << cancelUntil->addMSecs(250);
    for (const auto& m : also)
        if (m)
            s.moments << *m;
    return s;
}

V3MomentsSchedule V3MomentsSchedule::only(const QList<std::optional<QDateTime>>& moments)
{
    V3MomentsSchedule s;
    s.ticks = false;
    for (const auto& m : moments)
        if (m)
            s.moments << *m;
    return s;
}

} // namespace nv
