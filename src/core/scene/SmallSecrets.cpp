/*
 * Builds the cue lists for the small secrets outside the Today scene's reactor. The peek and
 * feather taps are stateless and report their secret every time, while the sky keeps a tap count.
 * The cues carry no delays.
 */
#include "core/scene/SmallSecrets.h"

#include <numbers>

namespace nv {

namespace {

// Three sparkles straight up from the actor's head.
SceneEffect smallUpward(FXKind kind, const char* actor, double distance)
{
    SceneEffect e;
    e.kind = kind;
    e.actor = QLatin1String(actor);
    e.count = 3;
    e.distance = distance;
    e.direction = -std::numbers::pi / 2;
    e.spread = 6.3;
    e.size = 22;
    e.duration = 1.3;
    return e;
}

} // namespace

QList<SceneCue> SmallSecrets::peekTap()
{
    return {SceneCue::motionOf(QStringLiteral("peek"), ReactionMotion::ducky), SceneCue::soundOf(QuobiSfx::pop),
            SceneCue::lineOf({QStringLiteral("settings.boo"), {}}, BubbleTone::warn, 1.9),
            SceneCue::secretOf(SecretID::peekaboo)};
}

QList<SceneCue> SmallSecrets::featherTap()
{
    return {SceneCue::motionOf(QStringLiteral("feather"), ReactionMotion::spin), SceneCue::soundOf(QuobiSfx::sparkle),
            SceneCue::hapticOf(SceneHaptic::light), SceneCue::effectOf(smallUpward(FXKind::sparkles, "feather", 40)),
            SceneCue::secretOf(SecretID::shiny)};
}

const QuobiWords& SmallSecrets::peekLabel()
{
    // Static because a reference is returned; it is built on the first call and outlives every
    // caller's use.
    static const QuobiWords label{QStringLiteral("settings.a11y.peek"), {}};
    return label;
}

// Only the number of taps matters, not the time between them.
QList<SceneCue> SkyTaps::tap()
{
    ++count;
    QList<SceneCue> cues{SceneCue::motionOf(QStringLiteral("sky"), ReactionMotion::roll),
                         SceneCue::soundOf(QuobiSfx::whoosh), SceneCue::effectOf(smallUpward(FXKind::sparkle, "sky", 50))};
    if (count >= kFlyBy) {
        // Starting over means another kFlyBy taps are needed for the next fly-by, which is added
        // to the usual roll and sparkles.
        count = 0;
        cues << SceneCue::poseOf(QStringLiteral("flyby"), QStringLiteral("couple_02_flying_together"), 2.4)
             << SceneCue::soundOf(QuobiSfx::love) << SceneCue::secretOf(SecretID::glimpse);
    }
    return cues;
}

} // namespace nv
