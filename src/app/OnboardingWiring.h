// The first run's wiring: its steps' parts and the screen shown while the engine is not installed.
#pragma once

namespace nv {

struct AppParts;

namespace OnboardingWiring {

void wire(AppParts& parts);

} // namespace OnboardingWiring
} // namespace nv
