// The step the Today page offers when the install left the engine's
// certificate untrusted: trust it (the system asks the person), clear the
// pending mark when that worked, and refresh the protection state either way.
#pragma once

#include <QString>

#include <functional>

namespace nv {

class GuardState;

namespace NVFinishProtection {

extern const QString kPendingKey;

struct Steps {
    std::function<bool()> trusted; // already trusted?
    std::function<bool()> trust;   // ask for trust; blocks while the system asks
};
Steps liveSteps();

// Returns at once; the checks run off the GUI thread. `done` follows the
// refresh, trusted or not, so a page can show what holds now.
void trust(GuardState& state, Steps steps = liveSteps(), std::function<void()> done = {});

} // namespace NVFinishProtection
} // namespace nv
