#include "core/focus/SlowExitRules.h"

namespace nv::SlowExitRules {

QString dayKey(const QDateTime& date, const QTimeZone& tz)
{
    const QDate d = date.toTimeZone(tz).date();
    return QString::asprintf("%04d-%02d-%02d", d.year(), d.month(), d.day());
}

const QSet<QString>& networkCodes()
{
    static const QSet<QString> codes{QStringLiteral("offline"), QStringLiteral("engine_unreachable"),
                                     QStringLiteral("server_unreachable")};
    return codes;
}

} // namespace nv::SlowExitRules
