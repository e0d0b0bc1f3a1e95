#include "gui/kit/NVFlowLayout.h"

namespace nv {

NVFlowLayout::NVFlowLayout(qreal spacing, qreal rowSpacing, QWidget* parent)
    : NVMeasuredLayout(parent), m_spacing(spacing), m_rowSpacing(rowSpacing)
{
}

QSizeF NVFlowLayout::innerSize(std::optional<qreal> width, const QList<NVLayoutMath::Measured>& items) const
{
    const qreal maxW = std::max<qreal>(0, width.value_or(NVLayoutMath::kUnspecifiedWidth));
    return NVLayoutMath::flowSize(m_spacing, m_rowSpacing, maxW, NVLayoutMath::flowSizes(items, maxW));
}

QList<QRectF> NVFlowLayout::innerPlace(const QRectF& bounds, const QList<NVLayoutMath::Measured>& items) const
{
    return NVLayoutMath::flowPlace(m_spacing, m_rowSpacing, bounds, NVLayoutMath::flowSizes(items, bounds.width()));
}

qreal NVFlowLayout::innerMinimumWidth(const QList<NVLayoutMath::Measured>& items) const
{
    // A chip wider than the row is measured at the row's width, so only what
    // an item cannot be drawn narrower than holds the row open.
    qreal widest = 0;
    for (const NVLayoutMath::Measured& item : items)
        widest = std::max(widest, item.minWidth);
    return widest;
}

} // namespace nv
