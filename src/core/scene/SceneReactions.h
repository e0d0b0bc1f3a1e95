// How an actor of the Today scene moves when it reacts to a touch, and how a
// thrown particle flies: the keyframed reaction motions, the momentary
// transform they give, the particle burst a reaction asks for and one live
// particle's flight. Everything is evaluated at a moment, so the stage can
// draw any frame without keeping animation state.
#pragma once

#include "core/scene/SceneVocabulary.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace nv {

struct SceneTransform {
    double dx = 0;
    double dy = 0;
    double sx = 1;
    double sy = 1;
    double rotation = 0; // degrees, clockwise on screen
    double turn = 0;     // a second angle, about the vertical axis; only the spin uses it
    double opacity = 1;

    static SceneTransform identity() { return {}; }
    bool operator==(const SceneTransform&) const = default;
};

enum class ReactionMotion {
    press, squash, flinch, shake, rattle, nuzzle, lean, swing, duck, wiggle, rustle, spin, roll, hop, peek, ducky, loop
};
NV_SCENE_NAMES(ReactionMotion, "press", "squash", "flinch", "shake", "rattle", "nuzzle", "lean", "swing", "duck",
               "wiggle", "rustle", "spin", "roll", "hop", "peek", "ducky", "loop");

enum class FXKind {
    heart, heart2, broken, note, notes, sparkle, sparkles, sweat, tear, zzz, anger, confetti, firework, dust, arcs, star
};
NV_SCENE_NAMES(FXKind, "heart", "heart2", "broken", "note", "notes", "sparkle", "sparkles", "sweat", "tear", "zzz",
               "anger", "confetti", "firework", "dust", "arcs", "star");

enum class SceneHaptic { light, medium, heavy };
NV_SCENE_NAMES(SceneHaptic, "light", "medium", "heavy");

struct ReactionKeyframes {
    double duration = 0;
    // Times run from 0 to 1 as fractions of the duration.
    QList<std::pair<double, SceneTransform>> frames;
};

namespace ReactionMotions {
const ReactionKeyframes& keyframes(ReactionMotion motion);
// `t` in seconds since the motion started. Under reduced motion only a short
// dim stands in for the movement.
SceneTransform transform(ReactionMotion motion, double t, bool reduceMotion);
} // namespace ReactionMotions

// A request to throw particles from an actor or a point of the stage.
struct SceneEffect {
    FXKind kind = FXKind::sparkle;
    std::optional<QString> actor;
    // Start point within the actor's picture, as fractions; without it the actor's head.
    std::optional<QList<double>> at;
    // Start point on the stage when there is no actor.
    std::optional<QList<double>> point;
    int count = 1;
    double distance = 0;
    double direction = 0; // radians on screen axes; -pi/2 is straight up
    double spread = 1.4;
    double size = 34;
    double duration = 1.3;

    bool operator==(const SceneEffect&) const = default;
};

struct FXParticle {
    QString image;
    double delay = 0;
    double duration = 0;
    double dx = 0;
    double dy = 0;
    double rotation = 0; // final, degrees
    double size = 0;

    // `t` in seconds since the burst; nothing while it is not visible.
    std::optional<SceneTransform> frame(double t) const;
    bool operator==(const FXParticle&) const = default;
};

} // namespace nv
