// Dates in the money screens' words, in the language's own order and month
// names (Hindi names with Latin digits, day before month in English), in the
// device's time zone.
#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

namespace nv::MoneyDates {

// Day and full month name ("5 March").
QString dayMonth(const QDateTime& date, const QString& language,
                 const QTimeZone& zone = QTimeZone::systemTimeZone());
// Day and short month name, as statement rows show it ("5 Mar").
QString dayShortMonth(const QDateTime& date, const QString& language,
                      const QTimeZone& zone = QTimeZone::systemTimeZone());
// The month's own name, standing alone ("March").
QString monthName(const QDateTime& date, const QString& language,
                  const QTimeZone& zone = QTimeZone::systemTimeZone());

} // namespace nv::MoneyDates
