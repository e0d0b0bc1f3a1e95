// How plain Qt widgets take a palette role: `nvInk` colours a widget's text
// and symbols, `nvFill` its background. The role is resolved anew whenever
// the scheme, the contrast or a subtree override changes, so the widget
// never keeps a stale colour.
#pragma once

#include "gui/design/NVRoleKey.h"

class QWidget;

namespace nv {

void nvInk(QWidget* widget, NVRoleKey role);
void nvFill(QWidget* widget, NVRoleKey role);

} // namespace nv
