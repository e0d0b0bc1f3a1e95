/*
 * Builds either triangle from three corners; both halves share the top-right and bottom-left ones,
 * so they meet along the diagonal.
 */
#include "gui/mascot/ThemeHalf.h"

#include <QPolygonF>

namespace nv {

QPainterPath ThemeHalf::path(const QRectF& r) const
{
    QPainterPath p;
    if (upperLeft)
        p.addPolygon(QPolygonF{r.topLeft(), r.topRight(), r.bottomLeft()});
    else
        p.addPolygon(QPolygonF{r.topRight(), r.bottomRight(), r.bottomLeft()});
    p.closeSubpath();
    return p;
}

} // namespace nv
