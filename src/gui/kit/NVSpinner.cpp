/*
 * Draws an open arc and, while shown with motion allowed, advances its angle on a timer, each tick
 * asking for a repaint. Size and colour are read from the view's environment on demand.
 */
#include "gui/kit/NVSpinner.h"

#include "gui/kit/NVScope.h"

#include <QPainter>

#include <cmath>

namespace nv {

NVSpinner::NVSpinner(qreal size, const Color& ink, QWidget* parent) : NVSpinner(size, NVRoleKey::text, parent)
{
    m_fixedInk = ink;
}

NVSpinner::NVSpinner(qreal size, NVRoleKey ink, QWidget* parent) : QWidget(parent), m_size(size), m_ink(ink)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_timer.setInterval(kTickMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // Twelve steps of 30 degrees make a full turn, 960 ms at 80 ms a tick.
        m_angle = (m_angle + kStepDegrees) % 360;
        update();
    });
}

QSize NVSpinner::sizeHint() const
{
    const int side = int(std::ceil(m_size * NVViewEnv::of(this).textFactor));
    return {side, side};
}

void NVSpinner::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!NVViewEnv::of(this).reduceMotion)
        m_timer.start();
}

void NVSpinner::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
}

void NVSpinner::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(m_fixedInk ? env.resolve(*m_fixedInk) : env[m_ink], kStroke);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    // Half the stroke falls outside its path, so the arc's box is one stroke smaller than the
    // widget.
    const qreal side = std::min(width(), height()) - kStroke;
    const QRectF arc(QPointF((width() - side) / 2, (height() - side) / 2), QSizeF(side, side));
    // Qt counts sixteenths of a degree, counter-clockwise, so the minus sign turns the arc
    // clockwise.
    p.drawArc(arc, -m_angle * 16, kArcDegrees * 16);
}

} // namespace nv

#include "moc_NVSpinner.cpp"
