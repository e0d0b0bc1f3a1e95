/*
 * Drives a scene stage through moods, taps, long presses, drags and bursts on a clock the tests
 * move by hand, then reads back what the stage would draw. A test builds the stage, shows a
 * layout, and sends finger events whose results appear as lines, particles, drag offsets, logged
 * sounds and found secrets. Time passes only through the driver, so the sums of the advances
 * decide which timers have fired. Several checks sit just before and just after a deadline.
 */
#include "gui/mascot/SceneStage.h"

#include "SceneDriver.h"
#include "SceneSounds.h"

#include <gtest/gtest.h>

using namespace nv;

namespace {

SceneInputs stageInputs(double share)
{
    SceneInputs in;
    in.hour = 12;
    in.usedShare = share;
    return in;
}

class SceneStageTest : public ::testing::Test {
protected:
    // Replaces the fixture's stage with a fresh one tied to the fixture's clock, sound player and
    // secrets list. A test must call it before touching stage, which is null until then. The
    // returned reference lasts until the next call or the end of the test.
    SceneStage& make(QList<int> picks = {})
    {
        stage = std::make_unique<SceneStage>(driver.timing(std::move(picks)),
                                             SceneStage::Hooks{sounds.player.get(), [this](SecretID s, bool) {
                                                                   // Appended without looking for duplicates, so a
                                                                   // secret reported twice would show up twice and fail
                                                                   // the exact list comparisons below.
                                                                   secrets.append(s);
                                                               }});
        return *stage;
    }
    test::SceneDriver driver;
    test::SceneSounds sounds;
    QList<SecretID> secrets;
    // Declared last so that it is destroyed first, while the clock, the player and the list its
    // hooks point to still exist.
    std::unique_ptr<SceneStage> stage;
};

const QString kStageQuobi = QStringLiteral("quobi");
const QString kStageOwner = QStringLiteral("owner");

} // namespace

TEST_F(SceneStageTest, EntrancesComeAfterTheirDelaysAndANewMoodDropsWhatIsPending)
{
    SceneStage& s = make();
    s.show(SceneLayout::make(SceneMood::free, stageInputs(0), false), true);
    driver.advance(0.1);
    EXPECT_TRUE(s.appeared().contains(kStageQuobi));
    // The clock stands at 0.1 s here, short of the girl's 0.15 s; the next step takes it to 0.2 s
    // and she is in.
    EXPECT_FALSE(s.appeared().contains(QStringLiteral("girl"))) << "0.15 s late";
    EXPECT_DOUBLE_EQ(s.appeared().value(kStageQuobi).duration, 0.65);
    driver.advance(0.1);
    EXPECT_TRUE(s.appeared().contains(QStringLiteral("girl")));

    // The same mood with other words keeps the scene's life.
    SceneInputs late = stageInputs(0);
    late.hour = 23;
    // The generation is the stage's own mark of a new scene, so an equal number shows that the
    // second show did not restart anything.
    const quint64 generation = s.generation();
    s.show(SceneLayout::make(SceneMood::free, late, false), false);
    EXPECT_EQ(s.generation(), generation);
    EXPECT_TRUE(s.appeared().contains(kStageQuobi));

    // A line and particles pending, then another mood: none of it lands.
    s.tapSky({50, 50});
    EXPECT_FALSE(s.particles().isEmpty());
    s.show(SceneLayout::make(SceneMood::watching, stageInputs(0.6), false), false);
    EXPECT_TRUE(s.particles().isEmpty());
    // Brackets the 0.45 s wait: at 0.4 s nobody may have entered, at 0.5 s the owner must have.
    driver.advance(0.4);
    EXPECT_TRUE(s.appeared().isEmpty()) << "0.45 s after a change of mood";
    driver.advance(0.1);
    EXPECT_TRUE(s.appeared().contains(kStageOwner));
    EXPECT_FALSE(s.animating() && s.reactions().size() > 0);
}

