// One story actor drawn in its panel: its box from its place and the
// picture's proportions, and its entrance from hidden (small, offset,
// clear) to shown, by the move's curve and duration. The moment sheet and
// the story player both draw their actors through it.
#pragma once

#include "core/scene/StoryBook.h"

#include <QSizeF>

class QPainter;

namespace nv::StoryActorPainter {

// 0 before the actor enters, 1 once it stands (the curve may overshoot on the way).
double progress(StoryMove move, double secondsSinceStart, bool reduceMotion);
// The actor's box in a panel of `panel` points.
StoryPlace::Box box(const StoryActor& actor, QSizeF panel);
void paint(QPainter& p, const StoryActor& actor, QSizeF panel, double progress, bool reduceMotion);

} // namespace nv::StoryActorPainter
