// The rules area's wiring: its desks' announcements and the block list
// with the sheets other areas lend it.
#pragma once

namespace nv {

struct AppParts;

namespace RulesWiring {

void wire(AppParts& parts);

} // namespace RulesWiring
} // namespace nv
