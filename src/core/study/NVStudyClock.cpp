/*
 * Converts between instants and local wall-clock time, and searches for the next minute a weekly
 * mask allows. Day ends and offset changes are found by probing localTime() and halving the
 * interval, not by asking the zone for its transitions. nextInstant() uses those changes to split
 * its horizon into stretches with a steady offset. zone() and calendar() share one cache behind a
 * lock.
 */
#include "core/study/NVStudyClock.h"

#include <QDateTime>
#include <QHash>
#include <QMutex>

namespace nv::NVStudy {

namespace {

QMutex& calendarLock()
{
    static QMutex lock;
    return lock;
}

// Touched only with calendarLock() held; entries are never removed.
QHash<QByteArray, QTimeZone>& calendars()
{
    static QHash<QByteArray, QTimeZone> table;
    return table;
}

} // namespace

QTimeZone zone(const QJsonValue& value)
{
    if (value.isString() && !value.toString().isEmpty()) {
        const QByteArray id = value.toString().toUtf8();
        if (QTimeZone::isTimeZoneIdAvailable(id))
            return calendar(QTimeZone(id));
    }
    return calendar(QTimeZone(QByteArrayLiteral("UTC")));
}

QTimeZone calendar(const QTimeZone& tz)
{
    QMutexLocker locker(&calendarLock());
    auto it = calendars().constFind(tz.id());
    if (it != calendars().constEnd())
        return *it;
    calendars().insert(tz.id(), tz);
    return tz;
}

LocalTime localTime(qint64 t, const QTimeZone& tz)
{
    const QDateTime at = QDateTime::fromSecsSinceEpoch(t, tz.isValid() ? tz : QTimeZone::utc());
    const QDate date = at.date();
    const QTime time = at.time();
    LocalTime lt;
    // Zero padding makes string order match date order, which nextDayStart() depends on.
    lt.day = date.isValid() ? QString::asprintf("%04d-%02d-%02d", date.year(), date.month(), date.day())
                            : QStringLiteral("1970-01-01");
    lt.hour = time.isValid() ? time.hour() : 0;
    lt.minute = time.isValid() ? time.minute() : 0;
    lt.weekday = date.isValid() ? date.dayOfWeek() : 7;
    return lt;
}

qint64 nextDayStart(qint64 t, const QTimeZone& tz)
{
    const QString d0 = localTime(t, tz).day;
    qint64 lo = t;
    qint64 hi = t + kNextDaySpan;
    // lo keeps the starting date and hi is taken to have a later one, so once they are a second
    // apart hi is the first second of the new date. The 50-hour span needs about 18 steps.
    while (hi - lo > 1) {
        const qint64 mid = lo + (hi - lo) / 2;
        if (localTime(mid, tz).day > d0)
            hi = mid;
        else
            lo = mid;
    }
    return hi;
}

qint64 dayEndOf(const QString& day, const QTimeZone& tz)
{
    const auto [y, m, d] = parts(day);
    const qint64 base = daysFromCivil(y, m, d) * kDay;
    // Hours from midnight UTC, tried from noon backwards and then onwards. At UTC+14 noon is
    // already the next date, and the probe at 9 hours is the first inside the day.
    QList<int> probes;
    for (int k = 12; k >= -36; --k)
        probes.append(k);
    for (int k = 13; k <= 48; ++k)
        probes.append(k);
    for (int k : probes) {
        const qint64 probe = base + k * kHour;
        if (localTime(probe, tz).day == day)
            return nextDayStart(probe, tz);
    }
    return base + kDay;
}

int offsetMinutes(qint64 t, const QTimeZone& tz)
{
    const LocalTime lt = localTime(t, tz);
    const auto [y, m, d] = parts(lt.day);
    const qint64 local = daysFromCivil(y, m, d) * kDayMinutes + lt.hour * 60 + lt.minute;
    // Local minutes since 1970 minus UTC minutes: for t = 0 at UTC+5:30, local 05:30 gives 330.
    return int(local - floorDiv(t, 60));
}

QList<qint64> offsetChanges(qint64 a, qint64 b, const QTimeZone& tz)
{
    QList<qint64> changes;
    int prev = offsetMinutes(a, tz);
    if (a >= b)
        return changes;
    while (true) {
        // Only the ends of each hour are compared, so two changes that cancel out within it go
        // unseen.
        const qint64 c = std::min(a + kHour, b);
        const int cur = offsetMinutes(c, tz);
        if (cur != prev) {
            qint64 lo = a;
            qint64 hi = c;
            while (hi - lo > 60) {
                // The midpoint is cut to a whole minute; the check below ends the halving when
                // that no longer falls strictly inside.
                const qint64 mid = floorDiv(lo + hi, 120) * 60;
                if (mid <= lo || mid >= hi)
                    break;
                if (offsetMinutes(mid, tz) == prev)
                    lo = mid;
                else
                    hi = mid;
            }
            changes.append(floorDiv(hi, 60) * 60);
        }
        prev = cur;
        if (a + kHour < b)
            a = c;
        else
            return changes;
    }
}

std::optional<qint64> nextInstant(const Mask& mask, qint64 now, const QTimeZone& tz,
                                  const std::function<bool(quint8)>& test)
{
    if (mask.size() < kWeekMinutes)
        return std::nullopt;
    // Later than now even on a full minute: 120 and 125 both give 180.
    const qint64 start = floorDiv(now, 60) * 60 + 60;
    const qint64 end = now + kHorizon;
    // Between two cuts the offset is steady, so a minute in time is a step in the mask and local
    // time is looked up once per stretch.
    QList<qint64> cuts{start};
    for (qint64 c : offsetChanges(start, end, tz))
        if (c > start)
            cuts.append(c);
    cuts.append(end);
    for (qsizetype i = 0; i + 1 < cuts.size(); ++i) {
        const qint64 h = cuts[i];
        const qint64 g = cuts[i + 1];
        if (g <= h)
            continue;
        const LocalTime lt = localTime(h, tz);
        // Monday 00:00 is index 0, so Tuesday 01:30 is 1440 + 90 = 1530. The modulo below carries
        // Sunday's last minute on to Monday.
        const qint64 v = (lt.weekday - 1) * kDayMinutes + lt.hour * 60 + lt.minute;
        const qint64 count = (g - h + 59) / 60;
        for (qint64 j = 0; j < count; ++j)
            if (test(quint8(mask[int((v + j) % kWeekMinutes)])))
                return h + j * 60;
    }
    return std::nullopt;
}

} // namespace nv::NVStudy
