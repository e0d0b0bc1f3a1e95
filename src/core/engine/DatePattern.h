// Dates written with a Unicode date pattern ("EEEE d MMMM", "HH:mm") in the
// en_GB locale and the system's time zone, the way the engine-feature texts
// are worded whatever the interface language.
//
// A small piece of the localisation layer's formatters, kept here until that
// layer offers the same; it then takes these over.
#pragma once

#include <QDateTime>
#include <QString>

namespace nv::DatePattern {

// A new formatter for each call.
QString format(const QDateTime& date, const QString& pattern);

// "EEEE d MMMM": Friday 14 March.
QString weekdayDayMonth(const QDateTime& date);
// "HH:mm": the 24-hour clock.
QString hhmm(const QDateTime& date);

} // namespace nv::DatePattern
