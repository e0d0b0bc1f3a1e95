// The study clock: instants are whole Unix seconds, plans are judged in the
// user's wall-clock time. Zones come from the installed tzdata through
// QTimeZone; one zone object per identifier is cached under a lock.
#pragma once

#include "core/study/NVStudyMask.h"

#include <QJsonValue>
#include <QTimeZone>

#include <functional>
#include <optional>

namespace nv::NVStudy {

struct LocalTime {
    QString day; // YYYY-MM-DD
    int hour = 0;
    int minute = 0;
    int weekday = 1; // 1 = Monday … 7 = Sunday
    bool operator==(const LocalTime&) const = default;
};

constexpr qint64 kMinute = 60, kHour = 3600, kDay = 86400;
constexpr qint64 kNextDaySpan = 180000; // 50 hours
constexpr qint64 kHorizon = 691200;     // 8 days

// A named, known zone; anything else is UTC (never the device's own zone).
QTimeZone zone(const QJsonValue& value);
QTimeZone calendar(const QTimeZone& tz);
LocalTime localTime(qint64 t, const QTimeZone& tz);
// The first second after t whose local date is later than t's.
qint64 nextDayStart(qint64 t, const QTimeZone& tz);
// The start of the local day after `day`; a date the zone skipped ends a UTC day after its midnight.
qint64 dayEndOf(const QString& day, const QTimeZone& tz);
int offsetMinutes(qint64 t, const QTimeZone& tz);
// Where the offset changes, seen by an hourly scan of [a, b].
QList<qint64> offsetChanges(qint64 a, qint64 b, const QTimeZone& tz);
// The first whole minute after now, within 8 days, whose mask byte passes `test`.
std::optional<qint64> nextInstant(const Mask& mask, qint64 now, const QTimeZone& tz,
                                  const std::function<bool(quint8)>& test);

} // namespace nv::NVStudy
