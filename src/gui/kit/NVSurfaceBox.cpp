/*
 * Paints a rounded surface behind a widget's content. The constructors fix the radius and the
 * optional fill, and each paint chooses from those and the arrow flag: a fill is painted alone and
 * ignores the arrow, otherwise the bordered box comes first and the arrow goes over its bottom
 * edge.
 */
#include "gui/kit/NVSurfaceBox.h"

#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"

#include <QPainter>
#include <QPainterPath>

namespace nv {

NVSurfaceBox::NVSurfaceBox(qreal radius, QWidget* parent)
    : QWidget(parent), m_radius(radius)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

NVSurfaceBox::NVSurfaceBox(Color fill, qreal radius, QWidget* parent)
    : NVSurfaceBox(radius, parent)
{
    m_fill = fill;
}

void NVSurfaceBox::setArrowBelow(bool arrow)
{
    if (m_arrow == arrow)
        return;
    m_arrow = arrow;
    // A repaint only: the widget keeps its size, and the box inside it gives up the arrow's
    // height.
    update();
}

void NVSurfaceBox::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    if (m_fill) {
        NVSurface::fill(p, QRectF(rect()), m_radius, env.resolve(*m_fill));
        return;
    }
    const QRectF box = QRectF(rect()).adjusted(0, 0, 0, m_arrow ? -kArrowHeight : 0);
    NVSurface::surfaceBox(p, box, m_radius, env.palette, env.scheme());
    if (!m_arrow)
        return;
    // The arrow's sides carry the box's border; its base covers the border it crosses.
    p.setRenderHint(QPainter::Antialiasing);
    // In a widget 100 high the box ends at 92, the arrow's fill runs from 90 to 99 and its side
    // strokes from 91 to 99, starting on the middle of the 2-point border.
    const qreal mid = box.center().x(), base = box.bottom() - 2, half = kArrowHeight;
    QPainterPath arrow;
    arrow.moveTo(mid - half, base);
    arrow.lineTo(mid, box.bottom() + kArrowHeight - 1);
    arrow.lineTo(mid + half, base);
    p.fillPath(arrow, env.palette.surface.resolve(env.scheme()));
    p.setPen(QPen(env.palette.hairline.resolve(env.scheme()), 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    QPainterPath sides;
    sides.moveTo(mid - half, box.bottom() - 1);
    sides.lineTo(mid, box.bottom() + kArrowHeight - 1);
    sides.lineTo(mid + half, box.bottom() - 1);
    p.drawPath(sides);
}

} // namespace nv
