/*
 * Gives a toy its input, frame loop and drawing helper, and leaves to the subclass what a tap does
 * and when something is moving. Mouse release and keys both end in tap(), while the frame loop
 * asks moving() and reports through framed().
 */
#include "gui/mascot/SceneToy.h"

#include "core/scene/QuobiMemory.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/mascot/QuobiSoundPlayer.h"
#include "gui/mascot/SceneFrames.h"
#include "gui/mascot/SceneLayers.h"
#include "gui/mascot/SceneParticles.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace nv {

SceneToy::SceneToy(QWidget* parent, qreal ringRadius) : QWidget(parent)
{
    NVAccessible::install();
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    new NVFocusRing(this, {std::nullopt, 2, ringRadius});
    m_frames = new SceneFrames(this, [this] { return moving(); }, [this] { Q_EMIT framed(); });
}

bool SceneToy::animating() const
{
    return m_frames->running();
}

void SceneToy::follow()
{
    m_frames->follow();
}

// The painter is moved to the frame's corner first, so the transform and its anchor work in the
// frame's own coordinates and the picture is drawn at (0, 0). Opacity multiplies with the
// painter's: 0.5 on 0.5 gives 0.25.
void SceneToy::paintMoved(QPainter& p, const QString& name, const QRectF& frame, const SceneTransform& transform,
                          QPointF anchor)
{
    p.save();
    QTransform move;
    SceneLayers::apply(move, transform, anchor, frame.size());
    p.translate(frame.topLeft());
    p.setTransform(move, true);
    p.setOpacity(p.opacity() * std::clamp(transform.opacity, 0.0, 1.0));
    SceneParticles::drawPicture(p, name, QRectF(QPointF(0, 0), frame.size()));
    p.restore();
}

bool SceneToy::playShared(const SceneCue& cue, QuobiSoundPlayer& sound, QuobiSoundPlace place, double volume,
                          QuobiMemory& memory, bool walletRuns, bool touches)
{
    switch (cue.kind) {
    case SceneCue::Kind::sound:
        // Marked before play(), so the player already counts as touched when this sound reaches
        // it.
        if (touches && !sound.touched())
            sound.setTouched();
        sound.play(cue.sound, place, volume);
        return true;
    case SceneCue::Kind::secret:
        memory.find(cue.secret, walletRuns);
        return true;
    default:
        return false;
    }
}

void SceneToy::mouseReleaseEvent(QMouseEvent* event)
{
    // Letting go outside the toy does nothing, so a press can be called off by dragging away.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tap();
}

void SceneToy::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        tap();
        return;
    }
    // Other keys go to the base class, which lets them travel on to the parent.
    QWidget::keyPressEvent(event);
}

} // namespace nv
