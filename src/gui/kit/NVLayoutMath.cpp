#include "gui/kit/NVLayoutMath.h"

#include <algorithm>

namespace nv::NVLayoutMath {

QSizeF stackSize(const QList<QSizeF>& items, Qt::Orientation axis, qreal spacing, const QMarginsF& padding)
{
    qreal along = 0;
    qreal across = 0;
    for (const QSizeF& item : items) {
        along += axis == Qt::Vertical ? item.height() : item.width();
        across = std::max(across, axis == Qt::Vertical ? item.width() : item.height());
    }
    if (items.size() > 1)
        along += spacing * qreal(items.size() - 1);
    const QSizeF inner = axis == Qt::Vertical ? QSizeF(across, along) : QSizeF(along, across);
    return inner.grownBy(padding);
}

int firstThatFits(const QList<QSizeF>& ideals, const QSizeF& offered, Qt::Orientations axes)
{
    // Half a point of slack, so rounding of a measured width never drops a fitting arrangement.
    constexpr qreal slack = 0.5;
    for (int i = 0; i < ideals.size(); ++i) {
        const bool fitsWide = !(axes & Qt::Horizontal) || ideals[i].width() <= offered.width() + slack;
        const bool fitsHigh = !(axes & Qt::Vertical) || ideals[i].height() <= offered.height() + slack;
        if (fitsWide && fitsHigh)
            return i;
    }
    return int(ideals.size()) - 1;
}

} // namespace nv::NVLayoutMath
