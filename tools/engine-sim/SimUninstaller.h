// The stand-in's uninstaller: a script in the engine folder that keeps
// uninstall.request the way the engine does. With no argument it starts the
// wait (14 to 23 hours) or, with NORVALE_CONFIRM=UNINSTALL, confirms inside
// the window after it (or at once while the removal shield is off), and then
// leaves the folder as an engine that is gone; "status" prints the request,
// "cancel" ends it. A dev-overrides build runs it as the engine's own.
#pragma once

#include <QString>

namespace nv::sim {

// Writes <dir>/norvale-uninstall.sh and gives both it and <dir> mode 755;
// false when it cannot.
bool writeUninstaller(const QString& dir);

} // namespace nv::sim
