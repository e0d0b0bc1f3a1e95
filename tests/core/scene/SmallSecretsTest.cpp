/*
 * Checks the fixed cue lists of the toys outside the main scene and the tap counter behind the
 * sky. The secret comes last in each list that has one.
 */
#include "core/scene/SmallSecrets.h"

#include <gtest/gtest.h>

using namespace nv;

TEST(SmallSecretsTest, CueLists)
{
    const QList<SceneCue> peek = SmallSecrets::peekTap();
    ASSERT_EQ(peek.size(), 4);
    EXPECT_EQ(peek[0], SceneCue::motionOf(QStringLiteral("peek"), ReactionMotion::ducky));
    EXPECT_EQ(peek[2], SceneCue::lineOf({QStringLiteral("settings.boo"), {}}, BubbleTone::warn, 1.9));
    EXPECT_EQ(peek[3], SceneCue::secretOf(SecretID::peekaboo));

    const QList<SceneCue> feather = SmallSecrets::featherTap();
    ASSERT_EQ(feather.size(), 5);
    EXPECT_EQ(feather[3].effect.kind, FXKind::sparkles);
    // This effect names no target of its own, so whoever plays the cues has to decide where it
    // appears.
    EXPECT_FALSE(feather[3].effect.at);
    EXPECT_EQ(feather[4], SceneCue::secretOf(SecretID::shiny));
    EXPECT_EQ(SmallSecrets::peekLabel().key, QStringLiteral("settings.a11y.peek"));
}

TEST(SmallSecretsTest, EverySeventhSkyTapBringsTheCouple)
{
    SkyTaps sky;
    // Taps 7 and 14 add three cues to the usual three and set the count back to 0, so after 15
    // taps it stands at 1.
    for (int tap = 1; tap <= 15; ++tap) {
        const QList<SceneCue> cues = sky.tap();
        const bool flyBy = tap % 7 == 0;
        ASSERT_EQ(cues.size(), flyBy ? 6 : 3) << tap;
        EXPECT_EQ(cues[0], SceneCue::motionOf(QStringLiteral("sky"), ReactionMotion::roll));
        if (flyBy) {
            EXPECT_EQ(cues[3], SceneCue::poseOf(QStringLiteral("flyby"), QStringLiteral("couple_02_flying_together"), 2.4));
            EXPECT_EQ(cues[5], SceneCue::secretOf(SecretID::glimpse));
            EXPECT_EQ(sky.count, 0);
        }
    }
    EXPECT_EQ(sky.count, 1);
}
