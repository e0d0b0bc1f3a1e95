// The main window's sidebar column has one fixed width per text size, so the
// pages never squeeze it and it cannot be dragged or collapsed.
#pragma once

#include "gui/design/DynamicTypeSize.h"

namespace nv {

// 236 up to the first accessibility size, then 286, 336 and 354 points.
int sidebarColumnWidth(DynamicTypeSize size);

} // namespace nv
