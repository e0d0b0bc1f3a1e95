// The focus area's wiring: the focus desk follows every read of the engine.
#pragma once

namespace nv {

struct AppParts;

namespace FocusWiring {

void wire(AppParts& parts);

} // namespace FocusWiring
} // namespace nv
