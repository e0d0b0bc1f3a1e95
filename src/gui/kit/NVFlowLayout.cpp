#include "gui/kit/NVFlowLayout.h"

namespace nv {

namespace {
QList<QSizeF> ideals(const QList<NVLayoutMath::Measured>& items)
{
    QList<QSizeF> sizes;
    for (const NVLayoutMath::Measured& item : items)
        sizes << item.ideal;
    return sizes;
}
} // namespace

NVFlowLayout::NVFlowLayout(qreal spacing, qreal rowSpacing, QWidget* parent)
    : NVMeasuredLayout(parent), m_spacing(spacing), m_rowSpacing(rowSpacing)
{
}

QSizeF NVFlowLayout::innerSize(std::optional<qreal> width, const QList<NVLayoutMath::Measured>& items) const
{
    return NVLayoutMath::flowSize(m_spacing, m_rowSpacing, width, ideals(items));
}

QList<QRectF> NVFlowLayout::innerPlace(const QRectF& bounds, const QList<NVLayoutMath::Measured>& items) const
{
    return NVLayoutMath::flowPlace(m_spacing, m_rowSpacing, bounds, ideals(items));
}

qreal NVFlowLayout::innerMinimumWidth(const QList<NVLayoutMath::Measured>& items) const
{
    qreal widest = 0;
    for (const NVLayoutMath::Measured& item : items)
        widest = std::max(widest, item.ideal.width());
    return widest;
}

} // namespace nv
