/*
 * Derives the medium style and makes wrapping labels for the rules screens.
 */
#include "gui/rules/RulesText.h"

#include "gui/design/NV.h"
#include "gui/display/NVDisplayText.h"

#include <QLabel>

namespace nv::RulesText {

NVTextStyle medium(NVTextStyle style, qreal size)
{
    style.face = NV::FontFace::sansMedium;
    // Zero, the default, keeps the style's own size; 15 would replace it.
    if (size > 0)
        style.size = size;
    return style;
}

QLabel* label(const NVTextStyle& style, NVRoleKey ink, const QString& words, QWidget* parent)
{
    QLabel* l = NVDisplayText::productLabel(style, ink, true, parent);
    l->setText(words);
    return l;
}

} // namespace nv::RulesText
