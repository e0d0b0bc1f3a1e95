/*
 * Evaluates reaction motions and particle flights as pure functions of elapsed time. A motion's
 * time is eased into a progress value, which is looked up among the keyframes in table and blended
 * between the two neighbours. Particles use the same easing curve but follow a fixed two-phase
 * formula in place of keyframes.
 */
#include "core/scene/SceneReactions.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace nv {

namespace {

using Frames = QList<std::pair<double, SceneTransform>>;

SceneTransform t(double dx, double dy, double sx = 1, double sy = 1, double rotation = 0, double turn = 0)
{
    return {dx, dy, sx, sy, rotation, turn, 1};
}
// The angle comes first here, while t takes it fifth, after the scales.
SceneTransform rot(double degrees, double dx = 0)
{
    return t(dx, 0, 1, 1, degrees);
}
SceneTransform scale(double sx, double sy, double degrees = 0)
{
    return t(0, 0, sx, sy, degrees);
}
// The rest pose. Motions start from it and return to it or to a whole turn that looks the same, so
// an actor does not jump when its motion ends.
const SceneTransform I;

// The ease-out every motion and particle shares.
double easeOut(double x)
{
    if (x <= 0)
        return 0;
    // Capping x at 1 keeps the base from going negative, where a fractional power gives NaN. Half
    // the time gives about 0.78 of the progress.
    return 1 - std::pow(1 - std::min(x, 1.0), 2.2);
}

double mix(double a, double b, double o)
{
    return a + (b - a) * o;
}

SceneTransform mix(const SceneTransform& a, const SceneTransform& b, double o)
{
    return {mix(a.dx, b.dx, o),           mix(a.dy, b.dy, o),     mix(a.sx, b.sx, o),          mix(a.sy, b.sy, o),
            mix(a.rotation, b.rotation, o), mix(a.turn, b.turn, o), mix(a.opacity, b.opacity, o)};
}

// Every ReactionMotion needs a row, because keyframes dereferences the lookup unchecked. Frame
// times must ascend, and two equal neighbouring poses make a hold, as in duck from 0.18 to 0.7.
const QHash<ReactionMotion, ReactionKeyframes>& table()
{
    using M = ReactionMotion;
    static const QHash<M, ReactionKeyframes> frames{
        {M::press, {0.22, Frames{{0, I}, {0.5, scale(1.06, 0.93)}, {1, I}}}},
        {M::squash, {0.56, Frames{{0, I}, {0.2, scale(1.12, 0.86)}, {0.5, t(0, -16, 0.94, 1.08)},
                                  {0.8, scale(1.03, 0.97)}, {1, I}}}},
        {M::flinch, {0.52, Frames{{0, I}, {0.15, t(-7, 4, 0.96, 0.96, -4)}, {0.35, rot(3, 6)}, {0.55, rot(-2, -4)},
                                  {0.75, t(2, 0)}, {1, I}}}},
        {M::shake, {0.42, Frames{{0, I}, {0.2, t(-6, 0)}, {0.4, t(6, 0)}, {0.6, t(-4, 0)}, {0.8, t(3, 0)}, {1, I}}}},
        {M::rattle, {0.62, Frames{{0, I}, {0.12, rot(-3)}, {0.25, rot(3)}, {0.38, rot(-2.5)}, {0.5, rot(2)},
                                  {0.7, rot(-1)}, {1, I}}}},
        {M::nuzzle, {1.4, Frames{{0, I}, {0.3, scale(1.03, 0.98, 5)}, {0.65, scale(1.02, 0.99, -3)}, {1, I}}}},
        {M::lean, {1.1, Frames{{0, I}, {0.4, rot(4, 10)}, {0.7, rot(4, 10)}, {1, I}}}},
        {M::swing, {0.8, Frames{{0, I}, {0.25, rot(-6, -8)}, {0.55, rot(9, 14)}, {0.8, rot(-2)}, {1, I}}}},
        {M::duck, {1.9, Frames{{0, I}, {0.18, t(0, 90)}, {0.7, t(0, 90)}, {0.88, t(0, -6)}, {1, I}}}},
        {M::wiggle, {0.45, Frames{{0, I}, {0.3, scale(1.12, 1.12, -12)}, {0.6, scale(1.08, 1.08, 10)}, {1, I}}}},
        {M::rustle, {0.7, Frames{{0, I}, {0.2, scale(1.03, 1.03, -3)}, {0.45, rot(3)}, {0.7, rot(-2)}, {1, I}}}},
        {M::spin, {0.9, Frames{{0, I}, {0.6, t(0, 0, 1.18, 1.18, 0, 360)}, {1, t(0, 0, 1, 1, 0, 720)}}}},
        {M::roll, {0.9, Frames{{0, I}, {0.25, t(0, -14, 1, 1, -30)}, {0.75, t(0, -10, 1, 1, 330)}, {1, rot(360)}}}},
        {M::hop, {0.38, Frames{{0, I}, {0.4, t(0, -10, 1.08, 1.08)}, {1, I}}}},
        {M::peek, {1.8, Frames{{0, I}, {0.35, rot(3, 22)}, {0.65, rot(3, 22)}, {1, I}}}},
        {M::ducky, {1.3, Frames{{0, I}, {0.25, t(0, 70)}, {0.55, t(0, 70)}, {0.8, t(0, -10)}, {1, I}}}},
        {M::loop, {1.9, Frames{{0, I}, {0.25, t(40, -110, 1, 1, -20)}, {0.5, t(190, -150, 1, 1, 15)},
                                {0.7, t(230, -30, 1, 1, 40)}, {0.88, t(90, 30, 1, 1, -10)}, {1, I}}}},
    };
    return frames;
}

} // namespace

