/*
 * Builds the outlines of rounded shapes as painter paths. continuousRect is the base: it joins
 * four eased corners clockwise, and both the outset and the bubble go through it. An empty
 * rectangle yields an empty path there and in capsule.
 */
#include "gui/kit/NVShapes.h"

#include <QTransform>

#include <algorithm>

namespace nv::NVShapes {
namespace {

// One continuous corner: `c` is the corner point, `in` the direction of the
// edge arriving at it, `out` the direction of the edge leaving it. The three
// curves ease from the edge into a quarter turn and back out.
void corner(QPainterPath& path, QPointF c, QPointF in, QPointF out, qreal r)
{
    // Steps s radii back along the arriving edge and t along the leaving one: for the corner (100,
    // 0), going right then down with r 10, at(1, 0) is (90, 0) and at(0, 1) is (100, 10).
    auto at = [&](qreal s, qreal t) { return c - in * (s * r) + out * (t * r); };
    path.lineTo(at(kContinuousReach, 0));
    path.cubicTo(at(1.08849, 0), at(0.86840, 0), at(0.66993, 0.06480));
    path.cubicTo(at(0.37485, 0.21110), at(0.21110, 0.37485), at(0.06480, 0.66993));
    path.cubicTo(at(0, 0.86840), at(0, 1.08849), at(0, kContinuousReach));
}

} // namespace

QPainterPath continuousRect(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    if (rect.isEmpty())
        return path;
    const qreal half = std::min(rect.width(), rect.height()) / 2;
    const qreal r = std::max<qreal>(0, radius);
    if (r <= 0) {
        path.addRect(rect);
        return path;
    }
    // Two eased corners on the short side would overlap here, so plain arcs are used, with a
    // radius of at most half that side.
    if (r * kContinuousReach > half) {
        const qreal capped = std::min(r, half);
        path.addRoundedRect(rect, capped, capped);
        return path;
    }
    const QPointF right(1, 0), down(0, 1), left(-1, 0), up(0, -1);
    // Starts where the top left corner will end, so the path closes on itself.
    path.moveTo(rect.left() + r * kContinuousReach, rect.top());
    corner(path, rect.topRight(), right, down, r);
    corner(path, rect.bottomRight(), down, left, r);
    corner(path, rect.bottomLeft(), left, up, r);
    corner(path, rect.topLeft(), up, right, r);
    path.closeSubpath();
    return path;
}

QPainterPath capsule(const QRectF& rect)
{
    QPainterPath path;
    if (rect.isEmpty())
        return path;
    const qreal r = std::min(rect.width(), rect.height()) / 2;
    path.addRoundedRect(rect, r, r);
    return path;
}

QPainterPath continuousRectOutset(const QRectF& rect, qreal radius, qreal by)
{
    // The radius grows with the rectangle, 8 becoming 11 for an outset of 3, which keeps the gap
    // even round the corners.
    return continuousRect(rect.adjusted(-by, -by, by, by), std::max<qreal>(0, radius + by));
}

QPainterPath bubble(const QRectF& body, qreal radius, const QPointF& tailCentre, qreal tail, qreal tailCorner)
{
    QPainterPath square;
    square.addRoundedRect(QRectF(-tail / 2, -tail / 2, tail, tail), tailCorner, tailCorner);
    QTransform turn;
    turn.translate(tailCentre.x(), tailCentre.y());
    // Transforms apply last call first: the square turns about its own centre, then moves to the
    // tail's place.
    turn.rotate(45);
    // United into one outline, so no edge shows where the tail meets the body.
    return continuousRect(body, radius).united(turn.map(square));
}

} // namespace nv::NVShapes
