// Ends the program as a quit does when the desktop session or a terminal asks
// it to stop (SIGTERM, SIGHUP, SIGINT): the handler only writes the signal's
// number down a socket pair, and the event loop, told by a notifier, quits.
// Saves still owed are then tried at `aboutToQuit` and claim files and
// temporary folders go with their owners, as after any quit. A second signal
// while that quit is under way ends the program at once.
#pragma once

#include <functional>

namespace nv::platform::EndSignals {

// Installs the handlers once; `end` runs on the event loop at the first
// signal (none: QCoreApplication::quit). False when they could not be installed.
bool install(std::function<void()> end = {});

} // namespace nv::platform::EndSignals
