// The settings area's wiring: the settings page and the sections other areas built for it.
#pragma once

namespace nv {

struct AppParts;

namespace SettingsWiring {

void wire(AppParts& parts);

} // namespace SettingsWiring
} // namespace nv
