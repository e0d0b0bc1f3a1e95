// The wrapping plain-text line of the install and update views, in a text
// style and an ink role; texts from the installer or the server are never
// read as markup.
#pragma once

#include "gui/design/NVRoleKey.h"
#include "gui/design/NVTextStyle.h"

class QLabel;
class QWidget;

namespace nv {

QLabel* installLabel(QWidget* parent, const NVTextStyle& style, NVRoleKey ink);

} // namespace nv
