// Clock texts of the focus screens in an explicit time zone: the next
// morning boundary, clock times, durations in the screen's words, and short
// dates (Hindi names with Latin digits for Hindi, else the English ones).
#pragma once

#include "core/kit/V3Words.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

namespace nv::V3Clock {

// The next 07:00 in the zone that lies at least 15 minutes after `after`,
// moving by calendar days (so it stays 07:00 across a change of the clocks).
QDateTime next0700(const QDateTime& after, const QTimeZone& tz);
// "07:05"
QString hhmm(const QDateTime& date, const QTimeZone& tz);
// Minutes in words; anything under 2 reads as one minute.
QString duration(qint64 minutes, const V3Words& w);
// "5 Mar" and "Thursday 5 Mar".
QString dayMonth(const QDateTime& date, const QTimeZone& tz, const QString& lang);
QString weekdayDate(const QDateTime& date, const QTimeZone& tz, const QString& lang);

} // namespace nv::V3Clock
