/*
 * Turns a stored drawing function into pixels at the density needed, then colours them. paint()
 * picks the density and calls render(), which runs the function through draw() and tints the
 * result.
 */
#include "gui/kit/NVTemplateImage.h"

#include <QPainter>

#include <cmath>

namespace nv {

NVTemplateImage::NVTemplateImage(QSizeF size, Draw draw, QString description)
    : m_size(size), m_draw(std::move(draw)), m_description(std::move(description))
{
}

bool NVTemplateImage::draw(QPainter* painter) const
{
    if (!painter || !painter->isActive() || !m_draw)
        return false;
    painter->save();
    const bool drew = m_draw(*painter);
    painter->restore();
    return drew;
}

QImage NVTemplateImage::render(qreal devicePixelRatio, const QColor& tint) const
{
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1;
    QImage image(QSize(int(std::ceil(m_size.width() * dpr)), int(std::ceil(m_size.height() * dpr))),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The answer is not looked at: if nothing was drawn, the image stays fully transparent, tint
    // included.
    draw(&p);
    // Keep the shape's coverage, take the tint's colour.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(QRectF(QPointF(0, 0), m_size), tint);
    return image;
}

void NVTemplateImage::paint(QPainter& painter, const QRectF& target, const QColor& tint) const
{
    if (m_size.isEmpty() || target.isEmpty())
        return;
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    // The larger ratio wins, so neither axis is enlarged from too few pixels: a 16 by 16 shape in
    // a 32 by 16 target renders at twice the density.
    const qreal scale = std::max(target.width() / m_size.width(), target.height() / m_size.height());
    painter.drawImage(target, render(dpr * scale, tint));
}

} // namespace nv
