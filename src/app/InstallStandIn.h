// In a build with the development overrides, the engine stand-in can hand
// over an installer of its own (NORVALE_INSTALLER names its folder): the
// engine install then runs that script, through the stand-in's replacement
// for the password dialog and with the run folders inside that folder, and
// takes the stand-in's certificate (which this computer does not trust) as
// trusted, so the first run can end in the working window; and the engine
// version carried is that installer's. Nothing in other builds or without
// the variable.
#pragma once

#include "core/install/InstallFlow.h"

namespace nv::InstallStandIn {

// Whether the stand-in's installer is in use.
bool wire(InstallFlow::Backend& install);

} // namespace nv::InstallStandIn
