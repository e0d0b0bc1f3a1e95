// Signing this computer out of the account: the engine's "logout", then on
// success the protection state forgets the account, and one toast says how
// it went. Protection itself stays on either way.
#pragma once

#include "core/engine/ControlReply.h"

#include <functional>

namespace nv {

class GuardState;
class NVToastCenter;

namespace AccountSignOut {

using Send = std::function<ControlReply()>;

// The live request: account op "logout", default timeout, failures noted.
ControlReply logout();
// Sends off the GUI thread; the toast comes back on it. Nothing changes on a refusal.
void run(GuardState& state, NVToastCenter& toasts, Send send = logout);

} // namespace AccountSignOut
} // namespace nv
