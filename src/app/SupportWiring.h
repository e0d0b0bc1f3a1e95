// The support area's wiring: feedback that waited for a connection.
#pragma once

namespace nv {

struct AppParts;

namespace SupportWiring {

void wire(AppParts& parts);

} // namespace SupportWiring
} // namespace nv
