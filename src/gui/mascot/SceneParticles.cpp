/*
 * Paints mascot pictures and a stage's particles with the caller's painter. drawCover() and
 * paint() work out a rectangle and hand it to drawPicture(), which takes a copy from ScenePictures
 * sized by the painter's scale. Painter state changed on the way is put back before returning.
 */
#include "gui/mascot/SceneParticles.h"

#include "gui/mascot/ScenePictures.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace nv {

QSize SceneParticles::drawnPixels(const QSizeF& frame, double scale)
{
    // Rounding can give 0: a side of 0.2 at scale 2 becomes 0 and is raised to 1, because the
    // picture cache gives nothing for an empty size.
    return (frame * scale).toSize().expandedTo(QSize(1, 1)).boundedTo(QSize(2048, 2048));
}

void SceneParticles::drawPicture(QPainter& p, const QString& name, const QRectF& frame)
{
    const auto pm = ScenePictures::pixmap(name, drawnPixels(frame.size(), p.transform().m11() * p.device()->devicePixelRatioF()));
    if (!pm)
        return;
    // The kept copy can be a step larger than the frame.
    const bool smooth = p.testRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(frame, *pm, QRectF(pm->rect()));
    p.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

void SceneParticles::drawCover(QPainter& p, const QString& name, const QRectF& frame, double zoom)
{
    const double aspect = ScenePictures::aspect(name);
    // A 200 by 100 frame and a square picture give w = max(200, 100) = 200 and h = 200, so 50 is
    // cut off above and below.
    const double w = std::max(frame.width(), frame.height() / aspect) * zoom;
    const double h = w * aspect;
    p.save();
    p.setClipRect(frame, Qt::IntersectClip);
    drawPicture(p, name, QRectF(frame.center().x() - w / 2, frame.center().y() - h / 2, w, h));
    p.restore();
}

void SceneParticles::paint(QPainter& p, const SceneStage& stage, double k)
{
    const double now = stage.now();
    for (const SceneStage::LiveParticle& lp : stage.particles()) {
        const auto f = lp.particle.frame(now - lp.start);
        if (!f)
            continue;
        const double s = lp.particle.size;
        p.save();
        p.scale(k, k);
        p.translate(lp.origin.x() + f->dx, lp.origin.y() + f->dy);
        p.rotate(f->rotation);
        p.scale(f->sx, f->sy);
        p.setOpacity(std::clamp(f->opacity, 0.0, 1.0));
        // Centred on the origin, so the rotation and squash set above act about the particle's
        // middle.
        drawPicture(p, lp.particle.image, QRectF(-s / 2, -s / 2, s, s));
        p.restore();
    }
}

} // namespace nv