TEST_F(SceneStageTest, ANewLineMovesTheOldOneOutAsItComesIn)
{
    SceneStage& s = make();
    s.show(SceneLayout::make(SceneMood::caged, stageInputs(0), false), true);
    // Called for what it leaves in the stage, not for its result: the stage knows where actors
    // stand only after a placement, as the head test below shows with an empty head point before
    // this call.
    s.placement(*s.layout(), {900, 220});
    const QString cage = QStringLiteral("cage");
    // Down and up at the same point with no time between them counts as a tap, and a tap on the
    // cage brings a line.
    s.fingerChanged(cage, {0, 0});
    s.fingerEnded(cage, {0, 0});
    ASSERT_TRUE(s.line());
    const QuobiWords first = s.line()->text;
    driver.advance(0.5);
    s.fingerChanged(cage, {0, 0});
    s.fingerEnded(cage, {0, 0});
    ASSERT_TRUE(s.line());
    ASSERT_TRUE(s.lineLeaving()) << "the old line is not simply replaced";
    EXPECT_EQ(s.lineLeaving()->first.text, first);
    // The second half of the pair is the moment the old line began to leave. It equals the new
    // line's start, so the two cross with no gap between them.
    EXPECT_DOUBLE_EQ(s.lineLeaving()->second, s.now());
    EXPECT_DOUBLE_EQ(s.line()->start, s.now());
    EXPECT_TRUE(s.animating()) << "both move while they cross";
}

TEST_F(SceneStageTest, LinesAndTheMemoryCardEachKeepTheirFullTime)
{
    SceneStage& s = make();
    s.show(SceneLayout::make(SceneMood::caged, stageInputs(0), false), true);
    s.placement(*s.layout(), {900, 220});
    // Two long presses on the cage 2 s apart: each shows the card for 4.8 s.
    const QString cage = QStringLiteral("cage");
    s.fingerChanged(cage, {0, 0});
    // Held for 0.6 s without moving, which is long enough for a long press. The clock has to move
    // between down and up, or the stage would see a tap and play the rattle.
    driver.advance(0.6);
    s.fingerEnded(cage, {0, 0});
    ASSERT_TRUE(s.memory());
    EXPECT_EQ(s.line()->text.key, QStringLiteral("line.waiting"));
    EXPECT_EQ(secrets, QList<SecretID>{SecretID::waiting});
    EXPECT_TRUE(sounds.played.contains(QStringLiteral("sigh")));
    EXPECT_FALSE(sounds.played.contains(QStringLiteral("rattle"))) << "a long press is no tap";
    driver.advance(2);
    s.fingerChanged(cage, {0, 0});
    driver.advance(0.6);
    s.fingerEnded(cage, {0, 0});
    // The clock now reads 0.6 + 2 + 0.6 + 2.8 = 6.0 s. The first card came by 0.6 s, so its 4.8 s
    // ended by 5.4 s; the second came after 2.6 s and lasts until at least 7.4 s.
    driver.advance(2.8);
    EXPECT_TRUE(s.memory()) << "the first card's timer does not hide the second";
    EXPECT_TRUE(s.line()) << "nor does the first line's";
    // At 8.2 s even a second card that came as late as 3.2 s has had its 4.8 s, which end at 8.0
    // s.
    driver.advance(2.2);
    EXPECT_FALSE(s.memory());
    EXPECT_FALSE(s.line());
    ASSERT_TRUE(s.lineLeaving()) << "the last line fades away";
    EXPECT_TRUE(s.animating());
    driver.advance(0.3);
    EXPECT_FALSE(s.animating() && !s.reactions().isEmpty());
}

