/*
 * Turns token curves and durations in seconds into the easing curve and milliseconds Qt animations
 * take.
 */
#include "gui/design/Animation.h"

#include <QPointF>
#include <QVariantAnimation>

#include <cmath>

namespace nv {

QEasingCurve TimingCurve::easingCurve() const
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1, 1));
    return curve;
}

int Animation::msecs() const
{
    if (!std::isfinite(duration) || duration <= 0)
        return 0;
    // Capping at one day, 86,400,000 ms, keeps the result inside an int; 0.2504 s rounds to 250.
    return int(std::lround(qMin(duration, 86400.0) * 1000));
}

void Animation::applyTo(QVariantAnimation& animation) const
{
    animation.setEasingCurve(easingCurve());
    animation.setDuration(msecs());
}

} // namespace nv
