/*
 * Times the lock and the lapse of a notice, by uptime where the notice carries it and by wall
 * clock otherwise.
 */
#include "core/money/NoticeLock.h"

#include <algorithm>
#include <cmath>

namespace nv::NoticeLock {

namespace {

constexpr qint64 kWarningFloor = 5;

// Reads `unlockUptime` unchecked, so callers test it first. A 2-second warning first shown at
// uptime 100 counts as 5 and unlocks no sooner than 105.
double unlockUp(const NVNoticeModel& m, double shownUp)
{
    const qint64 w = std::max(m.warningSeconds, kWarningFloor);
    return std::max(*m.unlockUptime, shownUp + double(w));
}

double seconds(const QDateTime& from, const QDateTime& to)
{
    return double(from.msecsTo(to)) / 1000.0;
}

} // namespace

double left(const NVNoticeModel& m, double shownUp, double up, const QDateTime& wall)
{
    // Rounding to milliseconds keeps a tiny floating-point remainder from holding the lock past
    // its instant.
    if (m.unlockUptime)
        return std::round((unlockUp(m, shownUp) - up) * 1000.0) / 1000.0;
    return seconds(wall, m.unlockAt);
}

double span(const NVNoticeModel& m, double shownUp, const QDateTime& shownAt)
{
    if (m.unlockUptime)
        return unlockUp(m, shownUp) - shownUp;
    return seconds(shownAt, m.unlockAt);
}

bool expired(const NVNoticeModel& m, double up, const QDateTime& wall)
{
    if (m.expiresUptime)
        return up >= *m.expiresUptime;
    return wall >= m.expiresAt;
}

} // namespace nv::NoticeLock
