/*
 * Sends a master key as an engine operation and sorts the reply into accepted or refused.
 * useMasterKey compares versions first, so an engine known to be too old is never sent the key;
 * masterKeyAnswer does the sorting alone and can take any reply.
 */
#include "core/settingsdesks/EngineMasterKey.h"

#include "core/engine/EngineOpAction.h"
#include "core/engine/RunningEngine.h"
#include "core/settingsdesks/NVRemovalKeyCopy.h"

namespace nv::Engine {

namespace {
const QString kOutdated = QStringLiteral("The engine on this computer is older than the app. Update it in Settings › Advanced › Updates first.");
} // namespace

MasterKeyAnswer useMasterKey(const QString& key)
{
    const qint64 version = RunningEngine::shared().version().value_or(installedEngineVersion());
    if (version < kMasterKeyEngine)
        return MasterKeyAnswer::refused(QStringLiteral("engine_outdated"), kOutdated);
    return masterKeyAnswer(
        opAction(QStringLiteral("master-key"), {{QStringLiteral("key"), key}}, QStringLiteral("removal"), kMasterKeyTimeout));
}

MasterKeyAnswer masterKeyAnswer(const ControlReply& reply)
{
    // Status 0 means no answer came, so it gets its own code instead of falling through to
    // "failed".
    if (reply.status == 0)
        return MasterKeyAnswer::refused(QStringLiteral("engine_unreachable"),
                                        NVRemovalKeyCopy::refused(QStringLiteral("engine_unreachable"), std::nullopt));
    // A missing or non-boolean "applied" reads as false.
    if (reply.ok())
        return MasterKeyAnswer::accepted(reply.json.value(QStringLiteral("applied")).toBool(false));
    const QString code = reply.errorCode().value_or(QStringLiteral("failed"));
    // An engine that does not know the operation gets the same sentence as one failing the version
    // check.
    if (code == u"unknown_operation" || code == u"unknown_op")
        return MasterKeyAnswer::refused(code, kOutdated);
    return MasterKeyAnswer::refused(code, NVRemovalKeyCopy::refused(code, reply.serverMessage()));
}

} // namespace nv::Engine
