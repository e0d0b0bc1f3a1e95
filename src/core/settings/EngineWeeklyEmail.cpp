#include "core/settings/EngineWeeklyEmail.h"

#include "core/engine/EngineOpAction.h"

namespace nv::Engine {

namespace {

// The account gate's steps: action "account", the op as an item, YouTube's
// host, 35 seconds, refusals offered to diagnostics.
ControlReply account(const Items& items)
{
    return opAction(QStringLiteral("weekly-email"), items, QStringLiteral("account"), 35);
}

} // namespace

ControlReply readWeeklyEmail()
{
    return account({});
}

WeeklyEmailResult weeklyEmailAnswer(const ControlReply& reply)
{
    if (!reply.ok())
        return err(FeatureError::refused(reply));
    if (auto email = NVWeeklyEmail::fromJson(reply.json))
        return *email;
    return err(FeatureError::make(QStringLiteral("unexpected"),
                                  QStringLiteral("The answer about the weekly report was incomplete. Try again.")));
}

WeeklyEmailResult setWeeklyEmail(bool on)
{
    if (installedEngineVersion() < 35)
        return err(FeatureError::make(QStringLiteral("engine_outdated"), std::nullopt));
    return weeklyEmailAnswer(account({{QStringLiteral("on"), on ? QStringLiteral("1") : QStringLiteral("0")}}));
}

} // namespace nv::Engine
