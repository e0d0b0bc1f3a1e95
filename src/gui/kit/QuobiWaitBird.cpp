/*
 * Loops one value, the lift, between 0 and 1 and derives both the rise and the squash of the
 * picture from it at paint time. The loop runs only while the widget is visible and motion is not
 * reduced: event() spots a show, a hide or a change in the surrounding scope and hands the
 * decision to follow(). Each animation step stores the new lift and asks for a repaint.
 */
#include "gui/kit/QuobiWaitBird.h"

#include "gui/design/QuobiImages.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVScope.h"

#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

namespace nv {

namespace {
const QString kPicture = QStringLiteral("quobi_08_flying_free");
} // namespace

QuobiWaitBird::QuobiWaitBird(qreal side, QWidget* parent)
    : QWidget(parent), m_side(side), m_picture(QuobiImages::image(kPicture).value_or(QImage()))
{
    NVAccessible::install();
    setAttribute(Qt::WA_TranslucentBackground);
    // Room above the square for the rise, so the top of the flight is never cut.
    const int s = int(std::round(side));
    // For a side of 64 the rise is 7.68, rounded up to 8, so the widget is 64 by 72.
    setFixedSize(s, s + int(std::ceil(kRise * side)));
    const Animation half = QuobiTokens::Easing::easeInOut(kHalfCycleSeconds);
    // One leg up, one leg down, each with its own easing, so the lift ends where it began and the
    // loop has no jump.
    for (const auto& [from, to] : {std::pair{0.0, 1.0}, std::pair{1.0, 0.0}}) {
        auto* leg = new QVariantAnimation(&m_cycle);
        leg->setStartValue(from);
        leg->setEndValue(to);
        half.applyTo(*leg);
        connect(leg, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            m_lift = v.toReal();
            update();
        });
        m_cycle.addAnimation(leg);
    }
    m_cycle.setLoopCount(-1);
}

void QuobiWaitBird::follow()
{
    const bool move = isVisible() && !NVViewEnv::of(this).reduceMotion;
    // A cycle already running is left alone; starting it again would throw the bird back to the
    // bottom.
    if (move && !moving()) {
        m_cycle.start();
    } else if (!move) {
        m_cycle.stop();
        // Stopping keeps the last lift, so it is cleared by hand to bring the bird to rest.
        m_lift = 0;
        update();
    }
}

bool QuobiWaitBird::event(QEvent* event)
{
    const bool changed = NVScope::isChange(this, event);
    const bool result = QWidget::event(event);
    if (changed || event->type() == QEvent::Show || event->type() == QEvent::Hide)
        follow();
    return result;
}

void QuobiWaitBird::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull() || m_picture.width() <= 0)
        return;
    const qreal h = m_side * m_picture.height() / m_picture.width();
    const qreal room = height() - m_side;
    const QRectF art(0, room + (m_side - h) / 2, m_side, h);
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    // Up and squashed about the centre, in step with the rise.
    const QPointF c = art.center();
    p.translate(c.x(), c.y() - kRise * m_side * m_lift);
    p.scale(1 + (kStretchX - 1) * m_lift, 1 + (kStretchY - 1) * m_lift);
    p.translate(-c.x(), -c.y());
    p.drawImage(art, m_picture);
}

} // namespace nv
