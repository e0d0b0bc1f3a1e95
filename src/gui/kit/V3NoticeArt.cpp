/*
 * Paints a fixed-height band in layers: ground, dimmed scene, shade, then two figures on the
 * bottom edge. A single share, m_in, drives the entrance: the first show starts an animation that
 * moves it from 0 to 1, and the paint turns it into opacity, scale and offset. Reduced motion is
 * read once at that first show and decides both the curve and whether the figures move.
 */
#include "gui/kit/V3NoticeArt.h"

#include "gui/design/QuobiImages.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/V3Spring.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace nv {

namespace {

// The band's own ground under the scene.
const QColor kBase = QColor::fromRgbF(0.114f, 0.102f, 0.063f);

// A picture the store lacks becomes a null image, which the paint code skips.
QImage picture(const QString& name)
{
    return QuobiImages::image(name).value_or(QImage());
}

// A picture at a width, its aspect kept, standing on `bottom` at `x`,
// scaled around its bottom centre.
void drawFigure(QPainter& p, const QImage& image, qreal x, qreal width, qreal bottom, qreal scale = 1)
{
    if (image.isNull() || image.width() <= 0)
        return;
    const qreal h = width * image.height() / image.width();
    // Width 92 at scale 0.3 draws 27.6 wide, shifted right by 32.2, so the centre and the feet
    // stay put.
    const qreal w = width * scale, sh = h * scale;
    p.drawImage(QRectF(x + (width - w) / 2, bottom - sh, w, sh), image);
}

// The figures' spring: response 0.5 s, damping 0.72.
constexpr V3Spring kSpring{0.5, 0.72};

} // namespace

V3NoticeArt::V3NoticeArt(const QString& background, const QString& quobi, qreal height, QWidget* parent)
    : QWidget(parent)
    , m_scene(picture(background))
    , m_quobi(picture(quobi))
    , m_owner(picture(QStringLiteral("owner_07_handing_phone")))
    , m_height(height)
{
    setFixedHeight(int(std::round(height)));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(QString());
    m_entrance.setStartValue(0.0);
    m_entrance.setEndValue(1.0);
    connect(&m_entrance, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        // The spring receives plain linear time and may return more than 1; the reduced fade
        // arrives already eased.
        m_in = m_reduced ? v.toDouble() : kSpring.over(v.toDouble());
        update();
    });
}

void V3NoticeArt::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Show events come again after each hide; the entrance plays for the first one only.
    if (m_started)
        return;
    m_started = true;
    // Must be set before the animation starts, as its steps and the paint both read it.
    m_reduced = NVViewEnv::of(this).reduceMotion;
    if (m_reduced) {
        m_entrance.setDuration(kFadeMs);
        m_entrance.setEasingCurve(QEasingCurve::OutCubic);
        m_entrance.start();
        return;
    }
    m_entrance.setDuration(kSpring.settleMs());
    m_entrance.setEasingCurve(QEasingCurve::Linear);
    // With this as context the delayed start is dropped if the widget is destroyed first.
    QTimer::singleShot(kSpringDelayMs, this, [this] { m_entrance.start(); });
}

QSize V3NoticeArt::sizeHint() const
{
    return {560, int(std::round(m_height))};
}

void V3NoticeArt::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setClipRect(rect());
    p.fillRect(rect(), kBase);
    if (!m_scene.isNull() && m_scene.width() > 0 && m_scene.height() > 0) {
        // Fills the band, its proportions kept, cut at the band's edges.
        const qreal scale = std::max(width() / qreal(m_scene.width()), height() / qreal(m_scene.height()));
        const QSizeF size(m_scene.width() * scale, m_scene.height() * scale);
        p.setOpacity(kSceneOpacity);
        p.drawImage(QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size), m_scene);
        p.setOpacity(1);
    }
    // Painted before the figures, so it darkens the scene but not them.
    QLinearGradient shade(0, 0, 0, height());
    shade.setColorAt(0, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor::fromRgbF(0, 0, 0, float(kShade)));
    p.fillRect(rect(), shade);
    // Past the spring's overshoot the figures are fully opaque.
    const qreal in = m_in;
    // Opacity is clamped, scale and offset are not, so the overshoot shows: at 1.05 the scale is
    // 1.035 and the owner stands 9 left of its place.
    p.setOpacity(std::clamp(in, 0.0, 1.0));
    const qreal scale = m_reduced ? 1 : kStartScale + (1 - kStartScale) * in;
    const qreal offset = m_reduced ? 0 : kStartOffset * (1 - in);
    drawFigure(p, m_quobi, kSideInset, kQuobiWidth, height(), std::max<qreal>(0, scale));
    drawFigure(p, m_owner, width() - kSideInset - kOwnerWidth + offset, kOwnerWidth, height());
    p.setOpacity(1);
}

} // namespace nv
