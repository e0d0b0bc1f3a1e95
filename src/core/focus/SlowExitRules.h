// The slow exit's calendar and the refusal codes that mean "no network".
#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QTimeZone>

namespace nv::SlowExitRules {

// "yyyy-MM-dd" of the Gregorian calendar in the zone.
QString dayKey(const QDateTime& date, const QTimeZone& tz);
// "offline", "engine_unreachable", "server_unreachable".
const QSet<QString>& networkCodes();

} // namespace nv::SlowExitRules
