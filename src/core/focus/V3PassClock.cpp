/*
 * Stateless helpers that turn times into a day key, a moment or a countdown, bringing a raw double
 * into range before it is cast to an integer.
 */
#include "core/focus/V3PassClock.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nv::V3PassClock {

QString dayKey(const QDateTime& date, const QTimeZone& tz)
{
    // The zone decides the day: 20:00 UTC already counts for the next day at +05:30.
    const QDate d = date.toTimeZone(tz).date();
    return QString::asprintf("%04d-%02d-%02d", d.year(), d.month(), d.day());
}

QDateTime moment(double seconds)
{
    constexpr double kLast = 253402300799.0; // 9999-12-31 23:59:59 UTC
    // NaN and both infinities become the start of 1970, while a finite 1e300 lands on kLast.
    const double held = std::isfinite(seconds) ? std::clamp(seconds, 0.0, kLast) : 0.0;
    return QDateTime::fromMSecsSinceEpoch(qint64(held * 1000), QTimeZone::utc());
}

QString left(double seconds)
{
    // A pass never runs a day, but a state file may say anything.
    constexpr double kMost = double(std::numeric_limits<int>::max());
    // The cap comes before the cast, since casting a double too large for qint64 is undefined.
    // 125.9 gives 125, printed as 2:05.
    const qint64 whole = std::isfinite(seconds) && seconds > 0 ? qint64(std::min(seconds, kMost)) : 0;
    return QString::asprintf("%lld:%02lld", whole / 60, whole % 60);
}

} // namespace nv::V3PassClock
