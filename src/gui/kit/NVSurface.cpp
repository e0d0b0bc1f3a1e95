/*
 * Turns rectangles and radii into continuous rounded shapes and fills, strokes, clips or shadows
 * them. Fills and strokes save and restore the painter, so its pen, brush and hints come back
 * unchanged. Boxes and cards are built from the same fill and inside border, and the shadows and
 * the hit test use the same outline, so the parts line up.
 */
#include "gui/kit/NVSurface.h"

#include "gui/design/NVShadowPainter.h"
#include "gui/kit/NVPalette.h"
#include "gui/kit/NVShapes.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace nv::NVSurface {
namespace {

QPainterPath shape(const QRectF& rect, qreal radius) { return NVShapes::continuousRect(rect, radius); }

void strokeInside(QPainter& p, const QRectF& rect, qreal radius, const QColor& color, qreal width,
                  const QList<qreal>& dashes)
{
    // The stroke is inset by half its width on each side, so a rectangle no larger than one stroke
    // would leave no path to draw.
    if (width <= 0 || rect.width() <= width || rect.height() <= width)
        return;
    QPen pen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    if (!dashes.isEmpty())
        pen.setDashPattern(dashes);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // A negative outset moves the path inwards by half the stroke, which puts the line's outer
    // edge on the rectangle's edge.
    p.drawPath(NVShapes::continuousRectOutset(rect, radius, -width / 2));
    p.restore();
}

} // namespace

void fill(QPainter& p, const QRectF& rect, qreal radius, const QColor& color)
{
    if (color.alpha() == 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(shape(rect, radius), color);
    p.restore();
}

void gradientFill(QPainter& p, const QRectF& rect, qreal radius, const QGradient& gradient)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(shape(rect, radius), gradient);
    p.restore();
}

void bubble(QPainter& p, const QRectF& body, qreal radius, const QPointF& tailCentre, qreal tail, const QColor& color,
            qreal tailCorner)
{
    if (color.alpha() == 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(NVShapes::bubble(body, radius, tailCentre, tail, tailCorner), color);
    p.restore();
}

// The clip and the antialiasing hint outlast this call, so a caller that wants the old clip back
// saves the painter before and restores it after.
void clip(QPainter& p, const QRectF& rect, qreal radius)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipPath(shape(rect, radius), p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

// At the default width of 2, a dash of 6 and a gap of 4 become 3 and 2 pen widths.
void insideBorder(QPainter& p, const QRectF& rect, qreal radius, const QColor& color, qreal width, bool dashed)
{
    // Qt counts dashes in pen widths.
    const QList<qreal> dashes = dashed ? QList<qreal>{kDashOn / width, kDashOff / width} : QList<qreal>{};
    strokeInside(p, rect, radius, color, width, dashes);
}

void pressLip(QPainter& p, const QRectF& face, qreal radius, const QColor& color, qreal drop)
{
    if (drop <= 0)
        return;
    // This fills the whole shape, not just the strip that shows, so the lip has to be painted
    // before the face that covers it.
    fill(p, face.translated(0, drop), radius, color);
}

QRectF focusRingRect(const QRectF& target, qreal width)
{
    const qreal out = focusRingReach(width);
    return target.adjusted(-out, -out, out, out);
}

// With a width of 2 the ring's rectangle reaches 5 beyond the target; the line takes the outer 3
// of that, leaving a gap of 2, the width passed in.
void focusRing(QPainter& p, const QRectF& target, qreal radius, const QColor& color, qreal width)
{
    strokeInside(p, focusRingRect(target, width), radius + kRingGap, color, kRingLine, {});
}

void box(QPainter& p, const QRectF& rect, qreal radius, const QColor& fillColor, const QColor& line, bool dashed)
{
    fill(p, rect, radius, fillColor);
    // Drawn after the fill, because the border lies within the filled area and would be covered by
    // it.
    insideBorder(p, rect, radius, line, kBorder, dashed);
}

void surfaceBox(QPainter& p, const QRectF& rect, qreal radius, const NVPalette& palette, Scheme scheme)
{
    box(p, rect, radius, palette.surface.resolve(scheme), palette.hairline.resolve(scheme));
}

qreal cardRadius(qreal requested) { return requested >= 14 ? 22 : 14; }

void card(QPainter& p, const QRectF& rect, NVCardStyle style, qreal requestedRadius, const NVPalette& palette,
          Scheme scheme)
{
    const qreal radius = cardRadius(requestedRadius);
    // These point into the caller's palette and are resolved for the scheme only at the end. A
    // null fill stands for no fill: it becomes a transparent colour, which fill() skips.
    const Color* fillColor = &palette.surface;
    const Color* line = &palette.hairline;
    switch (style) {
    case NVCardStyle::plain:
    case NVCardStyle::closed: break;
    case NVCardStyle::money: line = &palette.moneyLine; break;
    case NVCardStyle::alert:
        fillColor = &palette.pink;
        line = &palette.badInk;
        break;
    case NVCardStyle::dashed: fillColor = nullptr; break;
    }
    box(p, rect, radius, fillColor ? fillColor->resolve(scheme) : QColor(Qt::transparent), line->resolve(scheme),
        style == NVCardStyle::dashed);
}

namespace {
// The drop-shadow form keeps the first two outer layers and leaves spread out.
std::vector<NVShadowLayer> dropLayers(NVShadowStack layers)
{
    std::vector<NVShadowLayer> kept;
    for (const NVShadowLayer& layer : layers) {
        // Inset layers do not count towards the two: from inset, outer, outer, outer, the second
        // and third are kept.
        if (layer.inset)
            continue;
        // Changed on a copy, so the stack passed in keeps its spread.
        NVShadowLayer l = layer;
        l.spread = 0;
        kept.push_back(l);
        if (kept.size() == 2)
            break;
    }
    return kept;
}
} // namespace

void dropShadow(QPainter& p, const QRectF& rect, qreal radius, NVShadowStack layers, Scheme scheme)
{
    const std::vector<NVShadowLayer> kept = dropLayers(layers);
    NVShadowPainter::paintOuter(p, rect, radius, kept, scheme, shape);
}

QMarginsF dropShadowMargins(NVShadowStack layers)
{
    // The same selection as in dropShadow(), so the margins match the layers it paints.
    const std::vector<NVShadowLayer> kept = dropLayers(layers);
    return NVShadowPainter::outerMargins(kept);
}

void shapedShadowOuter(QPainter& p, const QRectF& rect, qreal radius, NVShadowStack layers, Scheme scheme)
{
    NVShadowPainter::paintOuter(p, rect, radius, layers, scheme, shape);
}

void shapedShadowInset(QPainter& p, const QRectF& rect, qreal radius, NVShadowStack layers, Scheme scheme)
{
    NVShadowPainter::paintInset(p, rect, radius, layers, scheme, shape);
}

bool contains(const QRectF& rect, qreal radius, const QPointF& point)
{
    // Tests the outline itself, so a point in the rectangle's corner but outside the curve does
    // not count.
    return shape(rect, radius).contains(point);
}

} // namespace nv::NVSurface
