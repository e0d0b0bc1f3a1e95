/*
 * Turns a target id into the words shown to the user. The prefix is tested before the fixed ids,
 * so "site:yt" gives "yt".
 */
#include "core/money/TargetName.h"

namespace nv::TargetName {

QString of(const QString& target)
{
    static const QString site = QStringLiteral("site:");
    if (target.startsWith(site))
        return target.mid(site.size());
    if (target == QLatin1String("yt"))
        return QStringLiteral("YouTube");
    if (target == QLatin1String("ig"))
        return QStringLiteral("Instagram");
    if (target == QLatin1String("vert"))
        return QStringLiteral("Shorts and Reels");
    return target;
}

} // namespace nv::TargetName
