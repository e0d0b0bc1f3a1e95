// Texts about days for the engine-feature records: a date in a pattern, and a
// future day in words ("Friday 14 March (in 2 days)").
#pragma once

#include <QDateTime>
#include <QString>

namespace nv::EFDay {

// The date in an en_GB Unicode pattern, in the system's time zone.
QString format(const QDateTime& date, const QString& pattern);
// The day of `date` with "today", "tomorrow" or "in N days" counted in
// calendar days from the day of `now`.
QString dayOnly(const QDateTime& date, const QDateTime& now);

} // namespace nv::EFDay
