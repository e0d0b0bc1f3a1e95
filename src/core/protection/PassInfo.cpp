/*
 * Checks the engine's pass entry and turns it into a PassInfo, or none, and gives its target a
 * readable name.
 */
#include "core/protection/PassInfo.h"

#include "core/protection/EngineTime.h"

#include <QJsonObject>

namespace nv {

QString PassInfo::targetName() const
{
    if (target == QLatin1String("yt"))
        return QStringLiteral("YouTube");
    if (target == QLatin1String("ig"))
        return QStringLiteral("Instagram");
    if (target == QLatin1String("vert"))
        return QStringLiteral("Shorts and Reels");
    return target;
}

std::optional<PassInfo> PassInfo::from(const QJsonValue& value, double now)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    const QJsonValue target = o.value(QStringLiteral("target"));
    const auto at = EngineTime::time(o.value(QStringLiteral("at")));
    const auto until = EngineTime::time(o.value(QStringLiteral("until")));
    // A pass ending exactly now has already ended. The target's text is not checked against the
    // known sites, so an unfamiliar one is kept and targetName() shows it as it stands.
    if (!target.isString() || !at || !until || !(*until > now))
        return std::nullopt;
    return PassInfo{target.toString(), *EngineTime::date(*at), *EngineTime::date(*until)};
}

} // namespace nv
