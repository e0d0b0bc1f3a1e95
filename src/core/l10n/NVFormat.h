// Short English texts for the product's own screens and notices: clock
// times, day names, date stamps, countdowns and durations. English whatever
// the interface language, with fixed day and month names ("Sep", never
// "Sept"). Dates show in the given time zone, the system's by default.
#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

namespace nv::NVFormat {

// "09:07"
QString hhmm(const QDateTime& date, const QTimeZone& zone = QTimeZone::systemTimeZone());
// "Wednesday 5 March"
QString weekdayDayMonth(const QDateTime& date, const QTimeZone& zone = QTimeZone::systemTimeZone());
// "5 Mar"
QString dayMonthShort(const QDateTime& date, const QTimeZone& zone = QTimeZone::systemTimeZone());
// "Wednesday 5 Mar"
QString weekdayDayMonthShort(const QDateTime& date, const QTimeZone& zone = QTimeZone::systemTimeZone());
// "Wed 5 Mar"
QString weekdayShortDayMonth(const QDateTime& date, const QTimeZone& zone = QTimeZone::systemTimeZone());
// "Wed"
QString weekdayShort(const QDateTime& date, const QTimeZone& zone = QTimeZone::systemTimeZone());
// "Wednesday 5 March 2025"
QString fullDate(const QDateTime& date, const QTimeZone& zone = QTimeZone::systemTimeZone());

// A clock time that names its day when it is not today's: "23:12",
// "23:12 tomorrow", "23:12 on Wed 5 Mar". Empty for an invalid date.
QString clockOn(const QDateTime& date, const QDateTime& now, const QTimeZone& zone = QTimeZone::systemTimeZone());

// The time alone for a moment of today, else "Wed 5 Mar, 09:07".
QString since(const QDateTime& date, const QDateTime& now, const QTimeZone& zone = QTimeZone::systemTimeZone());

// "0 min", "45 min", "1 h", "1 h 1 min" (minutes rounded up).
QString duration(double seconds);
// "1 minute", "2 hours 1 minute" (minutes rounded up).
QString durationWords(double seconds);
// "30 seconds", "1 minute 1 second", "60 minutes" (whole seconds).
QString words(double seconds);
// "01:05" and "1:05".
QString ms(double seconds);
QString msShort(double seconds);

// A Unicode date pattern ("d MMMM yyyy", "HH:mm") in the en_GB locale and the
// system's time zone; empty when the pattern is refused.
QString pattern(const QDateTime& date, const QString& letters);
// The same in a time zone and an ICU locale ("hi_IN@numbers=latn").
QString pattern(const QDateTime& date, const QString& letters, const QTimeZone& zone, const char* locale);

} // namespace nv::NVFormat
