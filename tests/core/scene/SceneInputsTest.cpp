/*
 * Checks how the engine's state becomes the values a scene is drawn from, and how mood() picks one
 * mood from them. The first test fills SceneInputs by hand; the others write state files, let the
 * store make a GuardState and pass it to sceneInputs() with an explicit time. Focus comes from two
 * sources, a lock known to the guard and a deep session held by the shared FocusDesk, which
 * outlives a single test.
 */
#include "core/scene/SceneInputs.h"
#include "support/Patience.h"

#include "core/focus/FocusDesk.h"
#include "core/l10n/NVFormat.h"
#include "core/todaydesks/TodayFacts.h"

#include "support/EngineStateFixture.h"
#include "support/GuardStore.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace nv;
using namespace nv::test::guard;

TEST(SceneInputsTest, MoodByPrecedenceAndThresholds)
{
    // Each case starts from a fresh SceneInputs, so a flag set for one cannot leak into the next.
    const auto with = [](auto change) {
        SceneInputs in;
        change(in);
        return in.mood();
    };
    // Focus wins over the other flags, then paid time with the wallet, then a closed budget.
    EXPECT_EQ(with([](SceneInputs& i) { i.focusRunning = i.budgetClosed = i.paidRunning = i.walletRuns = true; }),
              SceneMood::focus);
    EXPECT_EQ(with([](SceneInputs& i) { i.paidRunning = i.walletRuns = i.budgetClosed = true; }), SceneMood::hooked);
    EXPECT_EQ(with([](SceneInputs& i) { i.paidRunning = i.budgetClosed = true; }), SceneMood::caged)
        << "paid time without the wallet in the build";

    // Each bound belongs to the higher mood: 0.5 is watching, 0.75 creeping, 0.9 chase. A share
    // above 1 stays chase, but negative, NaN and infinite shares give free. Infinity needs its own
    // check, since a plain comparison with 0.9 would make it chase.
    const struct {
        double share;
        SceneMood mood;
    } shares[] = {{0.4999, SceneMood::free},     {0.5, SceneMood::watching}, {0.7499, SceneMood::watching},
                  {0.75, SceneMood::creeping},   {0.9, SceneMood::chase},    {3.0, SceneMood::chase},
                  {-0.1, SceneMood::free},       {std::nan(""), SceneMood::free},
                  {std::numeric_limits<double>::infinity(), SceneMood::free}};
    for (const auto& c : shares)
        EXPECT_EQ(with([&](SceneInputs& i) { i.usedShare = c.share; }), c.mood) << c.share;

    EXPECT_TRUE(SceneMoods::isTrapped(SceneMood::caged));
    EXPECT_TRUE(SceneMoods::isTrapped(SceneMood::hooked));
    EXPECT_FALSE(SceneMoods::isTrapped(SceneMood::chase));
    EXPECT_EQ(SceneMoods::from(QStringLiteral("creeping")), SceneMood::creeping);
    EXPECT_FALSE(SceneMoods::from(QStringLiteral("Creeping")));
    EXPECT_EQ(SceneMoods::rawValue(SceneMood::hooked), QStringLiteral("hooked"));
}

TEST(SceneInputsTest, FromTheProtectionState)
{
    Store s;
    // YouTube: 900 s allowance, 700 used; Instagram: paid for ten more minutes.
    test::EngineStateFixture()
        .window(QStringLiteral("yt"), T0 - 600, 700)
        .window(QStringLiteral("ig"), T0 - 600, 900)
        .paid(QStringLiteral("ig"), T0 - 60, T0 + 600)
        .writeTo(s.folder);
    GuardState& g = s.make();
    const SceneInputs in = sceneInputs(g, at(T0));
    // Instagram has used all 900 s, but while it is paid it neither closes the budget nor raises
    // the share, which comes from YouTube alone: 700 / 900 = 0.78. The 200 s left make 3 whole
    // minutes, rounded down.
    EXPECT_NEAR(in.usedShare, 700.0 / 900.0, 1e-9);
    EXPECT_EQ(in.minutesLeft, 3);
    EXPECT_TRUE(in.paidRunning);
    EXPECT_EQ(in.paidUntil, at(T0 + 600));
    EXPECT_FALSE(in.budgetClosed);
    // By share alone, 0.78 would be creeping; the paid time is looked at first.
    EXPECT_EQ(in.mood(), SceneMood::hooked) << "the store's build counts one server key";

    // Both sites used up, nothing paid: caged, with no minutes left to tell.
    Store t;
    test::EngineStateFixture()
        .window(QStringLiteral("yt"), T0 - 600, 900)
        .window(QStringLiteral("ig"), T0 - 600, 900)
        .writeTo(t.folder);
    const SceneInputs closed = sceneInputs(t.make(), at(T0));
    EXPECT_TRUE(closed.budgetClosed);
    EXPECT_EQ(closed.minutesLeft, 0);
    EXPECT_EQ(closed.mood(), SceneMood::caged);
}

