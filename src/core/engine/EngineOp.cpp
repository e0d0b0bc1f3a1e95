/*
 * Adds the op to a copy of the caller's items and passes them to send(), which turns the raw
 * answer into a ControlReply; deepAction() fixes the action and timeout.
 */
#include "core/engine/EngineOp.h"

#include "core/engine/EngineSend.h"
#include "core/engine/EngineWire.h"

namespace nv::Engine {

namespace {
constexpr int kDeepTimeout = 35;
}

ControlReply opAction(const QString& op, const Items& items, const QString& action, int timeout)
{
    Items withOp = items;
    withOp.insert(QStringLiteral("op"), op);
    return send(action, withOp, EngineWire::youtubeHost, timeout);
}

ControlReply deepAction(const QString& op, const Items& items)
{
    return opAction(op, items, QStringLiteral("deep"), kDeepTimeout);
}

} // namespace nv::Engine
