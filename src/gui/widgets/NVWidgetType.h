// The seven text styles of the widget blocks, made from the product's type
// scale; the user's text size and the language's script act on them when
// they are drawn.
#pragma once

#include "gui/design/NVTextStyle.h"

namespace nv::NVWidgetType {

// The eyebrow, the unit under the numeral, the demo badge, the card's heading.
const NVTextStyle& head();
// Secondary lines, week bars, the alert, the foot line, the preset title.
const NVTextStyle& line();
// The streak row, the mood line, the facts.
const NVTextStyle& row();
// The start text of the main statement.
const NVTextStyle& start();
// The open button and the preset buttons.
const NVTextStyle& button();
// The message card's text.
const NVTextStyle& message();
// The day letters of the strip.
const NVTextStyle& letter();

} // namespace nv::NVWidgetType
