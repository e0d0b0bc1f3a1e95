// The setup area's wiring: answers that did not reach the engine go out once it
// runs while the window is up, and a sign-out drops the rules desks' answers on their way.
#pragma once

namespace nv {

struct AppParts;

namespace SetupWiring {

// Once the window exists.
void wire(AppParts& parts);

} // namespace SetupWiring
} // namespace nv
