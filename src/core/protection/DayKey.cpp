#include "core/protection/DayKey.h"

namespace nv::DayKey {

QString of(const QDateTime& moment, const QTimeZone& zone)
{
    return of(moment.toTimeZone(zone).date());
}

QString of(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace nv::DayKey
