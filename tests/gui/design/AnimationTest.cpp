/*
 * Checks the timing tokens of both token sets: the curves, the durations with their values for
 * reduced motion, and the entrances built from the two. The tables are walked from end to end, so
 * a token added to one is held to the same rules without a new test, while some named tokens are
 * pinned to exact numbers. Durations are written in seconds and come out of msecs() as
 * milliseconds.
 */
#include "gui/design/NVMetrics.h"
#include "gui/design/QuobiTokens.h"

#include <QVariantAnimation>

#include <QPointF>

#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(AnimationTest, CurvesAreCubicBeziersThatLandOnTheTarget)
{
    auto expectCurve = [](const Token<TimingCurve>& token) {
        const QEasingCurve curve = token.value.easingCurve();
        EXPECT_EQ(curve.type(), QEasingCurve::BezierSpline) << token.name;
        EXPECT_NEAR(curve.valueForProgress(0), 0, 1e-6) << token.name;
        EXPECT_NEAR(curve.valueForProgress(1), 1, 1e-6) << token.name;
        // Qt lists a curve without its start, so one cubic segment gives three points: the two
        // control points and the end. Any other count means that the curve was put together from
        // more or fewer segments.
        const QList<QPointF> points = curve.toCubicSpline();
        ASSERT_EQ(points.size(), 3) << token.name;
        EXPECT_EQ(points[0], QPointF(token.value.x1, token.value.y1)) << token.name;
        EXPECT_EQ(points[1], QPointF(token.value.x2, token.value.y2)) << token.name;
    };
    for (const auto& token : NV::Easing::all)
        expectCurve(token);
    for (const auto& token : QuobiTokens::Easing::all)
        expectCurve(token);

    // The straight curve is a Bézier too, and runs straight.
    const QEasingCurve linear = NV::Easing::linear(2).easingCurve();
    EXPECT_EQ(linear.type(), QEasingCurve::BezierSpline);
    EXPECT_NEAR(linear.valueForProgress(0.5), 0.5, 1e-3);
    // The overshooting mascot curves pass their target before they settle.
    const QEasingCurve pop = QuobiTokens::Easing::pop(0.65).easingCurve();
    double peak = 0;
    // The curve is sampled at 101 points from 0 to 1. A curve that only climbs to its target peaks
    // at 1, so a higher peak proves the overshoot.
    for (int i = 0; i <= 100; ++i)
        peak = qMax(peak, pop.valueForProgress(i / 100.0));
    EXPECT_GT(peak, 1.0);
    // The extra parentheses keep the commas inside the braces from being taken as separate macro
    // arguments.
    EXPECT_EQ(NV::Easing::settle(0.42), (Animation{{0.16, 1, 0.3, 1}, 0.42}));
}

TEST(AnimationTest, EveryDurationHasItsReducedTwin)
{
    EXPECT_EQ(NV::ReducedDuration::press, 0);
    EXPECT_EQ(NV::ReducedDuration::settle, 0.15);
    EXPECT_EQ(NV::ReducedDuration::toast, NV::Duration::toast);
    EXPECT_EQ(NV::ReducedDuration::doorArm, 10);
    EXPECT_EQ(NV::ReducedDuration::doorArmAssistive, 20);
    EXPECT_EQ(QuobiTokens::ReducedDuration::kenburns, 0);
    EXPECT_EQ(QuobiTokens::Duration::kenburns, 9);
    EXPECT_EQ(QuobiTokens::ReducedDuration::fade, 0.15);
    // The tables are viewed as spans so that arrays of different lengths can go through one loop.
    for (const auto& table : {std::span<const DurationToken>(NV::durations),
                              std::span<const DurationToken>(QuobiTokens::durations)}) {
        for (const DurationToken& d : table) {
            EXPECT_LE(d.reduced, d.duration) << d.name;
            // Three outcomes are allowed: gone, cut to 0.15, or left as it is. The 9 seconds of
            // kenburns become 0, and toast keeps its full time.
            EXPECT_TRUE(d.reduced == 0 || d.reduced == 0.15 || d.reduced == d.duration) << d.name;
            EXPECT_EQ(d.forMotion(true), d.reduced);
            EXPECT_EQ(d.forMotion(false), d.duration);
        }
    }
}

TEST(AnimationTest, EntrancesShortenOrVanishUnderReducedMotion)
{
    EXPECT_EQ(QuobiTokens::Motion::pop.animation(true).msecs(), 0);
    EXPECT_EQ(QuobiTokens::Motion::pop.animation(false).msecs(), 650);
    EXPECT_EQ(QuobiTokens::Motion::fade.animation(true).msecs(), 150);
    EXPECT_EQ(QuobiTokens::Motion::fade.animation(false).msecs(), 500);
    for (const auto& [name, entrance] : QuobiTokens::Motion::all)
        EXPECT_EQ(entrance.fromOpacity, 0) << name;
    // Entrances share their durations and curves with the named tokens.
    EXPECT_EQ(QuobiTokens::Motion::drop.duration, QuobiTokens::Duration::drop);
    // Only the curve is compared, so the duration of 1 passed here has no bearing on the result.
    EXPECT_EQ(QuobiTokens::Motion::drop.curve, QuobiTokens::Easing::bounce(1).curve);
    EXPECT_EQ(QuobiTokens::Motion::slideL.curve, QuobiTokens::Easing::slide(1).curve);
    EXPECT_EQ(QuobiTokens::Motion::fade.curve, QuobiTokens::Easing::ease(1).curve);

    QVariantAnimation animation;
    NV::Easing::standard(NV::Duration::sheet).applyTo(animation);
    EXPECT_EQ(animation.duration(), 360);
    EXPECT_EQ(animation.easingCurve().type(), QEasingCurve::BezierSpline);
    EXPECT_EQ((Animation{{}, -1}).msecs(), 0);
    // NaN compares false with everything, so a plain test for less than zero would let it through;
    // it must give 0 as a negative duration does.
    EXPECT_EQ((Animation{{}, std::numeric_limits<double>::quiet_NaN()}).msecs(), 0);
}

} // namespace
} // namespace nv
