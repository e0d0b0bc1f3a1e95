// The adjust-my-limit switch: read through the account gate, and the reading
// of any reply that carries it (also the answer to a change, which the desk
// sends itself with the item "on").
#pragma once

#include "core/account/EngineAccount.h"
#include "core/setup/NVAdjustSwitch.h"

namespace nv::Engine {

// Op "adjustments" with no items; failures are noted to diagnostics.
AccountResult<NVAdjustSwitch> adjustSwitch(double clockOffset);

// A refused reply gives its failure; an accepted one without a readable switch
// gives "unexpected".
AccountResult<NVAdjustAnswer> adjustAnswer(const ControlReply& reply, double clockOffset);

} // namespace nv::Engine
