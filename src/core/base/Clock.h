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

    // Tests replace the time source; reset() returns to the system clock.
    static void setSource(NowFn source);
    static void reset();
};

} // namespace nv
