// The protection state's wiring: what a sign-out forgets, the diagnostics
// desk, sleep and wake told to the engine, and the notices the state raises.
#pragma once

namespace nv {

struct AppParts;

namespace ProtectionWiring {

// Right after the mirror of the engine is built.
void wire(AppParts& parts);
// Once the tray can carry the notices.
void wireNotices(AppParts& parts);

} // namespace ProtectionWiring
} // namespace nv
