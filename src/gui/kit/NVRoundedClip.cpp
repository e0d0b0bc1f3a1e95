/*
 * Takes the source widget as a pixmap, multiplies its alpha by that of a filled rounded shape, and
 * paints the result at the offset the pixmap came with.
 */
#include "gui/kit/NVRoundedClip.h"

#include "gui/kit/NVShapes.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace nv {

NVRoundedClip::NVRoundedClip(qreal radius, QObject* parent) : QGraphicsEffect(parent), m_radius(radius) {}

void NVRoundedClip::draw(QPainter* painter)
{
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    if (source.isNull())
        return;
    const qreal dpr = source.devicePixelRatio();
    QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        // Keep what lies inside the shape; the edge's partly covered pixels keep part of their alpha.
        QPainter cut(&image);
        cut.setRenderHint(QPainter::Antialiasing);
        cut.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        const QRectF bounds = sourceBoundingRect(Qt::LogicalCoordinates).translated(-offset);
        // Bounds and radius grow by the same ratio: at 2, a radius of 12 becomes 24.
        const QPainterPath shape =
            NVShapes::continuousRect(QRectF(bounds.topLeft() * dpr, bounds.size() * dpr), m_radius * dpr);
        // The mask covers the corners too, as transparent pixels. Filling the path straight onto
        // the image would touch only the pixels under the path and leave the corners standing.
        QImage keep(image.size(), QImage::Format_ARGB32_Premultiplied);
        keep.fill(Qt::transparent);
        QPainter mask(&keep);
        mask.setRenderHint(QPainter::Antialiasing);
        mask.fillPath(shape, Qt::black);
        mask.end();
        cut.drawImage(0, 0, keep);
    }
    image.setDevicePixelRatio(dpr);
    painter->drawImage(offset, image);
}

} // namespace nv
