// One story actor drawn in its panel: its box from its place and the
// picture's proportions, its entrance from hidden (small, offset, clear) to
// shown, by the move's curve and duration, and its idle life while it
// stands (breathing, or floating for the float move; still under reduced
// motion). The moment sheet and the story player both draw their actors
// through it.
#pragma once

#include "core/scene/SceneVocabulary.h"
#include "core/scene/StoryBook.h"

#include <QSizeF>

class QPainter;

namespace nv::StoryActorPainter {

// 0 before the actor enters, 1 once it stands (the curve may overshoot on the way).
double progress(StoryMove move, double secondsSinceStart, bool reduceMotion);
// The actor's box in a panel of `panel` points; actors may hang over its edges.
StoryPlace::Box box(const StoryActor& actor, QSizeF panel);
// The idle loop an actor of `move` runs while it is shown.
IdleMotion idle(StoryMove move);
// `shownFor`: seconds since the actor was shown, the idle loop's clock.
void paint(QPainter& p, const StoryActor& actor, QSizeF panel, double progress, bool reduceMotion, double shownFor);

} // namespace nv::StoryActorPainter
