// The growth features' wiring: the invitation rows on the settings' account
// page and the stop-friend section on its advanced page (not in the test
// edition), both following the sign-in state, the invite desk refreshed
// whenever that state changes, and the house ads' picture decoder.
#pragma once

namespace nv {

struct AppParts;

namespace GrowthWiring {

void wire(AppParts& parts);
void registerSections();

} // namespace GrowthWiring
} // namespace nv
