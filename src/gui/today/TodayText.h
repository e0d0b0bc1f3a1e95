// The text pieces the Today page is made of: labels in a product style and a
// palette role (the medium face where a name or a main line stands out), the
// page's own lookups in the person's picked language, and the heading mark.
#pragma once

#include "core/l10n/QuobiStrings.h"
#include "gui/design/NVRoleKey.h"
#include "gui/design/NVTextStyle.h"

#include <QString>

class QLabel;
class QWidget;

namespace nv::TodayText {

// A plain-text label; `medium` draws it in the medium face of its family.
QLabel* label(const NVTextStyle& style, NVRoleKey ink, bool wrap, QWidget* parent, bool medium = false);
// A wrapping callout line in `ink`, the pages' small print.
QLabel* callout(const QString& text, QWidget* parent, NVRoleKey ink = NVRoleKey::text2);
// A "today2." or "settings." key in the language the person picked, else the automatic one.
QString page(const QString& key, const QuobiStrings::Args& args = {});
// Marks a title as a heading for assistive technologies.
void markHeader(QWidget* widget);

} // namespace nv::TodayText