const ReactionKeyframes& ReactionMotions::keyframes(ReactionMotion motion)
{
    return *table().find(motion);
}

SceneTransform ReactionMotions::transform(ReactionMotion motion, double t, bool reduceMotion)
{
    // The dim is the same for every motion: opacity falls from 1 to 0.6 at 0.15 seconds and is
    // back at 1 by 0.3.
    if (reduceMotion) {
        const double x = t / 0.3;
        SceneTransform out;
        if (x > 0)
            out.opacity = 1 - 0.4 * (1 - std::abs(2 * std::min(x, 1.0) - 1));
        return out;
    }
    const ReactionKeyframes& k = keyframes(motion);
    // Frame times are compared with eased progress, not raw time, so early frames pass quickly:
    // the 0.5 frame of squash is reached after about 0.15 of its 0.56 seconds.
    const double p = k.duration > 0 ? easeOut(t / k.duration) : 1;
    // Finds the first frame at or after p. For shake at p = 0.3 that is the one at 0.4, halfway
    // from -6 to 6, so dx is 0.
    for (qsizetype i = 0; i < k.frames.size(); ++i) {
        const auto& [time, value] = k.frames[i];
        if (time < p)
            continue;
        if (i == 0)
            return value;
        const auto& [before, from] = k.frames[i - 1];
        const double o = time == before ? 1 : (p - before) / (time - before);
        return mix(from, value, o);
    }
    return k.frames.isEmpty() ? SceneTransform{} : k.frames.last().second;
}

std::optional<SceneTransform> FXParticle::frame(double t) const
{
    const double u = t - delay;
    // The negated test also turns away a NaN duration, before the division below.
    if (u < 0 || u > duration || !(duration > 0))
        return std::nullopt;
    const double p = 1 - std::pow(1 - u / duration, 2.2);
    SceneTransform out;
    // The particle pops in over the first quarter of the progress, about 12% of its time. Both
    // branches give 0.35 of the way, scale 1.1, 0.4 of the rotation and full opacity at p = 0.25;
    // changing one alone makes the particle jump there.
    if (p < 0.25) {
        const double q = 4 * p;
        out.dx = 0.35 * q * dx;
        out.dy = 0.35 * q * dy;
        out.sx = out.sy = 0.3 + 0.8 * q;
        out.rotation = 0.4 * q * rotation;
        out.opacity = q;
    } else {
        // Over the rest it covers the remaining distance while shrinking to 0.85 and fading out.
        const double g = (p - 0.25) / 0.75;
        out.dx = (0.35 + 0.65 * g) * dx;
        out.dy = (0.35 + 0.65 * g) * dy;
        out.sx = out.sy = 1.1 - 0.25 * g;
        out.rotation = (0.4 + 0.6 * g) * rotation;
        out.opacity = 1 - g;
    }
    return out;
}

} // namespace nv
