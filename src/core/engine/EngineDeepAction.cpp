/*
 * Hands deep-focus ops to opAction(), so a refused one reaches the installed refusal note.
 */
#include "core/engine/EngineDeepAction.h"

namespace nv::Engine {

namespace {
constexpr int kDeepTimeout = 35;
}

ControlReply deepAction(const QString& op, const Items& items)
{
    return opAction(op, items, QStringLiteral("deep"), kDeepTimeout);
}

} // namespace nv::Engine
