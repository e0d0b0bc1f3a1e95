/*
 * Takes the day key from the pass clock, so slow exits and passes change day at the same moment in
 * a given zone.
 */
#include "core/focus/SlowExitRules.h"

#include "core/focus/V3PassClock.h"

namespace nv::SlowExitRules {

QString dayKey(const QDateTime& date, const QTimeZone& tz)
{
    return V3PassClock::dayKey(date, tz);
}

const QSet<QString>& networkCodes()
{
    static const QSet<QString> codes{QStringLiteral("offline"), QStringLiteral("engine_unreachable"),
                                     QStringLiteral("server_unreachable")};
    return codes;
}

} // namespace nv::SlowExitRules
