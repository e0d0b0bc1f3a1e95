/*
 * Drives SceneReactor as a scene would, with taps, holds, ended drags and idle moments, and
 * compares the timed cues it returns. The caller passes the time in seconds and the random picks
 * are scripted, so there is no clock and no chance involved. A reactor remembers earlier input:
 * counts of taps, actors that have left and when they return. The calls within a test therefore
 * build on each other, and moving or adding one changes what later ones should give.
 */
#include "core/scene/SceneReactor.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace nv;

namespace {

using K = SceneCue::Kind;

// Hands out the given numbers in turn, then zeros.
SceneReactor::Random sequence(QList<int> picks)
{
    // Shared ownership lets copies of the returned function draw from one list; with a list per
    // copy, a copied function would start the picks over. The upper bound it is called with is
    // ignored, so a script can hand out a pick that is too large.
    auto left = std::make_shared<QList<int>>(std::move(picks));
    return [left](int) { return left->isEmpty() ? 0 : left->takeFirst(); };
}

QList<SceneCue::Kind> kinds(const QList<TimedCue>& cues)
{
    QList<SceneCue::Kind> out;
    for (const TimedCue& c : cues)
        out.append(c.cue.kind);
    return out;
}

// Gives the key of the first line among the cues, or nothing when none is spoken, so a missing
// line never compares equal to an expected key.
std::optional<QString> lineOf(const QList<TimedCue>& cues)
{
    for (const TimedCue& c : cues)
        if (c.cue.kind == K::line)
            return c.cue.words.key;
    return std::nullopt;
}

QList<SecretID> secrets(const QList<TimedCue>& cues)
{
    QList<SecretID> out;
    for (const TimedCue& c : cues)
        if (c.cue.kind == K::secret)
            out.append(c.cue.secret);
    return out;
}

const QString quobi = QStringLiteral("quobi");
const QString owner = QStringLiteral("owner");
const QString cage = QStringLiteral("cage");
// The point of a tap. It matters where a tap lands on the sky, as the effect is then shown at that
// point.
const QList<double> somewhere{10, 20};

} // namespace

TEST(SceneReactorTest, TicklesEscalateToTheLoopWithinTheirWindow)
{
    // One pick for each of the first four taps; the 7 is left for the tap after the loop.
    SceneReactor r(SceneMood::free, 0, sequence({0, 1, 2, 3, 7}));
    const char* lines[] = {"line.tickle1", "line.tickle2", "line.tickle3", "line.tickle4"};
    for (int i = 0; i < 4; ++i) {
        const auto cues = r.tap(quobi, i * 0.3, somewhere);
        EXPECT_EQ(lineOf(cues), QLatin1String(lines[i]));
        EXPECT_EQ(secrets(cues), QList<SecretID>{SecretID::tickle});
        EXPECT_EQ(cues.first().cue, SceneCue::motionOf(quobi, ReactionMotion::squash));
    }
    // The fifth tap within the window swaps the tickle for the loop. It draws no pick: had it
    // taken the 7, the next tap would get a zero and say tickle1.
    const auto loop = r.tap(quobi, 1.2, somewhere);
    EXPECT_EQ(loop.size(), 10);
    EXPECT_EQ(lineOf(loop), QStringLiteral("line.loop"));
    EXPECT_EQ(secrets(loop), QList<SecretID>{SecretID::loop});
    EXPECT_EQ(loop[1].cue, SceneCue::motionOf(quobi, ReactionMotion::loop));
    EXPECT_EQ(loop[5].delay, 1.9);
    // The count starts again, and a wild pick is clamped to the last line.
    EXPECT_EQ(lineOf(r.tap(quobi, 1.3, somewhere)), QStringLiteral("line.tickle4"));

    // A tap 1.8 s old is outside the window.
    SceneReactor w(SceneMood::focus, 0, sequence({}));
    w.tap(quobi, 0, somewhere);
    w.tap(quobi, 1.0, somewhere);
    // Three taps are needed. At 7.0 the first has expired and two are left; at 7.5 the tap from
    // 1.0 is 6.5 s old and still counts, which makes three.
    EXPECT_NE(lineOf(w.tap(quobi, 7.0, somewhere)), QStringLiteral("line.fivemore")) << "0 is 7 s old at 7";
    EXPECT_EQ(lineOf(w.tap(quobi, 7.5, somewhere)), QStringLiteral("line.fivemore"));
}

