// Dates in the money screens' words: day and full month name in the
// language's own order and month names ("5 March", Hindi names with Latin
// digits), in the device's time zone.
#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

namespace nv::MoneyDates {

QString dayMonth(const QDateTime& date, const QString& language,
                 const QTimeZone& zone = QTimeZone::systemTimeZone());

} // namespace nv::MoneyDates
