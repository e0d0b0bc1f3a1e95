// The step the Today page offers when the install left the engine's
// certificate untrusted: trust it (the system asks the person), clear the
// pending mark when that worked, and refresh the protection state either way.
#pragma once

#include <QString>

#include <functional>

namespace nv {

class GuardState;

namespace NVFinishProtection {

struct Steps {
    std::function<bool()> trusted; // already trusted?
    std::function<bool()> trust;   // ask for trust; blocks while the system asks
    std::function<bool()> fileThere = {}; // the engine brought a file to trust; none: it did
};
Steps liveSteps();

// How a press of the step ended: with nothing to trust no one is asked, and
// the page leads to where the reason stands.
enum class Outcome { trusted, refused, nothingToTrust };

// Returns at once; the checks run off the GUI thread. The store learns the
// outcome, and `done` follows the refresh, so a page can show what holds now.
void trust(GuardState& state, Steps steps = liveSteps(), std::function<void(Outcome)> done = {});

} // namespace NVFinishProtection
} // namespace nv
