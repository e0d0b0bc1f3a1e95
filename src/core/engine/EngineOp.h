// The plain op request that deep focus, the update gate and the engine notices
// share, and the deep-focus commands on top of it.
#pragma once

#include "core/engine/ControlReply.h"
#include "core/engine/Engine.h"

namespace nv::Engine {

// `action` with the caller's items and `op` (a caller's own "op" is replaced),
// on YouTube's host. Status 0 and an empty object when nothing came back.
ControlReply opAction(const QString& op, const Items& items, const QString& action, int timeout);

// Action "deep", 35 seconds: "get", "start", "cancel", "slow-exit", "slow-exit-cancel",
// "allow-set", "allow-clear", "tip-seen".
ControlReply deepAction(const QString& op, const Items& items);

} // namespace nv::Engine
