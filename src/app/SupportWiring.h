// The support area's wiring: feedback that waited for a connection.
#pragma once

namespace nv {

struct AppParts;

namespace SupportWiring {

void wire(AppParts& parts);
// The support section and the help and complaint sheets.
void registerSections();

} // namespace SupportWiring
} // namespace nv
