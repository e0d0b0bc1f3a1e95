// The one painter of surfaces: fills, inside borders, dashed outlines, the
// lip a key rests on, the keyboard-focus ring, cards and shadows. Every
// component draws its shapes through these, so a corner or a border looks
// the same everywhere. Shapes are continuous rounded rectangles; a radius of
// half the height or more (QuobiTokens::Radius::pill) gives a capsule.
#pragma once

#include "gui/design/Color.h"
#include "gui/design/NVShadowLayer.h"

#include <QColor>
#include <QMarginsF>
#include <QRectF>

class QGradient;
class QPainter;

namespace nv {

struct NVPalette;

enum class NVCardStyle { plain, closed, money, alert, dashed };

namespace NVSurface {

inline constexpr qreal kBorder = 2;          // card and control borders
inline constexpr qreal kRingLine = 3;        // the focus ring's line
inline constexpr qreal kRingGap = 3;         // ring radius beyond the target's
inline constexpr qreal kDashOn = 6, kDashOff = 4;

void fill(QPainter& p, const QRectF& rect, qreal radius, const QColor& color);
// The same shape filled with a gradient (a face that shades from one colour to another).
void gradientFill(QPainter& p, const QRectF& rect, qreal radius, const QGradient& gradient);
// A speech bubble's body and tail in one colour (see NVShapes::bubble).
void bubble(QPainter& p, const QRectF& body, qreal radius, const QPointF& tailCentre, qreal tail, const QColor& color,
            qreal tailCorner = 0);
// Narrows the painter's clip to the shape, so what is drawn next keeps its corners.
void clip(QPainter& p, const QRectF& rect, qreal radius);

// A border drawn inside the shape's edge (the stroke inset by half its width).
void insideBorder(QPainter& p, const QRectF& rect, qreal radius, const QColor& color, qreal width = kBorder,
                  bool dashed = false);

// The darker lip a key rests on: the face's shape, moved down by `drop`.
void pressLip(QPainter& p, const QRectF& face, qreal radius, const QColor& color, qreal drop);

// The keyboard-focus ring around a target: it reaches 3 + width beyond the
// target on every side, its radius is the target's + 3, its line 3 wide
// inside that edge.
inline constexpr qreal focusRingReach(qreal width) { return kRingGap + width; }
QRectF focusRingRect(const QRectF& target, qreal width);
void focusRing(QPainter& p, const QRectF& target, qreal radius, const QColor& color, qreal width);

// A filled shape with its border inside the edge; no fill when the colour is clear.
void box(QPainter& p, const QRectF& rect, qreal radius, const QColor& fill, const QColor& line, bool dashed = false);
// The skin's standard surface: `surface` with a 2-point `hairline` border.
void surfaceBox(QPainter& p, const QRectF& rect, qreal radius, const NVPalette& palette, Scheme scheme);

// Cards come in two radii: 22 when 14 or more is asked for, else 14.
qreal cardRadius(qreal requested);
void card(QPainter& p, const QRectF& rect, NVCardStyle style, qreal requestedRadius, const NVPalette& palette,
          Scheme scheme);

// A raised element's shadow: the outer layers only, at most the first two,
// without spread, as a drop shadow of the element's outline.
void dropShadow(QPainter& p, const QRectF& rect, qreal radius, NVShadowStack layers, Scheme scheme);
QMarginsF dropShadowMargins(NVShadowStack layers);
// Every layer of the stack from the outline: the outer ones with their
// spread (paint before the fill), the inset ones (paint after it).
void shapedShadowOuter(QPainter& p, const QRectF& rect, qreal radius, NVShadowStack layers, Scheme scheme);
void shapedShadowInset(QPainter& p, const QRectF& rect, qreal radius, NVShadowStack layers, Scheme scheme);

// Whether a point lies inside the shape: surfaces answer the pointer only there.
bool contains(const QRectF& rect, qreal radius, const QPointF& point);

} // namespace NVSurface
} // namespace nv
