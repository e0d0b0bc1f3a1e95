/*
 * Turns a moment into its calendar day in the zone, then into text.
 */
#include "core/protection/DayKey.h"

#include "core/base/IsoDate.h"

namespace nv::DayKey {

QString of(const QDateTime& moment, const QTimeZone& zone)
{
    return of(moment.toTimeZone(zone).date());
}

QString of(const QDate& date)
{
    return IsoDate::text(date);
}

} // namespace nv::DayKey
