/*
 * Builds the limit and door requests and gives each eight seconds. Limit changes go out through
 * rawProxyGET() and come back as a ControlReply; emergency and pass requests go through control()
 * and come back as an EngineResult.
 */
#include "core/engine/EngineLimits.h"

#include "core/engine/EngineOpAction.h"
#include "core/engine/EngineWire.h"

namespace nv::Engine {

namespace {

constexpr int kRuleTimeout = 8;

// Chooses the platform argument and nothing else: the "target" item still carries the caller's id,
// so "both" travels as "both" over "yt".
QString doorPlatform(const QString& target)
{
    return target == QLatin1String("ig") ? QStringLiteral("ig") : QStringLiteral("yt");
}

ControlReply limitRequest(const Items& items)
{
    // Uses YouTube's host even for sector "ig"; the sector item tells the sites apart.
    return replyOf(rawProxyGET(QStringLiteral("limit"), items, EngineWire::youtubeHost, kRuleTimeout));
}

} // namespace

Items appLimitParams(const QString& op, std::optional<qint64> minutes, const QString& sector)
{
    Items items{{QStringLiteral("op"), op}, {QStringLiteral("sector"), sector}};
    // "set" with 45 adds min=45; "cancel" with 45, or "set" without minutes, sends no "min" at
    // all.
    if (op == QLatin1String("set") && minutes)
        items.insert(QStringLiteral("min"), QString::number(*minutes));
    return items;
}

ControlReply setAppLimit(qint64 minutes, const QString& sector)
{
    return limitRequest(appLimitParams(QStringLiteral("set"), minutes, sector));
}

ControlReply cancelAppLimitRaise(const QString& sector)
{
    return limitRequest(appLimitParams(QStringLiteral("cancel"), std::nullopt, sector));
}

EngineResult requestEmergency(const QString& target)
{
    return control(QStringLiteral("emergency"), {{QStringLiteral("target"), target}}, doorPlatform(target), kRuleTimeout);
}

EngineResult requestPass(const QString& target)
{
    return control(QStringLiteral("pass"), {{QStringLiteral("target"), target}, {QStringLiteral("op"), QStringLiteral("request")}},
                   doorPlatform(target), kRuleTimeout);
}

} // namespace nv::Engine
