/*
 * Strokes one path of slanted lines across the bounding box of a shape, with the painter clipped
 * to that shape and restored afterwards.
 */
#include "gui/kit/NVHatch.h"

#include <QPainter>

#include <cmath>

namespace nv::NVHatch {

void paint(QPainter& p, const QRectF& rect, const QColor& color, qreal pitch, qreal lineWidth)
{
    QPainterPath clip;
    clip.addRect(rect);
    paint(p, clip, color, pitch, lineWidth);
}

void paint(QPainter& p, const QPainterPath& clip, const QColor& color, qreal pitch, qreal lineWidth)
{
    const QRectF r = clip.boundingRect();
    const qreal w = r.width(), h = r.height();
    // Written as negated comparisons so that NaN also returns; a zero step would never end the
    // loop.
    if (!(w + h > -h) || !(pitch > 0) || !std::isfinite(pitch))
        return;
    // Distance along the horizontal edge: a pitch of 10 across the lines is about 14.1 there.
    const qreal step = pitch * std::sqrt(2.0);
    QPainterPath lines;
    for (qreal x = -h; x < w + h; x += step) {
        lines.moveTo(r.left() + x + h, r.top());
        lines.lineTo(r.left() + x, r.top() + h);
    }
    p.save();
    p.setClipPath(clip, Qt::IntersectClip);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(color, lineWidth));
    p.drawPath(lines);
    p.restore();
}

} // namespace nv::NVHatch
