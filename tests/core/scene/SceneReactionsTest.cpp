/*
 * Samples the scene's motions and particles at chosen times and compares the transforms with
 * values worked out by hand. Time is eased once over the whole duration, and the eased progress
 * then picks the pair of keyframes to blend. The last test checks the text forms of the enums,
 * which must match the words in scene data exactly.
 */
#include "core/scene/SceneReactions.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace nv;

TEST(SceneReactionsTest, MotionsFollowTheirKeyframesWithTheEaseOut)
{
    using M = ReactionMotion;
    // At the start, at 0.56 s and long after it, the actor rests as if no motion ran.
    EXPECT_EQ(ReactionMotions::transform(M::squash, 0, false), SceneTransform::identity());
    EXPECT_EQ(ReactionMotions::transform(M::squash, 0.56, false), SceneTransform::identity());
    EXPECT_EQ(ReactionMotions::transform(M::squash, 9, false), SceneTransform::identity());
    // shake at 0.21 s: halfway in time, p = 1 - 0.5^2.2, between the keyframes at 0.6 and 0.8.
    const double p = 1 - std::pow(0.5, 2.2);
    // How far p lies between the two keyframes: p is about 0.782, so o is about 0.912. The blend
    // is linear from -4 to 3, hence the 7, and gives about 2.38.
    const double o = (p - 0.6) / 0.2;
    EXPECT_NEAR(ReactionMotions::transform(M::shake, 0.21, false).dx, -4 + 7 * o, 1e-9);
    EXPECT_NEAR(ReactionMotions::transform(M::shake, 0.21, false).dx, 2.38, 0.01);
    // Spin keeps its last frame when it is over. Two full turns look like none, so the actor does
    // not jump although the transform is not identity.
    const SceneTransform spin = ReactionMotions::transform(M::spin, 5, false);
    EXPECT_DOUBLE_EQ(spin.turn, 720);
    EXPECT_DOUBLE_EQ(spin.sx, 1);
    EXPECT_DOUBLE_EQ(ReactionMotions::transform(M::roll, 5, false).rotation, 360);
    EXPECT_DOUBLE_EQ(ReactionMotions::keyframes(M::shake).duration, 0.42);
    // A motion added to the enum is checked here without further work. It must start at identity,
    // and must end there too unless it finishes on whole turns like spin and roll.
    for (M m : sceneCases<M>()) {
        const auto& k = ReactionMotions::keyframes(m);
        EXPECT_EQ(k.frames.first().second, SceneTransform::identity()) << sceneRaw(m).toStdString();
        if (m != M::spin && m != M::roll) {
            EXPECT_EQ(k.frames.last().second, SceneTransform::identity()) << sceneRaw(m).toStdString();
        }
    }
}

TEST(SceneReactionsTest, ReducedMotionOnlyDims)
{
    for (ReactionMotion m : {ReactionMotion::loop, ReactionMotion::press}) {
        // 0.15 s is halfway through the 0.3 s dip in opacity that replaces the movement.
        const SceneTransform mid = ReactionMotions::transform(m, 0.15, true);
        EXPECT_DOUBLE_EQ(mid.opacity, 0.6);
        EXPECT_DOUBLE_EQ(mid.dx, 0);
        EXPECT_DOUBLE_EQ(mid.sx, 1);
        EXPECT_EQ(ReactionMotions::transform(m, 0.3, true), SceneTransform::identity());
        EXPECT_EQ(ReactionMotions::transform(m, 2, true), SceneTransform::identity());
    }
}

TEST(SceneReactionsTest, AParticlePopsInThenTravelsAndFades)
{
    // Starts after 0.2 s and lives for 1 s, so it has frames up to and including 1.2 s and none at
    // 0.1 or 1.21.
    const FXParticle p{QStringLiteral("fx_06_sparkle"), 0.2, 1.0, 100, -50, 20, 30};
    EXPECT_FALSE(p.frame(0.1));
    EXPECT_FALSE(p.frame(1.21));
    // The eased quarter point: 1 - (1 - x)^2.2 = 0.25.
    const double x = 1 - std::pow(0.75, 1 / 2.2);
    const auto quarter = p.frame(0.2 + x);
    ASSERT_TRUE(quarter);
    EXPECT_NEAR(quarter->opacity, 1, 1e-9);
    EXPECT_NEAR(quarter->sx, 1.1, 1e-9);
    EXPECT_NEAR(quarter->dx, 35, 1e-9);
    const auto end = p.frame(1.2);
    ASSERT_TRUE(end);
    EXPECT_NEAR(end->dy, -50, 1e-9);
    EXPECT_NEAR(end->opacity, 0, 1e-9);
    EXPECT_NEAR(end->sx, 0.85, 1e-9);
    EXPECT_FALSE((FXParticle{QString(), 0, 0, 1, 1, 0, 1}.frame(0))) << "no life, no NaN frame";
}

TEST(SceneReactionsTest, VocabularyWords)
{
    EXPECT_EQ(sceneWord<ActorRole>(QStringLiteral("quobi")), ActorRole::quobi);
    EXPECT_FALSE(sceneWord<ActorRole>(QStringLiteral("Quobi")));
    EXPECT_FALSE(sceneWord<ActorRole>(QString()));
    // The enumerator has a trailing underscore because float is a C++ keyword; the word in the
    // data has none.
    EXPECT_EQ(sceneWord<IdleMotion>(QStringLiteral("float")), IdleMotion::float_);
    EXPECT_EQ(sceneRaw(IdleMotion::float_), QStringLiteral("float"));
    EXPECT_EQ(sceneCases<SecretID>().size(), 20);
    EXPECT_EQ(sceneRaw(FXKind::star), QStringLiteral("star"));
}
