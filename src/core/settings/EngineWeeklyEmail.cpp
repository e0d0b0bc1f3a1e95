/*
 * Reads and switches the weekly report through one account operation: empty items ask for the
 * state, an "on" item of 1 or 0 sets it. weeklyEmailAnswer decodes the reply to the switch and can
 * be given the raw reply of the read.
 */
#include "core/settings/EngineWeeklyEmail.h"

#include "core/account/EngineAccount.h"
#include "core/settings/FeatureRefusal.h"

namespace nv::Engine {

namespace {

ControlReply account(const Items& items)
{
    return accountAction(QStringLiteral("weekly-email"), items);
}

} // namespace

ControlReply readWeeklyEmail()
{
    return account({});
}

WeeklyEmailResult weeklyEmailAnswer(const ControlReply& reply)
{
    if (!reply.ok())
        return err(featureRefusal(reply));
    // An ok reply that can't be decoded becomes an error, not a default state.
    if (auto email = NVWeeklyEmail::fromJson(reply.json))
        return *email;
    return err(AccountError::make(QStringLiteral("unexpected"),
                                  QStringLiteral("The answer about the weekly report was incomplete. Try again.")));
}

WeeklyEmailResult setWeeklyEmail(bool on)
{
    if (installedEngineVersion() < 35)
        return err(engineOutdated());
    return weeklyEmailAnswer(account({{QStringLiteral("on"), on ? QStringLiteral("1") : QStringLiteral("0")}}));
}

} // namespace nv::Engine