TEST(SceneReactorTest, CountedTapsOfTheCagedScene)
{
    SceneReactor r(SceneMood::caged, 0, sequence({0, 1, 0}));
    EXPECT_EQ(lineOf(r.tap(cage, 0, somewhere)), QStringLiteral("line.letmeout"));
    EXPECT_EQ(lineOf(r.tap(cage, 1, somewhere)), QStringLiteral("line.goldcage"));
    const auto third = r.tap(cage, 2, somewhere);
    EXPECT_EQ(lineOf(third), QStringLiteral("line.nottoday"));
    EXPECT_EQ(secrets(third), QList<SecretID>{SecretID::rattle});
    EXPECT_EQ(third[3], (TimedCue{0.4, SceneCue::soundOf(QuobiSfx::sad)}));
    EXPECT_TRUE(secrets(r.tap(cage, 3, somewhere)).isEmpty()) << "counts from one again";

    // The owner has a count of its own: four taps only move it and the fifth brings the pose and
    // the secret, whatever was tapped on the cage before.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(kinds(r.tap(owner, i, somewhere)).first(), K::motion);
    const auto angry = r.tap(owner, 4, somewhere);
    EXPECT_EQ(angry.first().cue, SceneCue::poseOf(owner, QStringLiteral("owner_08_angry_red"), 2.4));
    EXPECT_EQ(secrets(angry), QList<SecretID>{SecretID::annoy});
    EXPECT_FALSE(r.canDrag(owner));
    EXPECT_TRUE(r.hasLongPress(cage));
    EXPECT_FALSE(r.hasLongPress(quobi));
    EXPECT_EQ(kinds(r.longPress(cage, 5)), (QList<K>{K::effect, K::sound, K::memory, K::line, K::secret}));
    // An unknown actor gives no cues at all, unlike an actor that has left, whose taps go to the
    // sky.
    EXPECT_TRUE(r.tap(QStringLiteral("nobody"), 6, somewhere).isEmpty());
}

TEST(SceneReactorTest, ShooingTheOwnerOffAndItsReturn)
{
    SceneReactor r(SceneMood::watching, 0, sequence({}));
    // The last argument is the side the owner stands on, here -1 for the left. A push counts as
    // shooing when it goes out on that side by more than 70, so 80 to the right springs back.
    EXPECT_EQ(r.dragEnded(owner, 80, 0, 1, -1), (QList<TimedCue>{{0, SceneCue::springBackOf(owner)}}))
        << "pushed away from its own side";
    EXPECT_EQ(r.dragEnded(owner, -70, 0, 1, -1).size(), 1) << "exactly 70 is not enough";
    const auto shoo = r.dragEnded(owner, -80, 0, 2, -1);
    EXPECT_EQ(shoo.first().cue, SceneCue::shooOf(owner));
    EXPECT_EQ(secrets(shoo), QList<SecretID>{SecretID::shoo});
    EXPECT_EQ(shoo.last(), (TimedCue{9.5, SceneCue::lineOf({QStringLiteral("line.back"), {}}, BubbleTone::warn, 3.6)}));
    EXPECT_TRUE(r.gone().contains(owner));
    EXPECT_FALSE(r.canDrag(owner));
    // While it is away, a tap on it is a tap on the sky, and the idle moment is Quobi's.
    EXPECT_EQ(kinds(r.tap(owner, 3, somewhere)), (QList<K>{K::effect, K::sound}));
    EXPECT_EQ(r.tap(owner, 3, somewhere).first().cue.effect.point, somewhere);
    EXPECT_EQ(r.idle(4), (QList<TimedCue>{{0, SceneCue::motionOf(quobi, ReactionMotion::hop)}}));
    // Shooed at 2, so due back at 2 + 9.5 = 11.5, and that very moment already counts as returned.
    // gone() takes no time; a call that does, such as idle, has to bring the actor back.
    EXPECT_EQ(r.idle(11.5).first().cue, SceneCue::motionOf(owner, ReactionMotion::peek)) << "back 9.5 s later";
    EXPECT_TRUE(r.gone().isEmpty());
}

