// One request read as a ControlReply: status 0 and an empty object when no
// answer came, else the status and the body's object (empty when the body is
// not a JSON object). The gates of the typed requests build on it.
#pragma once

#include "core/engine/ControlReply.h"
#include "core/engine/Engine.h"
#include "core/engine/EngineOpAction.h"

namespace nv::Engine {

ControlReply send(const QString& action, const Items& items, const QString& host, int timeout);

} // namespace nv::Engine
