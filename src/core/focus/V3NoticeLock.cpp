/*
 * Derives everything from `lockEnd`, so the time left, the digit and the locked state agree.
 */
#include "core/focus/V3NoticeLock.h"

#include "core/money/NVSpendTiming.h"

#include <algorithm>
#include <cmath>

namespace nv {

qint64 V3NoticeLock::minimumWait() const
{
    return std::max(warning, kMinimumWait);
}

double V3NoticeLock::lockEnd() const
{
    // The later bound wins: shown at 100 with a warning of 3 and an unlock at 103, it ends at 105.
    return std::max(unlockUptime, shownUptime + double(minimumWait()));
}

double V3NoticeLock::left(double now) const
{
    return std::round((lockEnd() - now) * 1000.0) / 1000.0;
}

qint64 V3NoticeLock::digit(double now) const
{
    const double l = left(now);
    if (!(l > 0))
        return 0;
    // Never 0 while time is left.
    return std::max<qint64>(NVSpendTiming::digit(l, minimumWait()), 1);
}

double V3NoticeLock::span() const
{
    return std::max(unlockUptime - shownUptime, 1.0);
}

double V3NoticeLock::fraction(double now) const
{
    return std::clamp(1.0 - left(now) / span(), 0.0, 1.0);
}

} // namespace nv
