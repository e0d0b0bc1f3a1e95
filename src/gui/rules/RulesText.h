// The plain-text labels of the rules screens: a product style, at another
// size when a screen asks for one, in a palette role, wrapping.
#pragma once

#include "gui/design/NVRoleKey.h"
#include "gui/design/NVTextStyle.h"
#include "gui/design/NVTypeExtra.h"

#include <QString>

class QLabel;
class QWidget;

namespace nv::RulesText {

// The body style in the medium face, for titles of rows.
NVTextStyle medium(NVTextStyle style, qreal size = 0);
QLabel* label(const NVTextStyle& style, NVRoleKey ink, const QString& words, QWidget* parent = nullptr);

} // namespace nv::RulesText
