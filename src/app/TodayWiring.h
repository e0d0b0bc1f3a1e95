// The Today area's wiring: the Today page with its sheets, the update banner
// in its side column, the focus desk's housekeeping, and the Progress page.
#pragma once

namespace nv {

struct AppParts;

namespace TodayWiring {

void wire(AppParts& parts);

} // namespace TodayWiring
} // namespace nv
