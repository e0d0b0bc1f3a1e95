// Asking the engine to switch its removal shield off (after its wait) or to
// keep it on after such a request. The shield itself is the engine's; these
// only ask. Both block for up to 15 seconds: call them off the GUI thread.
#pragma once

#include "core/engine/ControlReply.h"

namespace nv::Engine {

inline constexpr int kShieldTimeout = 15;

// Status 0 and an empty object when the engine did not answer.
ControlReply removalShieldOff();
ControlReply removalShieldOn();

} // namespace nv::Engine
