// The settings area's wiring: the settings page and the sections other areas built for it.
#pragma once

namespace nv {

struct AppParts;

namespace SettingsWiring {

void wire(AppParts& parts);
// The settings pages' sections and sheets, the page's desk refreshes included.
void registerSections();

} // namespace SettingsWiring
} // namespace nv
