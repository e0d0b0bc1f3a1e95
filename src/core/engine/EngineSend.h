// One request read as a ControlReply: status 0 and an empty object when no
// answer came, else the status and the body's object (empty when the body is
// not a JSON object). The gates of the typed requests build on it.
#pragma once

#include "core/engine/ControlReply.h"
#include "core/engine/Engine.h"

namespace nv::Engine {

ControlReply send(const QString& action, const Items& items, const QString& host, int timeout);

// The reply of a raw answer, as above.
ControlReply replyOf(const std::optional<RawReply>& raw);

} // namespace nv::Engine
