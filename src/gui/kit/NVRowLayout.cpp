#include "gui/kit/NVRowLayout.h"

#include <QWidget>

namespace nv {

NVRowLayout::NVRowLayout(const NVLayoutMath::Row& row, QWidget* parent)
    : NVMeasuredLayout(parent), m_row(row)
{
}

void NVRowLayout::setMinWords(qreal minWords)
{
    if (m_row.minWords == minWords)
        return;
    m_row.minWords = minWords;
    invalidate();
    // The row may now stack: the layouts above ask its height again.
    if (QWidget* owner = parentWidget())
        owner->updateGeometry();
}

bool NVRowLayout::sideBySide() const
{
    const QRectF inner = QRectF(geometry()).marginsRemoved(QMarginsF(contentsMargins()));
    return NVLayoutMath::rowSideBySide(m_row, inner.width(), measured());
}

QSizeF NVRowLayout::innerSize(std::optional<qreal> width, const QList<NVLayoutMath::Measured>& items) const
{
    return NVLayoutMath::rowSize(m_row, width, items);
}

QList<QRectF> NVRowLayout::innerPlace(const QRectF& bounds, const QList<NVLayoutMath::Measured>& items) const
{
    QList<QRectF> frames = NVLayoutMath::rowPlace(m_row, bounds, items, m_hug);
    if (m_shift != 0 && frames.size() == 2 && !NVLayoutMath::rowSideBySide(m_row, bounds.width(), items))
        frames[1].translate(-m_shift, 0);
    return frames;
}

} // namespace nv
