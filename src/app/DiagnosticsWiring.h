// The diagnostics area's wiring: the daily protection self-test, the
// your-setup section of the protection page, and the self-check list and
// diagnostics settings of the advanced page.
#pragma once

namespace nv {

struct AppParts;

namespace DiagnosticsWiring {

void wire(AppParts& parts);
// The settings sections alone (wire registers them too).
void registerSections();

} // namespace DiagnosticsWiring
} // namespace nv
