// The desktop widgets' wiring: the settings' Widgets sheet, whose previews
// open their addresses through the application's own handler, and the
// publisher that keeps the snapshot file current from start-up on.
#pragma once

#include "gui/widgets/NVWidgetLinkButton.h"

namespace nv {

struct AppParts;

namespace WidgetsWiring {

void wire(AppParts& parts);
// The sheet's maker, with the previews' address handler.
void registerSheets(NVWidgetOpen open);

} // namespace WidgetsWiring
} // namespace nv
