// The calendar of the scrolling passes: the day under which the engine's
// state file counts the passes bought, and the clock the Today door shows.
#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

namespace nv::V3PassClock {

// "yyyy-MM-dd" of the Gregorian calendar in the zone.
QString dayKey(const QDateTime& date, const QTimeZone& tz);
// Seconds since 1970 as a moment, held within the years 1970 to 9999 (a
// state file may hold any number).
QDateTime moment(double seconds);
// Seconds left as "m:ss", truncated toward zero (59.9 s reads "0:59");
// anything not above zero reads "0:00".
QString left(double seconds);

} // namespace nv::V3PassClock