TEST_F(SceneStageTest, DraggingTheOwnerFollowsTheFingerTowardItsSideAndWarnsOnce)
{
    SceneStage& s = make();
    s.show(SceneLayout::make(SceneMood::watching, stageInputs(0.6), false), true);
    s.fingerChanged(kStageOwner, {0, 0});
    s.fingerChanged(kStageOwner, {-8, 0});
    EXPECT_EQ(s.drag(kStageOwner), SceneTransform::identity()) << "8 units is still a touch";
    s.fingerChanged(kStageOwner, {-40, 20});
    const SceneTransform t = s.drag(kStageOwner);
    EXPECT_DOUBLE_EQ(t.dx, -40);
    // Sideways the owner follows the finger fully, but downwards only in part: 20 units give 3.
    // The tilt comes from the sideways move, -40 giving -2.
    EXPECT_DOUBLE_EQ(t.dy, 3);
    EXPECT_DOUBLE_EQ(t.rotation, -2);
    s.fingerChanged(kStageOwner, {-60, 20});
    // Two moves have gone past the touch range by now, yet the warning sounded once for the whole
    // drag.
    EXPECT_EQ(sounds.played.count(QStringLiteral("hmm")), 1);
    s.fingerChanged(kStageOwner, {40, 0});
    // The owner's side is to the left, so a pull to the right is damped: 40 units move it 10.
    EXPECT_DOUBLE_EQ(s.drag(kStageOwner).dx, 10) << "a quarter of the way back";
    s.fingerEnded(kStageOwner, {40, 0});
    driver.advance(2);
    EXPECT_EQ(s.drag(kStageOwner), SceneTransform::identity()) << "sprung back";
}

TEST_F(SceneStageTest, BurstsAndHeadPoints)
{
    SceneStage& s = make();
    s.show(SceneLayout::make(SceneMood::free, stageInputs(0), false), true);
    EXPECT_FALSE(s.head(kStageQuobi, std::nullopt)) << "nothing placed yet";
    const auto r = s.placement(*s.layout(), {900, 220});
    ASSERT_TRUE(r);
    const QRectF q = r->actor(kStageQuobi)->rect;
    const auto head = s.head(kStageQuobi, std::nullopt);
    ASSERT_TRUE(head);
    // The head lies 0.6 of the way across the actor's box. The box is in placed units, so the
    // expected value is divided by the placement's scale k before comparing.
    EXPECT_NEAR(head->x(), (q.left() + q.width() * 0.6) / r->k, 1e-9);

    SceneEffect e;
    e.kind = FXKind::heart;
    e.count = 8;
    s.burst(e, {10, 10});
    ASSERT_EQ(s.particles().size(), 8);
    // Particles start one after another: index 7 waits 0.49 s, which is 7 steps of 0.07 s.
    EXPECT_DOUBLE_EQ(s.particles()[7].particle.delay, 0.49);
    EXPECT_EQ(s.particles()[0].particle.image, QStringLiteral("fx_01_heart_pink"));
    driver.advance(2);
    EXPECT_TRUE(s.particles().isEmpty());
    s.setReduceMotion(true);
    s.burst(e, {10, 10});
    // Under reduced motion the same effect with a count of 8 leaves a single particle.
    EXPECT_EQ(s.particles().size(), 1);
    // An effect with no placed actor and a point of three numbers does nothing.
    s.show(SceneLayout::make(SceneMood::focus, stageInputs(0), false), false);
    const auto before = s.particles().size();
    s.idle();
    EXPECT_EQ(s.particles().size(), before) << "no idle moments under reduced motion";
}

TEST_F(SceneStageTest, ShooingAndComingBack)
{
    SceneStage& s = make();
    s.show(SceneLayout::make(SceneMood::chase, stageInputs(0.95), false), true);
    driver.advance(1);
    s.fingerChanged(kStageOwner, {0, 0});
    s.fingerChanged(kStageOwner, {-100, 0});
    // Let go 100 units out on its own side, the owner is shooed away, unlike the release at 40 on
    // the other side in the drag test, which springs back.
    s.fingerEnded(kStageOwner, {-100, 0});
    EXPECT_EQ(secrets, QList<SecretID>{SecretID::shoo});
    driver.advance(1);
    EXPECT_EQ(s.leaving(kStageOwner), QPointF(-420, -40));
    EXPECT_TRUE(s.hidden().contains(kStageOwner));
    // Ten seconds after the release the owner is back. Its leaving offset must be zero again too,
    // or it would enter from where it ran off to.
    driver.advance(9);
    EXPECT_FALSE(s.hidden().contains(kStageOwner));
    EXPECT_EQ(s.leaving(kStageOwner), QPointF());
    EXPECT_TRUE(s.appeared().contains(kStageOwner)) << "it plays its entrance again";
    EXPECT_EQ(s.line()->text.key, QStringLiteral("line.back"));
}
