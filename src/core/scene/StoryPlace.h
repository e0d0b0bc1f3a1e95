// Where an actor stands in a story panel and how it enters. A place is
// written as in a style sheet ("left:6%;bottom:2%;width:76%"): fractions of
// the panel, edges that may lie outside it. A move has its fixed entrance:
// start scale and offset, timing curve and duration.
#pragma once

#include "core/scene/SceneVocabulary.h"

#include <QString>

#include <optional>

namespace nv {

// `float` is a keyword here, hence the underscore; its raw name is "float".
enum class StoryMove { pop, drop, slideL, slideR, fade, rise, float_ };

namespace StoryMoves {
QString rawValue(StoryMove move);
// Exactly the seven names, case-sensitive.
std::optional<StoryMove> from(const QString& raw);

struct Entrance {
    double startScale = 1;
    double startDx = 0; // times the panel's width
    double startDy = 0; // points, positive down
    double x1 = 0, y1 = 0, x2 = 1, y2 = 1;
    double duration = 0;
    double reducedDuration = 0;
    bool floats = false; // idles with the float loop instead of breathing
};
Entrance entrance(StoryMove move);
// The scene's entrances are the story's moves of the same names.
Entrance entrance(SceneEntrance entrance);
} // namespace StoryMoves

struct StoryPlace {
    std::optional<double> left, right, top, bottom;
    double width = 0.5;

    // Never fails: a declaration that does not read is skipped.
    static StoryPlace css(const QString& text);

    // The actor's box in a panel of `panelW` by `panelH` for a picture of `aspect` (height / width).
    struct Box {
        double x = 0, y = 0, w = 0, h = 0;
        bool operator==(const Box&) const = default;
    };
    Box box(double panelW, double panelH, double aspect) const;

    bool operator==(const StoryPlace&) const = default;
};

// One picture of a panel or a moment, where it stands and how it enters.
struct StoryActor {
    QString image;
    StoryPlace place;
    StoryMove move = StoryMove::pop;
    bool operator==(const StoryActor&) const = default;
};

} // namespace nv
