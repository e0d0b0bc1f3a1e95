/*
 * Turns a story actor's move and the time since its start into a picture on a panel. The caller
 * gets a progress value from progress() and hands it to paint(), which derives opacity, size and
 * offset from it and adds the idle loop. Nothing is kept between calls, so each frame stands
 * alone.
 */
#include "gui/mascot/StoryActorPainter.h"

#include "gui/mascot/SceneMotion.h"
#include "gui/mascot/ScenePictures.h"
#include "gui/mascot/SceneToy.h"

#include <QPainter>

#include <algorithm>

namespace nv {

double StoryActorPainter::progress(StoryMove move, double since, bool reduceMotion)
{
    if (since < 0)
        return 0;
    const StoryMoves::Entrance e = StoryMoves::entrance(move);
    const double duration = reduceMotion ? e.reducedDuration : e.duration;
    // Also keeps a move without duration from dividing by zero below.
    if (duration <= 0 || since >= duration)
        return 1;
    return SceneCurves::bezier(e.x1, e.y1, e.x2, e.y2).valueForProgress(since / duration);
}

StoryPlace::Box StoryActorPainter::box(const StoryActor& actor, QSizeF panel)
{
    return actor.place.box(panel.width(), panel.height(), ScenePictures::aspect(actor.image));
}

IdleMotion StoryActorPainter::idle(StoryMove move)
{
    return StoryMoves::entrance(move).floats ? IdleMotion::float_ : IdleMotion::breath;
}

void StoryActorPainter::paint(QPainter& p, const StoryActor& actor, QSizeF panel, double progress, bool reduceMotion,
                              double shownFor)
{
    if (progress <= 0)
        return;
    const StoryPlace::Box b = box(actor, panel);
    const StoryMoves::Entrance e = StoryMoves::entrance(actor.move);
    const double hidden = 1 - progress;
    // From a start scale of 0.6, progress 0.5 gives 0.8. Under reduced motion size and place are
    // final at once and only the opacity changes.
    const double scale = reduceMotion ? 1 : e.startScale + (1 - e.startScale) * progress;
    // startDx is a share of the panel's width, whereas startDy is used as points.
    const double dx = reduceMotion ? 0 : e.startDx * panel.width() * hidden;
    const double dy = reduceMotion ? 0 : e.startDy * hidden;
    p.save();
    // Progress may pass 1 on the curve; the scale and offset follow it, but an opacity cannot.
    p.setOpacity(std::clamp(progress, 0.0, 1.0));
    // Scaled about the bottom centre, as the actor grows from where it stands.
    const QPointF foot(b.x + dx + b.w / 2, b.y + dy + b.h);
    p.translate(foot);
    p.scale(scale, scale);
    p.translate(-foot);
    // The idle life inside the entrance: it moves the picture, the entrance moves both.
    const IdleMotion loop = idle(actor.move);
    const SceneTransform life = reduceMotion ? SceneTransform::identity() : SceneIdleLife::at(loop, shownFor);
    SceneToy::paintMoved(p, actor.image, QRectF(b.x + dx, b.y + dy, b.w, b.h), life,
                         SceneIdleLife::anchor(loop, QPointF(0.5, 1.0)));
    p.restore();
}

} // namespace nv
