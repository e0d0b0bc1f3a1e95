/*
 * Asks the engine for the deep-focus state with one "get" request and parses the JSON only after
 * an ok reply; an outdated engine or a failed reply reaches the caller as a MoneyError.
 */
#include "core/focus/EngineDeep.h"

#include "core/account/WalletAvailability.h"
#include "core/engine/EngineDeepAction.h"
#include "core/focus/FocusEngine.h"
#include "core/l10n/NVText.h"

namespace nv::Engine {

Result<V3DeepState, MoneyError> deepGet(bool fresh)
{
    if (installedEngineVersion() < WalletAvailability::kWalletEngine)
        return err(MoneyError(QStringLiteral("engine_outdated"), tr(QStringLiteral("mac.wallet.engineOutdated"))));
    const ControlReply reply = deepAction(QStringLiteral("get"), FocusEngine::getItems(fresh));
    if (!reply.ok())
        return err(MoneyError(reply));
    return V3DeepState::fromReply(reply.json);
}

} // namespace nv::Engine
