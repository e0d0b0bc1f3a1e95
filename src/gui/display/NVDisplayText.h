// The small pieces every display card is made of: labels bound to a mascot
// or product text style and a palette role, runs with bold values as safe
// rich text, and the layout factor of the user's text size.
#pragma once

#include "core/display/NVLineText.h"
#include "gui/design/DynamicTypeSize.h"
#include "gui/design/NVRoleKey.h"
#include "gui/design/NVTextStyle.h"
#include "gui/design/QuobiTextStyle.h"
#include "gui/design/TextLanguage.h"

#include <QColor>
#include <QLabel>

#include <optional>

namespace nv::NVDisplayText {

// A plain-text label in a mascot style (in the script of `language`) or a
// product style, at the window's text size, coloured by a palette role;
// wrapping when asked.
QLabel* mascotLabel(const QuobiTextStyle& style, NVRoleKey ink, bool wrap, QWidget* parent = nullptr,
                    TextLanguage language = TextLanguage::interface);
QLabel* productLabel(const NVTextStyle& style, NVRoleKey ink, bool wrap, QWidget* parent = nullptr);

// Runs as rich text in which every text is escaped; bold runs take the
// semibold face and `boldColor`.
QString runsHtml(const QList<NVLineText::Run>& runs, const QColor& boldColor);
// The same runs as one plain sentence, for screen readers.
QString runsPlain(const QList<NVLineText::Run>& runs);

// How much chart heights and stacking widths grow with the text size: 1 up
// to the default size, then 1.12 to 3.1.
double layoutFactor(DynamicTypeSize size);

} // namespace nv::NVDisplayText
