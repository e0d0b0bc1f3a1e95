// The lock on a spend notice's yes button, on the uptime clock: at least the
// intent's warning (never under five seconds) after the notice arrived, and
// never before the unlock the flow holds. Gives what one drawing needs at a
// moment: the time left, the countdown digit and the ring's filled share.
// Pure; any thread.
#pragma once

#include <QtGlobal>

namespace nv {

struct V3NoticeLock {
    double unlockUptime = 0;
    double shownUptime = 0;
    qint64 warning = 5;

    static constexpr qint64 kMinimumWait = 5;

    qint64 minimumWait() const;
    double lockEnd() const;
    // To the nearest millisecond.
    double left(double now) const;
    bool locked(double now) const { return left(now) > 0; }
    // 0 once unlocked; else from the minimum wait down to 1 in the last second.
    qint64 digit(double now) const;
    // At least one second.
    double span() const;
    double fraction(double now) const;
};

} // namespace nv
