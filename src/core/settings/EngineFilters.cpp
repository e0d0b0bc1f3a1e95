/*
 * Sends filter commands to the engine and turns each reply into either the new filter state or an
 * error to show. The public calls only build the command's name; send() does the rest in a fixed
 * order: version, refusal, then reading the state.
 */
#include "core/settings/EngineFilters.h"

#include "core/engine/EngineOpAction.h"
#include "core/settings/FeatureRefusal.h"

namespace nv::Engine {

namespace {

constexpr qint64 kFirstVersion = 35;

FilterResult send(const QString& op)
{
    // Checked first, so an engine below 35 is not sent a command.
    if (installedEngineVersion() < kFirstVersion)
        return err(engineOutdated());
    const ControlReply reply = filtersAction(op, {});
    if (!reply.ok())
        return err(featureRefusal(reply));
    if (auto state = NVFilterState::fromJson(reply.json))
        return *state;
    // A reply can be ok and still lack a readable state; that counts as an error too.
    return err(AccountError::make(QStringLiteral("unexpected"),
                                  QStringLiteral("The answer about the filters was incomplete. Try again.")));
}

} // namespace

int filtersTimeout(const QString& op)
{
    return op == u"status" ? 8 : 35;
}

ControlReply filtersAction(const QString& op, const Items& items)
{
    return opAction(op, items, QStringLiteral("filters"), filtersTimeout(op));
}

FilterResult filterStatus()
{
    return send(QStringLiteral("status"));
}

FilterResult changeFilter(NVFilter filter, bool keep)
{
    // The name is the filter's raw value plus an ending: keep gives "-keep", otherwise "-off".
    // Turning on has its own call with "-on".
    return send(NVFilters::rawValue(filter) + (keep ? QStringLiteral("-keep") : QStringLiteral("-off")));
}

FilterResult turnOnFilter(NVFilter filter)
{
    return send(NVFilters::rawValue(filter) + QStringLiteral("-on"));
}

} // namespace nv::Engine
