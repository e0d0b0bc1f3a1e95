/*
 * Gives the wrapping text its body style and repeats the sentence as the accessible name for
 * screen readers.
 */
#include "gui/display/NVMonthLine.h"

#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"

namespace nv {

NVMonthLine::NVMonthLine(const QString& text, QWidget* parent) : NVRunsText(text, parent)
{
    setObjectName(QStringLiteral("nv.monthLine"));
    nvType(this, NV::Typography::bodyDesktop);
    setAccessibleName(text);
}

} // namespace nv
