// The day key "yyyy-MM-dd" of a moment in a time zone (the system's unless a
// caller names one). Every feature that matches days against the engine's
// history uses it; keys sort as text in date order.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

namespace nv::DayKey {

QString of(const QDateTime& moment, const QTimeZone& zone = QTimeZone::systemTimeZone());
QString of(const QDate& date);

} // namespace nv::DayKey
