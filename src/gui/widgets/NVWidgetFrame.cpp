/*
 * Paints the background and border behind a widget view that fills the whole frame. The frame
 * keeps no input of its own: painting reads the look and colours back from the view, so setInput()
 * passes the input on and then repaints. Size and object name are taken from the family once, in
 * the constructor.
 */
#include "gui/widgets/NVWidgetFrame.h"

#include "gui/kit/NVRoundedClip.h"

#include <QPainter>
#include <QPainterPath>

namespace nv {

namespace {

QPainterPath frameShape(const QRectF& rect)
{
    QPainterPath shape;
    shape.addRoundedRect(rect, NVWidgetFrame::kRadius, NVWidgetFrame::kRadius);
    return shape;
}

} // namespace

NVWidgetFrame::NVWidgetFrame(NVWidgetView::Input input, NVWidgetOpen open, QWidget* parent)
    : QWidget(parent), m_view(new NVWidgetView(input, std::move(open), this))
{
    setObjectName(QStringLiteral("nv.widgetFrame.") + NVWidgetFamilies::rawValue(input.family));
    const QSize size = NVWidgetFamilies::size(input.family).toSize();
    setFixedSize(size);
    m_view->setGeometry(0, 0, size.width(), size.height());
    // The corners are cut off the content as well as the background, with smooth edges.
    m_view->setGraphicsEffect(new NVRoundedClip(kRadius, m_view));
}

void NVWidgetFrame::setInput(const NVWidgetView::Input& input)
{
    m_view->setInput(input);
    update();
}

QColor NVWidgetFrame::border(const NVWidgetView::Input& input)
{
    if (input.look == NVWidgetLook::accented)
        return NVWidgetView::palette(input).hairline;
    QColor faint(Qt::white);
    faint.setAlphaF(0.05f);
    return faint;
}

void NVWidgetFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const NVWidgetView::Input& input = m_view->input();
    p.fillPath(frameShape(rect()), NVWidgetView::palette(input).surface);
    // Moved in by half a pixel, the one-pixel stroke lies wholly inside the frame; on the edge
    // itself its outer half would be clipped.
    p.strokePath(frameShape(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5)), QPen(border(input), 1));
}

} // namespace nv
