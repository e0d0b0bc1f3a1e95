/*
 * Sends two engine operations without arguments that differ in name alone and share the "removal"
 * argument and one timeout.
 */
#include "core/settingsdesks/EngineRemovalShield.h"

#include "core/engine/EngineOpAction.h"

namespace nv::Engine {

ControlReply removalShieldOff()
{
    return opAction(QStringLiteral("shield-off"), {}, QStringLiteral("removal"), kShieldTimeout);
}

ControlReply removalShieldOn()
{
    return opAction(QStringLiteral("shield-on"), {}, QStringLiteral("removal"), kShieldTimeout);
}

} // namespace nv::Engine
