#include "gui/focus/FocusPageScene.h"

#include "gui/design/QuobiImages.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace nv {

FocusPageScene::FocusPageScene(QWidget* parent)
    : QWidget(parent)
    , m_background(QuobiImages::image(kBackground).value_or(QImage()))
    , m_mascot(QuobiImages::image(kMascot).value_or(QImage()))
{
    NVAccessible::install();
    setObjectName(QStringLiteral("nv.focus.scene"));
    setFixedHeight(int(kHeight));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize FocusPageScene::sizeHint() const { return {512, int(kHeight)}; }

QRectF FocusPageScene::mascotRect(const QSizeF& strip, const QSizeF& picture)
{
    const qreal h = picture.width() > 0 ? kMascotWidth * picture.height() / picture.width() : kMascotWidth;
    return {(strip.width() - kMascotWidth) / 2, (strip.height() - h) / 2 + kMascotDrop, kMascotWidth, h};
}

void FocusPageScene::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(rect(), kRadius, kRadius);
    p.setClipPath(clip);
    if (!m_background.isNull() && m_background.width() > 0 && m_background.height() > 0) {
        // Fills the strip, its proportions kept, cut at the edges.
        const qreal scale = std::max(width() / qreal(m_background.width()), height() / qreal(m_background.height()));
        const QSizeF size(m_background.width() * scale, m_background.height() * scale);
        p.drawImage(QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size), m_background);
    }
    if (!m_mascot.isNull())
        p.drawImage(mascotRect(size(), m_mascot.size()), m_mascot);
}

} // namespace nv
