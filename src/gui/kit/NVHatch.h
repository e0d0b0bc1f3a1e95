// Parallel lines rising to the right at 45 degrees, `pitch` apart across the
// lines, clipped to a shape: the marked parts of charts and bars.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace nv::NVHatch {

void paint(QPainter& p, const QRectF& rect, const QColor& color, qreal pitch, qreal lineWidth);
// The same, clipped to a path inside the rectangle.
void paint(QPainter& p, const QPainterPath& clip, const QColor& color, qreal pitch, qreal lineWidth);

} // namespace nv::NVHatch
