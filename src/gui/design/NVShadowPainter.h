// Paints the layered shadows of the tokens around a shape: every layer, with
// its offset, blur and spread, outer layers outside the shape and inset ones
// inside it, in the stack's order. Qt's own drop-shadow effect draws a single
// outer layer without spread, which is not enough for the cards' stacks.
//
// A card paints the outer layers, then its fill, then the inset layers:
//
//     NVShadowPainter::paintOuter(p, rect, radius, NV::Shadow::card, scheme);
//     p.fillPath(...);
//     NVShadowPainter::paintInset(p, rect, radius, NV::Shadow::card, scheme);
#pragma once

#include "gui/design/Color.h"
#include "gui/design/NVShadowLayer.h"

#include <QMarginsF>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace nv::NVShadowPainter {

// Builds the shape's outline from its rectangle and corner radius; the
// painter applies spread by growing or shrinking both.
using ShapeFn = QPainterPath (*)(const QRectF& rect, qreal radius);

// A rectangle with circular corners; the radius is capped at half the
// shorter side, so a radius of 999 gives a capsule.
QPainterPath roundedRect(const QRectF& rect, qreal radius);

void paintOuter(QPainter& painter, const QRectF& rect, qreal radius, NVShadowStack stack, Scheme scheme,
                ShapeFn shape = roundedRect);
void paintInset(QPainter& painter, const QRectF& rect, qreal radius, NVShadowStack stack, Scheme scheme,
                ShapeFn shape = roundedRect);

// How far the outer layers reach beyond the shape on each side, so a widget
// can leave room for them.
QMarginsF outerMargins(NVShadowStack stack);

} // namespace nv::NVShadowPainter
