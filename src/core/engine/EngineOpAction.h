// The plain op request that several features share (update gate, notices,
// filters, deep focus): the op travels as the item "op" on YouTube's host, and
// the answer always comes back as a ControlReply (status 0 when none came).
#pragma once

#include "core/engine/ControlReply.h"
#include "core/engine/Engine.h"

#include <functional>

namespace nv::Engine {

// The reply of one raw request: status 0 and an empty object when nothing came
// back; an empty object when the body is not a JSON object.
ControlReply replyOf(const std::optional<RawReply>& raw);

// Sends `op` (replacing any "op" among the items) under `action`.
ControlReply opAction(const QString& op, const Items& items, const QString& action, int timeout);

// Who hears of refused op requests: the diagnostics sender installs itself
// here, and decides from the reply whether an event is worth sending.
using RefusalNote = std::function<void(const QString& action, const QString& op, const ControlReply& reply)>;
void setRefusalNote(RefusalNote note);
void noteRefusal(const QString& action, const QString& op, const ControlReply& reply);

} // namespace nv::Engine
