// The text pieces the support sheets share: a wrapped plain-text label in a
// style and ink, and the medium heading style.
#pragma once

#include "gui/design/NVTextStyle.h"
#include "gui/design/NVTypeExtra.h"
#include "gui/kit/NVRoleInk.h"

class QLabel;
class QWidget;

namespace nv::SupportLabels {

// Plain text that wraps over as many lines as it needs; `selectable` lets mouse and keyboard copy it.
QLabel* wrapped(const NVTextStyle& style, NVRoleKey ink, QWidget* parent, bool selectable = false);
// The body face at medium weight, for the first line of a part.
NVTextStyle heading();

} // namespace nv::SupportLabels
