/*
 * Sends diagnostics actions to the engine and reduces the reply to a plain yes or no. The engine
 * version and the event's own params are checked first, so an old engine or an invalid event costs
 * no request.
 */
#include "core/diagnostics/EngineDiag.h"

#include "core/base/JSONRead.h"
#include "core/engine/EngineSend.h"
#include "core/engine/EngineWire.h"

namespace nv::Engine {

namespace {

constexpr int kTimeout = 8;
constexpr qint64 kFirstRecordingVersion = 35;

} // namespace

ControlReply diagAction(const QString& op, const Items& items)
{
    Items all = items;
    all.insert(QStringLiteral("op"), op);
    return send(QStringLiteral("diag"), all, EngineWire::youtubeHost, kTimeout);
}

bool recordAppEvent(const NVAppDiagEvent& event)
{
    if (installedEngineVersion() < kFirstRecordingVersion)
        return false;
    const auto params = event.params();
    if (!params)
        return false;
    const ControlReply reply = diagAction(QStringLiteral("app"), *params);
    if (!reply.ok())
        return false;
    // A reply that is fine but has no readable "recorded" value counts as not recorded.
    return JSONRead::bool_(reply.json.value(QStringLiteral("recorded"))).value_or(false);
}

} // namespace nv::Engine
