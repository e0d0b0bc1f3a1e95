/*
 * Lists the paid windows open at a given moment as targets with their ends, converting between the
 * seconds PaidGrants works in and Qt's milliseconds.
 */
#include "core/focus/V3OpenGrant.h"

#include "core/money/PaidGrants.h"

namespace nv {

QList<V3OpenGrant> V3OpenGrant::open(const QJsonObject& state, const QDateTime& now)
{
    QList<V3OpenGrant> out;
    const auto windows = PaidGrants::openWindows(state.value(QStringLiteral("paid")), double(now.toMSecsSinceEpoch()) / 1000.0, 0);
    for (auto it = windows.constBegin(); it != windows.constEnd(); ++it)
        out.append({it.key(), QDateTime::fromMSecsSinceEpoch(qint64(it.value().end * 1000), Qt::UTC)});
    return out;
}

} // namespace nv
