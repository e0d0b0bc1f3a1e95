// The two clocks a spend is timed on, read together: the wall clock (what the
// person and the server see) and the monotonic clock (seconds since an
// arbitrary start that a change of the time of day never moves). Where a
// deadline is known on both, the monotonic one decides. Tests hand in their
// own; both readers may be called from any thread.
#pragma once

#include <QDateTime>

#include <functional>

namespace nv {

struct SpendClock {
    std::function<QDateTime()> wall;
    std::function<double()> uptime;

    // nv::Clock and std::chrono::steady_clock.
    static SpendClock system();
    // std::chrono::steady_clock, in seconds.
    static double steadySeconds();
};

} // namespace nv
