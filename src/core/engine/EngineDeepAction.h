// The deep-focus commands: the plain op request on action "deep".
#pragma once

#include "core/engine/EngineOpAction.h"

namespace nv::Engine {

// 35 seconds: "get", "start", "cancel", "slow-exit", "slow-exit-cancel",
// "allow-set", "allow-clear", "tip-seen".
ControlReply deepAction(const QString& op, const Items& items);

} // namespace nv::Engine
