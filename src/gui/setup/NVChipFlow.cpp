/*
 * Measures as the base flow does, with 800 standing in for a missing width; a given width passes
 * through unchanged.
 */
#include "gui/setup/NVChipFlow.h"

namespace nv {

NVChipFlow::NVChipFlow(qreal spacing, qreal rowSpacing, QWidget* parent) : NVFlowLayout(spacing, rowSpacing, parent) {}

QSizeF NVChipFlow::innerSize(std::optional<qreal> width, const QList<NVLayoutMath::Measured>& items) const
{
    return NVFlowLayout::innerSize(width.value_or(kOpenWidth), items);
}

} // namespace nv
