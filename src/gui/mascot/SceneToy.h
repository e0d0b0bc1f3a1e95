// What the small hidden toys of the mascot pages share (the streak page's
// sky, the peeking mascot of the sound settings, the Today streak card's
// feather): a click, Space or Return
// plays it, its frames run only while something moves and the window is
// looked at, and its picture is drawn through a scene transform.
#pragma once

#include "core/scene/QuobiSfx.h"
#include "core/scene/SceneReactions.h"
#include "core/scene/SceneReactor.h"

#include <QTimer>
#include <QWidget>

namespace nv {

class QuobiMemory;
class QuobiSoundPlayer;

class SceneToy : public QWidget {
    Q_OBJECT
public:
    explicit SceneToy(QWidget* parent = nullptr);

    bool animating() const { return m_frame.isActive(); }
    virtual void tap() = 0;

    // `name` in `frame`, moved by `transform` about `anchor` (a unit point of the frame).
    static void paintMoved(QPainter& p, const QString& name, const QRectF& frame, const SceneTransform& transform,
                           QPointF anchor);
    // Plays the cues every toy plays alike: a sound (the first touch of a
    // mascot lets music start) and a found secret. False for any other cue,
    // which the toy plays its own way.
    static bool playShared(const SceneCue& cue, QuobiSoundPlayer& sound, QuobiSoundPlace place, double volume,
                           QuobiMemory& memory, bool walletRuns);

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
    QTimer m_frame;
};

} // namespace nv
