/*
 * Draws an icon by one of two routes: a kind with a symbol name goes to NVSymbols, and the others
 * are stroked from a path built on a 24-unit grid. The static paint() makes that choice and needs
 * no widget, so other painting code can call it. The widget adds the size, the colour and the
 * reaction to scope changes; sizeHint() and paintEvent() both go through side(), which keeps the
 * space asked for and the figure drawn in step.
 */
#include "gui/kit/NVIcon.h"

#include "gui/kit/NVScope.h"
#include "gui/kit/NVShapes.h"
#include "gui/kit/NVSymbols.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace nv {

namespace NVLineIconShape {

QPainterPath path(NVIconKind kind, const QRectF& rect)
{
    // One grid unit in the rectangle's measure: a side of 48 gives 2, so grid point (12, 12) lands
    // 24 from the left and top. The helpers below take grid units throughout, corner radii
    // included.
    const qreal u = std::min(rect.width(), rect.height()) / 24;
    const auto pt = [&](qreal a, qreal b) { return QPointF(rect.left() + a * u, rect.top() + b * u); };
    const auto box = [&](qreal x, qreal y, qreal w, qreal h) { return QRectF(pt(x, y), QSizeF(w * u, h * u)); };
    QPainterPath p;
    const auto rounded = [&](qreal x, qreal y, qreal w, qreal h, qreal r) {
        p.addPath(NVShapes::continuousRect(box(x, y, w, h), r * u));
    };
    const auto line = [&](qreal x1, qreal y1, qreal x2, qreal y2) {
        p.moveTo(pt(x1, y1));
        p.lineTo(pt(x2, y2));
    };
    const auto phone = [&] {
        rounded(7.5, 3, 9, 18, 2);
        line(10.5, 17, 13.5, 17);
    };
    const auto bars = [&] {
        for (qreal x : {4.5, 8.5, 12.5})
            line(x, 7, x, 17);
    };
    switch (kind) {
    case NVIconKind::youtube:
        rounded(3, 5, 18, 14, 3.5);
        p.moveTo(pt(10, 9));
        p.lineTo(pt(15, 12));
        p.lineTo(pt(10, 15));
        p.closeSubpath();
        break;
    case NVIconKind::instagram:
        rounded(4, 4, 16, 16, 5);
        p.addEllipse(pt(12, 12), 3.5 * u, 3.5 * u);
        break;
    case NVIconKind::verticals: phone(); break;
    case NVIconKind::shorts:
        phone();
        line(5, 20, 19, 4);
        break;
    case NVIconKind::site:
        p.addEllipse(box(3.5, 3.5, 17, 17));
        p.addEllipse(box(8.5, 3.5, 7, 17));
        line(3.5, 12, 20.5, 12);
        break;
    case NVIconKind::wallet:
        rounded(3, 6, 18, 13, 2.5);
        line(3, 10, 21, 10);
        line(15, 15, 17.5, 15);
        break;
    case NVIconKind::lock:
        rounded(5.5, 11, 13, 9.5, 2);
        p.moveTo(pt(8.5, 11));
        p.lineTo(pt(8.5, 8));
        // Angles run counter-clockwise from three o'clock, so starting at 180 and sweeping -180
        // goes from the left end over the top to the right. The box is 7 wide and centred at
        // height 8, which makes the arc begin where the left upright ends and finish above the
        // right one.
        p.arcTo(box(8.5, 4.5, 7, 7), 180, -180);
        p.lineTo(pt(15.5, 11));
        break;
    case NVIconKind::adjMore:
        bars();
        line(18, 9, 18, 15);
        line(15, 12, 21, 12);
        break;
    case NVIconKind::adjLess:
        bars();
        line(15, 12, 21, 12);
        break;
    case NVIconKind::doorShut:
        p.moveTo(pt(6, 20.5));
        p.lineTo(pt(6, 4.5));
        p.lineTo(pt(18, 4.5));
        p.lineTo(pt(18, 20.5));
        line(4, 20.5, 20, 20.5);
        // The hatching is four lines at 45 degrees whose ends are worked out to stop on the door's
        // outline; moving the outline means recomputing them, as nothing clips them.
        line(6, 10.5, 12, 4.5);
        line(6, 16.5, 18, 4.5);
        line(8.5, 20.5, 18, 11);
        line(14.5, 20.5, 18, 17);
        break;
    default: break;
    }
    return p;
}

// In proportion the stroke is 1.5 on a side of 24; below a side of 16 it stays at 1 so small icons
// don't fade.
qreal lineWidth(qreal side) { return std::max(side * 1.5 / 24, 1.0); }

} // namespace NVLineIconShape

NVIcon::NVIcon(NVIconKind kind, qreal size, bool filled, bool scalesWithText, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_size(size), m_filled(filled), m_scalesWithText(scalesWithText)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void NVIcon::setColor(std::optional<Color> color)
{
    m_color = color;
    // Colour has no part in the size, so a repaint is enough and the layout is left alone.
    update();
}

qreal NVIcon::side(qreal size, double textFactor, bool scalesWithText)
{
    // A size of 20 at factor 2.6 gives 40, not 52.
    return scalesWithText ? size * std::min(textFactor, 2.0) : size;
}

void NVIcon::paint(QPainter& painter, NVIconKind kind, const QRectF& rect, const QColor& color, bool filled)
{
    const QString symbol = symbolOf(kind, filled);
    if (!symbol.isEmpty()) {
        const auto weight = (kind == NVIconKind::settings && filled) ? NVSymbols::Weight::semibold
                                                                     : NVSymbols::Weight::regular;
        NVSymbols::paint(painter, symbol, rect, color, weight);
        return;
    }
    const qreal side = std::min(rect.width(), rect.height());
    // path() fits its figure at the top-left corner, so the square is centred first: in a 40 by 24
    // rectangle it is 24 wide and starts 8 in.
    const QRectF square(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
    QPen pen(color, NVLineIconShape::lineWidth(side), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setMiterLimit(10);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(NVLineIconShape::path(kind, square));
    painter.restore();
}

QSize NVIcon::sizeHint() const
{
    const int s = int(std::ceil(side(m_size, NVViewEnv::of(this).textFactor, m_scalesWithText)));
    return {s, s};
}

void NVIcon::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    const qreal s = side(m_size, env.textFactor, m_scalesWithText);
    QPainter p(this);
    // The figure keeps its unrounded side and is centred, since the widget is rounded up to whole
    // pixels and may be given more room than it asked for.
    const QRectF r(QPointF(width() / 2.0 - s / 2, height() / 2.0 - s / 2), QSizeF(s, s));
    paint(p, m_kind, r, env.resolve(m_color.value_or(env.palette.text)), m_filled);
}

bool NVIcon::event(QEvent* event)
{
    // The text factor comes from the scope and feeds sizeHint(), so a change there must make the
    // parent layout ask again. The event still goes on to QWidget.
    if (NVScope::isChange(this, event))
        updateGeometry();
    return QWidget::event(event);
}

} // namespace nv

// Its meta-object is compiled with it, not in the kit's shared moc unit: see NVScreen.cpp.
#include "moc_NVIcon.cpp"
