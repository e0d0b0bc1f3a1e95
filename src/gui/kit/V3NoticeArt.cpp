#include "gui/kit/V3NoticeArt.h"

#include "gui/design/QuobiImages.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace nv {

namespace {

// The band's own ground under the scene.
const QColor kBase = QColor::fromRgbF(0.114f, 0.102f, 0.063f);

QImage picture(const QString& name)
{
    return QuobiImages::image(name).value_or(QImage());
}

// A picture at a width, its aspect kept, standing on `bottom` at `x`.
void drawFigure(QPainter& p, const QImage& image, qreal x, qreal width, qreal bottom)
{
    if (image.isNull() || image.width() <= 0)
        return;
    const qreal h = width * image.height() / image.width();
    p.drawImage(QRectF(x, bottom - h, width, h), image);
}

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
    QLinearGradient shade(0, 0, 0, height());
    shade.setColorAt(0, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor::fromRgbF(0, 0, 0, float(kShade)));
    p.fillRect(rect(), shade);
    drawFigure(p, m_quobi, kSideInset, kQuobiWidth, height());
    drawFigure(p, m_owner, width() - kSideInset - kOwnerWidth, kOwnerWidth, height());
}

} // namespace nv
