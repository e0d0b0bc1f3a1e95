// What the small hidden toys of the mascot pages share (the streak page's
// sky, the peeking mascot of the sound settings, the Today streak card's
// feather): a click, Space or Return plays it, a screen reader offers it as
// a button, the kit's ring shows its keyboard focus, its frames run only
// while something moves and the window is looked at, and its picture is
// drawn through a scene transform.
#pragma once

#include "core/scene/QuobiSfx.h"
#include "core/scene/SceneReactions.h"
#include "core/scene/SceneReactor.h"
#include "gui/kit/NVAccessible.h"

#include <QWidget>

namespace nv {

class QuobiMemory;
class QuobiSoundPlayer;
class SceneFrames;

class SceneToy : public QWidget, public NVAccessibleSource {
    Q_OBJECT
public:
    // `ringRadius` rounds the focus ring's corners.
    explicit SceneToy(QWidget* parent = nullptr, qreal ringRadius = 12);

    bool animating() const;
    virtual void tap() = 0;

    QAccessible::Role accessibleRole() const override { return QAccessible::Button; }
    bool accessiblePressable() const override { return true; }
    void accessiblePress() override { tap(); }
    bool accessibleLeaf() const override { return true; }

    // `name` in `frame`, moved by `transform` about `anchor` (a unit point of the frame).
    static void paintMoved(QPainter& p, const QString& name, const QRectF& frame, const SceneTransform& transform,
                           QPointF anchor);
    // Plays the cues every toy plays alike: a sound and a found secret. A
    // toy that `touches` the mascot marks the player touched at its first
    // sound, which lets mood music start. False for any other cue, which the
    // toy plays its own way.
    static bool playShared(const SceneCue& cue, QuobiSoundPlayer& sound, QuobiSoundPlace place, double volume,
                           QuobiMemory& memory, bool walletRuns, bool touches = true);

Q_SIGNALS:
    // A frame was asked for: what draws beyond the toy's own square redraws too.
    void framed();

protected:
    // Whether the toy has something moving now; the frames follow it.
    virtual bool moving() const = 0;
    void follow();

    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    SceneFrames* m_frames;
};

} // namespace nv