TEST(SceneInputsTest, FocusLockAndDeepFocusTakeTheLaterEnd)
{
    Store s;
    test::EngineStateFixture().window(QStringLiteral("yt"), T0 - 600, 100).writeTo(s.folder);
    s.folder.dataJson(QStringLiteral("focus.json"), QJsonObject{{QStringLiteral("until"), T0 + 3600}});
    GuardState& g = s.make();
    g.refresh();
    // The lock may not be known as soon as refresh() returns, so the test waits for it. Inputs
    // read too early could miss it and show the mood of an ordinary day.
    ASSERT_TRUE(nv::test::waitUntil([&] { return g.focusUntil().has_value(); }, 5000));

    const SceneInputs locked = sceneInputs(g, at(T0));
    EXPECT_TRUE(locked.focusRunning);
    EXPECT_FALSE(locked.deepRunning);
    // The expected text goes through the same formatter, so the check does not depend on the
    // machine's time zone.
    EXPECT_EQ(locked.focusEndClock, NVFormat::hhmm(at(T0 + 3600)));
    EXPECT_EQ(locked.mood(), SceneMood::focus);
    EXPECT_EQ(locked.usedShare, 0) << "a locked site has no allowance to use";

    // A deep session that ends later than the lock.
    FocusDesk& focus = FocusDesk::shared();
    const QJsonObject deep{{QStringLiteral("active"), true},
                           {QStringLiteral("session"),
                            QJsonObject{{QStringLiteral("id"), QStringLiteral("d1")}, {QStringLiteral("status"), QStringLiteral("active")},
                                        {QStringLiteral("ends_at"), T0 + 7200}}}};
    // Replaces the desk's sender with a canned reply, so the session needs no server.
    focus.setDeepSend([deep](const QString&, const QMap<QString, QString>&) { return FocusReply{true, {}, {}, deep}; });
    bool changed = false;
    const auto conn = QObject::connect(&focus, &FocusDesk::changed, [&] { changed = true; });
    focus.refresh(true, true, QJsonObject{});
    // Both parts are checked because a change signal alone does not say that the session has
    // arrived.
    ASSERT_TRUE(nv::test::waitUntil([&] { return changed && focus.deep().active; }, 10000));
    // The lambda refers to the local variable changed, while the shared desk lives on, so the
    // connection has to end before the test does.
    QObject::disconnect(conn);
    const SceneInputs both = sceneInputs(g, at(T0));
    EXPECT_TRUE(both.focusRunning);
    EXPECT_TRUE(both.deepRunning);
    EXPECT_EQ(both.focusEndClock, NVFormat::hhmm(at(T0 + 7200)));

    // Once the session's end has passed, only the lock is left.
    const SceneInputs later = sceneInputs(g, at(T0 + 3000));
    EXPECT_TRUE(later.deepRunning);
    // The desk was last told that the session is active, yet the time passed in decides: T0 + 7300
    // is 100 s past ends_at.
    EXPECT_FALSE(sceneInputs(g, at(T0 + 7300)).deepRunning);
    // The desk is shared by the whole process. A session left active could turn up in a later
    // test's inputs, so an empty reply takes its place before the test ends.
    focus.setDeepSend([](const QString&, const QMap<QString, QString>&) { return FocusReply{true, {}, {}, QJsonObject{}}; });
    changed = false;
    const auto reset = QObject::connect(&focus, &FocusDesk::changed, [&] { changed = true; });
    focus.refresh(false, true, QJsonObject{});
    ASSERT_TRUE(nv::test::waitUntil([&] { return changed; }, 10000));
    QObject::disconnect(reset);
}

TEST(SceneInputsTest, HugeSecondsAreClampedAndTheStreakComesFromTheDaysFacts)
{
    Store s;
    // More left than any day holds: the share stays at 0 and the minutes fit.
    test::EngineStateFixture().window(QStringLiteral("yt"), T0 - 600, -1e300).writeTo(s.folder);
    GuardState& g = s.make();
    // Minus 1e300 used seconds leave about 1e300 to spend. That is far beyond an int, and
    // converting such a double without a clamp is undefined in C++. A plain division would also
    // make the share negative.
    const SceneInputs in = sceneInputs(g, at(T0));
    EXPECT_GE(in.usedShare, 0);
    EXPECT_LE(in.minutesLeft, 1'000'000'000);
    EXPECT_GE(in.minutesLeft, 0);
    EXPECT_EQ(in.streak, int(TodayFacts(g, at(T0)).streak().days));
}
