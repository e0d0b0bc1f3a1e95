// Timing curves and animations of the design tokens: every curve is a cubic
// Bézier from (0, 0) to (1, 1), given by its two control points, and an
// animation is such a curve over a duration in seconds.
#pragma once

#include <QEasingCurve>
#include <QtGlobal>

class QVariantAnimation;

namespace nv {

struct TimingCurve {
    double x1 = 0, y1 = 0, x2 = 1, y2 = 1;

    // A Bézier-spline easing curve, also for the straight one, so it runs
    // the same way as every other token curve.
    QEasingCurve easingCurve() const;
    constexpr bool operator==(const TimingCurve&) const = default;
};

struct Animation {
    TimingCurve curve;
    double duration = 0; // seconds

    QEasingCurve easingCurve() const { return curve.easingCurve(); }
    // Whole milliseconds, never negative.
    int msecs() const;
    // Sets the curve and the duration of a Qt animation.
    void applyTo(QVariantAnimation& animation) const;
    constexpr bool operator==(const Animation&) const = default;
};

// One duration of a token table with its reduced-motion twin.
struct DurationToken {
    const char* name;
    double duration;
    double reduced;

    constexpr double forMotion(bool reduceMotion) const { return reduceMotion ? reduced : duration; }
};

// The normal duration, or its reduced-motion twin when motion is reduced.
constexpr double motionDuration(double normal, double reduced, bool reduceMotion)
{
    return reduceMotion ? reduced : normal;
}

} // namespace nv
