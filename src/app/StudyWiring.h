// The study schedules' wiring: the settings window's schedules section over
// the shared study desk, whose notes the screen reader hears, and the row of
// the focus page that leads there.
#pragma once

namespace nv {

struct AppParts;

namespace StudyWiring {

void wire(AppParts& parts);
// The schedules section and the focus page's row that leads to it.
void registerSections();

} // namespace StudyWiring
} // namespace nv
