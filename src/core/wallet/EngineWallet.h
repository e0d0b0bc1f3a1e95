// The one engine request that carries every wallet operation to the maker's
// server: action "wallet" on YouTube's host, 35 seconds, the buying guard in
// front of the payment ops.
#pragma once

#include "core/engine/ControlReply.h"
#include "core/engine/Engine.h"

namespace nv::Engine {

// A caller's own "op" item is replaced by `op`. A refusal of the buying guard
// comes back unchanged and nothing is sent. A money-moving op ("topup",
// "spend", "exact", "refund") that is already in flight with the same items is
// not sent again: the second caller waits and gets the first one's reply.
ControlReply walletAction(const QString& op, const Items& items);

} // namespace nv::Engine
