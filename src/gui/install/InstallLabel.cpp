/*
 * Creates a label that wraps and shows its text literally, then applies style and ink; the parent
 * owns it.
 */
#include "gui/install/InstallLabel.h"

#include "gui/design/NVTypeModifier.h"
#include "gui/kit/NVRoleInk.h"

#include <QLabel>

namespace nv {

QLabel* installLabel(QWidget* parent, const NVTextStyle& style, NVRoleKey ink)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    nvType(label, style);
    nvInk(label, ink);
    return label;
}

} // namespace nv
