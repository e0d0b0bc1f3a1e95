// The timing pieces the live scene draws with: a tween along a cubic curve,
// the damped spring that returns a dragged actor, and each idle motion's two
// poses and period. Values at a moment, so every frame is computed afresh.
#pragma once

#include "core/scene/SceneReactions.h"
#include "core/scene/SceneVocabulary.h"

#include <QEasingCurve>
#include <QPointF>

namespace nv {

namespace SceneCurves {
// A cubic timing curve through (0, 0), the two control points and (1, 1).
QEasingCurve bezier(double x1, double y1, double x2, double y2);
QEasingCurve easeIn();
QEasingCurve easeOut();
QEasingCurve easeInOut();
} // namespace SceneCurves

struct SceneTween {
    double start = 0;
    double duration = 0;
    QEasingCurve curve = QEasingCurve(QEasingCurve::Linear);

    // 0 before the start, the curve's value on the way (it may overshoot), 1 once done.
    double progress(double now) const;
    bool running(double now) const { return now < start + duration; }
};

// A spring of the given response and damping fraction, released at 1 and settling at 0.
struct SceneSpring {
    double response = 0.4;
    double damping = 0.55;
    double at(double t) const;
    double settle() const;
};

namespace SceneIdleLife {
enum class Anchor { foot, topMiddle, centre };
struct Pose {
    double period = 1;
    SceneTransform up, down;
    Anchor anchor = Anchor::centre;
};
const Pose& pose(IdleMotion idle);
// `t` seconds since the actor came in: down to up over one period, then back, eased in and out.
SceneTransform at(IdleMotion idle, double t);
// The unit point the motion turns and grows about.
QPointF anchor(IdleMotion idle, QPointF foot);
} // namespace SceneIdleLife

} // namespace nv
