// One half of a rectangle cut along its diagonal from the top-right to the
// bottom-left corner: the automatic theme's card shows day above it and
// night below.
#pragma once

#include <QPainterPath>
#include <QRectF>

namespace nv {

struct ThemeHalf {
    bool upperLeft = true;

    // The closed triangle of this half of `r`.
    QPainterPath path(const QRectF& r) const;
};

} // namespace nv