TEST(SceneReactorTest, FlingingTheThreeCardsSnapsQuobiOutOfIt)
{
    SceneReactor r(SceneMood::hooked, 0, sequence({}));
    const QString card1 = QStringLiteral("card1"), card2 = QStringLiteral("card2"), card3 = QStringLiteral("card3");
    EXPECT_EQ(r.dragEnded(card1, 40, 0, 0, 0), (QList<TimedCue>{{0, SceneCue::springBackOf(card1)}}));
    // The distance is the length of the drag in any direction: 36 and 48 make 60. Exactly 60 is
    // enough here, while the owner's 70 has to be exceeded.
    EXPECT_EQ(r.dragEnded(card1, 36, 48, 0, 0).first().cue, SceneCue::flingOf(card1, 36, 48)) << "60 points";
    EXPECT_EQ(r.dragEnded(card2, 0, -60, 1, 0).size(), 4);
    EXPECT_TRUE(r.returns().isEmpty());
    EXPECT_FALSE(r.canDrag(card1));
    const auto snap = r.dragEnded(card3, 60, 0, 2, 0);
    EXPECT_EQ(secrets(snap), QList<SecretID>{SecretID::snap});
    // All three cards come back together, 4.6 s after the last was flung at 2. Nothing is
    // scheduled while a card is still left.
    EXPECT_EQ(r.returns(), (QList<SceneReactor::Return>{{6.6, {card1, card2, card3}}}));
    // The third fling carries its own 4 cues like the others, with the snap's added to the same
    // list.
    EXPECT_EQ(snap.size(), 4 + 4 + 5);
    EXPECT_TRUE(r.idle(3).isEmpty()) << "no card left to wiggle";
    EXPECT_EQ(r.idle(6.6).size(), 2);
    EXPECT_TRUE(r.gone().isEmpty());
    EXPECT_FALSE(r.canDrag(owner));
}

TEST(SceneReactorTest, IdleMoments)
{
    SceneReactor creeping(SceneMood::creeping, 0, sequence({}));
    QList<int> steps;
    for (int i = 0; i < 5; ++i)
        steps.append(creeping.idle(i).first().cue.step);
    // One step further at each idle moment, stopping at the fourth.
    EXPECT_EQ(steps, (QList<int>{1, 2, 3, 4, 4}));

    SceneReactor free(SceneMood::free, 0, sequence({}));
    EXPECT_TRUE(secrets(free.idle(11)).isEmpty());
    // The wait must be longer than 11 s. The idle call just before did not restart it, so it runs
    // from the last input and not from the last idle moment.
    EXPECT_EQ(secrets(free.idle(11.01)), QList<SecretID>{SecretID::duet});

    SceneReactor caged(SceneMood::caged, 0, sequence({1, 0}));
    EXPECT_EQ(caged.idle(1).first().cue.effect.kind, FXKind::heart);
    EXPECT_EQ(caged.idle(2).first().cue.effect.kind, FXKind::tear);

    SceneReactor hooked(SceneMood::hooked, 0, sequence({2}));
    EXPECT_EQ(hooked.idle(1).first().cue, SceneCue::motionOf(QStringLiteral("card3"), ReactionMotion::wiggle));

    EXPECT_TRUE(SceneReactor(SceneMood::free).hasLongPress(quobi));
    EXPECT_FALSE(SceneReactor(SceneMood::focus).hasLongPress(quobi));
}
