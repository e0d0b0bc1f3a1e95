/*
 * Computes motion as a function of time, without stepping any state. Tweens and idle motions run a
 * linear fraction through an easing curve, springs defer to V3Spring, and the idle table supplies
 * the two poses that at() blends and the anchor they turn about.
 */
#include "gui/mascot/SceneMotion.h"

#include "gui/kit/V3Spring.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace nv {

QEasingCurve SceneCurves::bezier(double x1, double y1, double x2, double y2)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // The segment starts at (0, 0) by itself; a QEasingCurve spline has to end at (1, 1).
    curve.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1, 1));
    return curve;
}

QEasingCurve SceneCurves::easeIn()
{
    return bezier(0.42, 0, 1, 1);
}
QEasingCurve SceneCurves::easeOut()
{
    return bezier(0, 0, 0.58, 1);
}
QEasingCurve SceneCurves::easeInOut()
{
    return bezier(0.42, 0, 0.58, 1);
}

double SceneTween::progress(double now) const
{
    // Without a duration the tween jumps to 1 at its start, which also avoids a division by zero.
    // Otherwise a start of 2 and a duration of 0.5 put the moment 2.25 halfway along the curve.
    if (duration <= 0)
        return now >= start ? 1 : 0;
    const double x = (now - start) / duration;
    if (x <= 0)
        return 0;
    if (x >= 1)
        return 1;
    return curve.valueForProgress(x);
}

double SceneSpring::at(double t) const
{
    // Released at 1 and settling at 0: the entrance spring run backwards.
    return 1 - V3Spring{response, damping}.at(t);
}

double SceneSpring::settle() const
{
    return V3Spring{response, damping}.settle();
}

namespace {

SceneTransform scaled(double sx, double sy)
{
    SceneTransform t;
    t.sx = sx;
    t.sy = sy;
    return t;
}
SceneTransform moved(double dx, double dy, double rotation = 0)
{
    SceneTransform t;
    t.dx = dx;
    t.dy = dy;
    t.rotation = rotation;
    return t;
}

} // namespace

const SceneIdleLife::Pose& SceneIdleLife::pose(IdleMotion idle)
{
    using I = IdleMotion;
    using A = Anchor;
    // Each entry lists the period, the up pose, the down pose and the anchor. The lookup below has
    // no fallback, so every IdleMotion passed in needs an entry here. The table is constant after
    // its first use, which keeps returned references valid.
    static const QHash<I, Pose> poses{
        {I::breath, {1.7, scaled(1.012, 1.03), {}, A::foot}},
        {I::breath2, {1.95, scaled(1.012, 1.03), {}, A::foot}},
        {I::sleep, {2.4, scaled(1.0084, 1.021), {}, A::foot}},
        {I::shiver, {0.08, moved(1.3, 0), moved(-1.3, 0), A::centre}},
        {I::lurk, {2.75, moved(6, 0, 1.6), {}, A::foot}},
        {I::run, {0.25, moved(0, -7, 1), moved(0, 0, -1), A::foot}},
        {I::flap, {0.19, moved(0, -9), {}, A::centre}},
        {I::swing, {2.3, moved(0, 0, 1.4), moved(0, 0, -1.4), A::topMiddle}},
        {I::float_, {1.4, moved(0, -8, 3), moved(0, 0, -3), A::centre}},
        {I::float2, {1.65, moved(0, -8, 3), moved(0, 0, -3), A::centre}},
        {I::sway, {2.5, moved(0, 0, 1.2), moved(0, 0, -1.2), A::foot}},
        {I::none, {1.0, {}, {}, A::centre}},
    };
    return *poses.find(idle);
}

SceneTransform SceneIdleLife::at(IdleMotion idle, double t)
{
    const Pose& p = pose(idle);
    if (idle == IdleMotion::none || t <= 0)
        return p.down;
    // A full cycle is two periods, the second one mirrored. For run, with a period of 0.25, t =
    // 0.375 gives phase 1.5 and u = 0.5, so dy is -3.5 and the rotation 0.
    const double phase = std::fmod(t, 2 * p.period) / p.period;
    static const QEasingCurve curve = SceneCurves::easeInOut();
    const double u = curve.valueForProgress(phase <= 1 ? phase : 2 - phase);
    const auto mix = [u](double a, double b) { return a + (b - a) * u; };
    // Only offset, scale and rotation are blended; the other fields keep their defaults.
    SceneTransform out;
    out.dx = mix(p.down.dx, p.up.dx);
    out.dy = mix(p.down.dy, p.up.dy);
    out.sx = mix(p.down.sx, p.up.sx);
    out.sy = mix(p.down.sy, p.up.sy);
    out.rotation = mix(p.down.rotation, p.up.rotation);
    return out;
}

// The caller's foot point is used just for motions anchored at the foot; the others have fixed
// unit points.
QPointF SceneIdleLife::anchor(IdleMotion idle, QPointF foot)
{
    switch (pose(idle).anchor) {
    case Anchor::foot: return foot;
    case Anchor::topMiddle: return {0.5, 0};
    case Anchor::centre: break;
    }
    return {0.5, 0.5};
}

} // namespace nv
