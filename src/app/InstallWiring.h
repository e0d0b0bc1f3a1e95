// The install area's wiring: the engine install reading the engine again as
// it goes, the release checks, the offer to move into the applications
// folder, and the engine update offered over the window.
#pragma once

namespace nv {

struct AppParts;

namespace InstallWiring {

// Before the window: the install flow's hooks.
void wire(AppParts& parts);
// Once the window and the tray exist: updates, relocation, the update offer.
void wireLaunch(AppParts& parts);

} // namespace InstallWiring
} // namespace nv
