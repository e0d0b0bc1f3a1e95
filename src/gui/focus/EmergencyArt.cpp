/*
 * Draws two images whose opacity and size follow one number, m_progress. Each non-spontaneous show
 * starts an animation that takes it from 0 to 1, through a spring curve or, with motion reduced, a
 * plain easing; paintEvent() derives everything from its current value. rest() ends this for good:
 * it sets the final state, and later shows leave it alone.
 */
#include "gui/focus/EmergencyArt.h"

#include "gui/design/QuobiImages.h"
#include "gui/kit/NVMotionReader.h"
#include "gui/kit/V3Spring.h"

#include <QPainter>
#include <QShowEvent>

namespace nv {

namespace {

// The figures' spring: response 0.5 s, damping 0.6.
constexpr V3Spring kSpring{0.5, 0.6};

// The coin reaches past the box, as it does beside the mascot's corner.
constexpr qreal kArtOverhang = EmergencyArt::kCoinRight + 12;

// Scales a rectangle while the anchor stays in place. With left 0, width 100, an anchor at x 50
// and scale 0.4, the left edge becomes 50 - 50 * 0.4 = 30 and the width 40.
QRectF scaledAbout(const QRectF& rect, qreal scale, const QPointF& anchor)
{
    return {anchor.x() + (rect.left() - anchor.x()) * scale, anchor.y() + (rect.top() - anchor.y()) * scale,
            rect.width() * scale, rect.height() * scale};
}

// Keeps the image's proportions at the given width: 256 by 512 at width 128 gives 128 by 256. A
// missing image or one of zero width counts as a square, which also avoids dividing by zero.
QSizeF sizeAt(const std::optional<QImage>& image, qreal width)
{
    if (!image || image->width() <= 0)
        return {width, width};
    return {width, width * image->height() / image->width()};
}

} // namespace

EmergencyArt::EmergencyArt(QWidget* parent) : QWidget(parent)
{
    // The overhang is 22 + 12 = 34 on each side, so the widget is 218 by 128 and the mascot stays
    // centred with the coin inside the edge.
    setFixedSize(int(kBoxWidth + 2 * kArtOverhang), int(kBoxHeight));
    setAccessibleName(QString());
    m_mascot = QuobiImages::image(QStringLiteral("quobi_07_proud"));
    m_coin = QuobiImages::image(QStringLiteral("prop_10_gold_coin"));
    new NVMotionReader(this, [this](bool reduced) {
        m_reduced = reduced;
        update();
    });
}

void EmergencyArt::rest()
{
    m_resting = true;
    if (m_animation)
        m_animation->stop();
    m_progress = 1;
    update();
}

void EmergencyArt::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, such as a restored window, and does not
    // count as an entrance.
    if (m_resting || event->spontaneous())
        return;
    if (m_animation)
        m_animation->stop();
    m_progress = 0;
    ++m_entrances;
    auto* animation = new QVariantAnimation(this);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(m_reduced ? kReducedMs : kSpring.settleMs());
    // The spring shapes the movement itself, so its time must run linearly; easing it as well
    // would bend the curve twice.
    animation->setEasingCurve(m_reduced ? QEasingCurve::OutCubic : QEasingCurve::Linear);
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_progress = m_reduced ? v.toReal() : kSpring.over(v.toReal());
        update();
    });
    m_animation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void EmergencyArt::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    // A spring with damping below 1 swings past its end, so progress can exceed 1. Opacity is
    // clamped for that, while the scale below keeps the overshoot.
    p.setOpacity(std::clamp(m_progress, 0.0, 1.0));
    const qreal grow = m_reduced ? 1.0 : m_progress;
    const QSizeF mascotSize = sizeAt(m_mascot, kMascotWidth);
    const QRectF mascot(QPointF((width() - kMascotWidth) / 2, kBoxHeight - mascotSize.height()), mascotSize);
    const QSizeF coinSize = sizeAt(m_coin, kCoinWidth);
    const QRectF coin(QPointF(mascot.right() + kCoinRight - coinSize.width(), kBoxHeight - kCoinUp - coinSize.height()),
                      coinSize);
    if (m_mascot) {
        // Runs from 0.4 to full size: progress 0.5 gives 0.4 + 0.6 * 0.5 = 0.7. With motion
        // reduced `grow` is 1 and the size does not change.
        const qreal s = kMascotFrom + (1 - kMascotFrom) * grow;
        p.drawImage(scaledAbout(mascot, s, QPointF(mascot.center().x(), mascot.bottom())), *m_mascot);
    }
    if (m_coin) {
        const qreal s = kCoinFrom + (1 - kCoinFrom) * grow;
        p.drawImage(scaledAbout(coin, s, coin.center()), *m_coin);
    }
}

} // namespace nv
