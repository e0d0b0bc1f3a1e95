// The outlines every surface is cut from: the rounded rectangle with
// continuous corners (the curvature eases into the straight edges instead of
// meeting them at a seam, as the product's cards and keys are drawn) and the
// capsule. All sizes in points.
#pragma once

#include <QPainterPath>
#include <QRectF>

namespace nv::NVShapes {

// How far along each edge a continuous corner of radius r reaches.
inline constexpr qreal kContinuousReach = 1.52866;

// A rounded rectangle with continuous corners. When the corners do not fit
// their smooth run along the edges, they fall back to circular corners, the
// radius capped at half the shorter side.
QPainterPath continuousRect(const QRectF& rect, qreal radius);

// Both short ends fully round.
QPainterPath capsule(const QRectF& rect);

// The same outline grown (positive) or shrunk (negative) by `by` on every
// side, the radius following, so inside borders and rings keep parallel edges.
QPainterPath continuousRectOutset(const QRectF& rect, qreal radius, qreal by);

// A speech bubble: the body with a square tail of side `tail` turned by 45
// degrees about `tailCentre`, its own corners rounded by `tailCorner`.
QPainterPath bubble(const QRectF& body, qreal radius, const QPointF& tailCentre, qreal tail, qreal tailCorner = 0);

} // namespace nv::NVShapes
