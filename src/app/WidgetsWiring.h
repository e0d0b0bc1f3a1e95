// The desktop widgets' wiring: the settings' Widgets sheet, whose previews
// open their addresses through the application's own handler, and the
// settings row that leads to it while no widgets section brings its own.
#pragma once

#include "gui/widgets/NVWidgetLinkButton.h"

namespace nv {

struct AppParts;

namespace WidgetsWiring {

void wire(AppParts& parts);
// The sheet's maker, with the previews' address handler; and the row, unless a section is already there.
void registerSheets(NVWidgetOpen open);

} // namespace WidgetsWiring
} // namespace nv
