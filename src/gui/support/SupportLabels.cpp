/*
 * Builds the labels and heading style that the support sheets share.
 */
#include "gui/support/SupportLabels.h"

#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"

#include <QLabel>

namespace nv::SupportLabels {

QLabel* wrapped(const NVTextStyle& style, NVRoleKey ink, QWidget* parent, bool selectable)
{
    auto* label = new QLabel(parent);
    // QLabel guesses the format by default; fixed as plain text, a message containing markup shows
    // its characters as typed.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    if (selectable)
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    nvType(label, style);
    nvInk(label, ink);
    return label;
}

NVTextStyle heading()
{
    // Works on a copy, so the shared body style stays unchanged.
    NVTextStyle style = NV::Typography::bodyDesktop;
    style.face = QLatin1String("Inter-Medium");
    style.weight = 500;
    return style;
}

} // namespace nv::SupportLabels
