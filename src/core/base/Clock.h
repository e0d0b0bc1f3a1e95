// The one source of "now", so rules that depend on the time can be tested.
#pragma once

#include <QDateTime>

#include <functional>

namespace nv {

class Clock {
public:
    using NowFn = std::function<QDateTime()>;

    // Current time in UTC.
    static QDateTime now();
    // Seconds since the epoch, with fractions.
    static double nowSeconds();

    // The wall clock held to the pace of the boot clock: it never runs further
    // ahead of the last moment it gave than the boot clock (suspend included)
    // ran since, with a little room for the wall clock's own corrections. Set
    // forward while the program runs, it does not end a day early; set back, it
    // follows at once. What happened is told by it, never what the wall shows.
    static QDateTime steadyNow();

    // Tests replace the time source; reset() returns to the system clock.
    static void setSource(NowFn source);
    // Seconds the boot clock has run. Without one a test's source stands for
    // it too, so a test's time always passes as the boot clock's would.
    static void setElapsedSource(std::function<double()> source);
    static void reset();
};

} // namespace nv
