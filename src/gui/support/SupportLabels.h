// The text pieces the support sheets share: a wrapped plain-text label in a
// style and ink, styles with another size, and the medium heading style.
#pragma once

#include "gui/design/NVTextStyle.h"
#include "gui/kit/NVRoleInk.h"

class QLabel;
class QWidget;

namespace nv::SupportLabels {

// Plain text that wraps over as many lines as it needs; `selectable` lets mouse and keyboard copy it.
QLabel* wrapped(const NVTextStyle& style, NVRoleKey ink, QWidget* parent, bool selectable = false);
NVTextStyle sized(NVTextStyle style, qreal size);
// The body face at medium weight, for the first line of a part.
NVTextStyle heading();

} // namespace nv::SupportLabels
