/*
 * Asks the engine for the update gate; only an engine that is too old or a refused reply gives an
 * error.
 */
#include "core/settings/EngineUpdateGate.h"

#include "core/engine/EngineOpAction.h"
#include "core/settings/FeatureRefusal.h"
#include "core/install/BuildConfig.h"

namespace nv::Engine {

UpdateGateResult updateGate()
{
    return updateGate(BuildConfig::appVersion());
}

UpdateGateResult updateGate(const QString& appVersion)
{
    if (installedEngineVersion() < 35)
        return err(engineOutdated());
    Items items;
    if (appVersion != u"dev")
        items.insert(QStringLiteral("app_version"), appVersion);
    const ControlReply reply = opAction(QStringLiteral("update"), items, QStringLiteral("config"), 8);
    if (!reply.ok())
        return err(featureRefusal(reply));
    // The decoding has no failure path: a reply without a usable status gives a gate with status
    // none.
    return NVUpdateGate::fromJson(reply.json);
}

} // namespace nv::Engine
