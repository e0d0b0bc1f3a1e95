/*
 * Scales the picture of a widget up and back down when a count changes, leaving its geometry and
 * layout alone. setCount starts the rise and schedules the fall, animateTo moves m_scale between
 * the two, and draw paints the widget at whatever m_scale holds.
 */
#include "gui/onboarding/NVNudge.h"

#include "gui/kit/NVScope.h"

#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>

namespace nv {

NVNudge::NVNudge(QWidget* target) : QGraphicsEffect(target), m_target(target)
{
    target->setGraphicsEffect(this);
}

void NVNudge::setCount(int count)
{
    const bool changed = count != m_count;
    // Stored even when motion is reduced, so a skipped swell is not played later for the same
    // count.
    m_count = count;
    if (!changed || !m_target || NVViewEnv::of(m_target).reduceMotion)
        return;
    animateTo(kScale, kUpMs, QEasingCurve::OutCubic);
    // The hold runs from the start of the rise: 150 ms up and 180 ms until the fall leave about 30
    // ms at full size.
    QTimer::singleShot(kHoldMs, this, [this] { animateTo(1.0, kDownMs, QEasingCurve::InCubic); });
}

void NVNudge::animateTo(qreal to, int ms, QEasingCurve curve)
{
    // A new move replaces the running one and starts from m_scale, so the size carries on without
    // a jump.
    delete m_animation;
    m_animation = new QVariantAnimation(this);
    m_animation->setStartValue(m_scale);
    m_animation->setEndValue(to);
    m_animation->setDuration(ms);
    m_animation->setEasingCurve(curve);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_scale = v.toReal();
        update();
    });
    m_animation->start();
}

void NVNudge::draw(QPainter* painter)
{
    if (qFuzzyCompare(m_scale, 1.0)) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset);
    const QPointF centre = QRectF(offset, pixmap.deviceIndependentSize()).center();
    painter->save();
    painter->translate(centre);
    painter->scale(m_scale, m_scale);
    painter->translate(-centre);
    painter->drawPixmap(offset, pixmap);
    painter->restore();
}

} // namespace nv
