/*
 * Passes measuring and placing to NVLayoutMath with the same stored split, so the size reported
 * and the rectangles laid out follow from one set of numbers.
 */
#include "gui/kit/NVSplitLayout.h"

namespace nv {

NVSplitLayout::NVSplitLayout(const NVLayoutMath::Split& split, QWidget* parent)
    : NVMeasuredLayout(parent), m_split(split)
{
}

QSizeF NVSplitLayout::innerSize(std::optional<qreal> width, const QList<NVLayoutMath::Measured>& items) const
{
    return NVLayoutMath::splitSize(m_split, width, items);
}

QList<QRectF> NVSplitLayout::innerPlace(const QRectF& bounds, const QList<NVLayoutMath::Measured>& items) const
{
    return NVLayoutMath::splitPlace(m_split, bounds, items);
}

} // namespace nv
