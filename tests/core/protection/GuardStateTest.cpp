#include "core/protection/GuardState.h"

#include "support/GuardStore.h"

#include "core/protection/DayKey.h"
#include "support/EngineStateFixture.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;
using namespace nv::test::guard;


TEST(GuardStateTest, StartsFromNothing)
{
    Store s;
    GuardState& g = s.make();
    EXPECT_FALSE(g.installed());
    EXPECT_EQ(g.engineVersion(), 0);
    EXPECT_TRUE(g.engineRunning());
    EXPECT_EQ(g.yt(), PlatformStatus::notStarted(900));
    EXPECT_EQ(g.ig(), PlatformStatus::notStarted(900));
    EXPECT_EQ(g.verticals(), VerticalsStatus::available(120));
    EXPECT_FALSE(g.removalShield()) << "no engine, no shield";
    EXPECT_EQ(g.passesLeft(), 3);
    EXPECT_EQ(g.week().size(), 7);
    EXPECT_EQ(g.weekTotal(), 0);
    EXPECT_EQ(g.focusScore(), 100);
    EXPECT_FALSE(g.account().present);
    EXPECT_EQ(g.lastRefresh(), at(T0)) << "the moment of creation, no state read";
    QTest::qWait(50);
    EXPECT_EQ(*s.ping.sent, 0) << "no add-on, no ping";

    // Nothing on disk changes: a second pass publishes nothing.
    QSignalSpy changed(&g, &GuardState::changed);
    QSignalSpy refreshed(&g, &GuardState::refreshed);
    g.refresh();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(refreshed.count(), 0) << "no state file, nobody is told to look";
}

TEST(GuardStateTest, PublishesTheDayFromTheEngineFiles)
{
    Store s;
    s.install(54);
    s.folder.json(QStringLiteral("limits.json"),
                  QJsonObject{{QStringLiteral("yt"), QJsonObject{{QStringLiteral("daily"), 600}}},
                              {QStringLiteral("ig"), QJsonObject{{QStringLiteral("daily"), 300}}}});
    const QString today = DayKey::of(at(T0), QTimeZone::utc());
    test::EngineStateFixture()
        .window(QStringLiteral("yt"), T0 - 3600, 600)
        .window(QStringLiteral("ig"), T0 - 60, 100)
        .paid(QStringLiteral("vert"), T0 - 60, T0 + 540)
        .pass(QStringLiteral("ig"), T0 + 600, T0 + 1200)
        .passLog({T0 - 86400})
        .vertFreeSeconds(60)
        .day(today, QJsonObject{{QStringLiteral("yt"), 600}, {QStringLiteral("ig"), 100},
                                {QStringLiteral("blocks"), QJsonObject{{QStringLiteral("youtube.com"), 4}}}})
        .writeTo(s.folder);
    s.folder.json(QStringLiteral("health.json"), test::healthyReport(T0 - 10));

    GuardState& g = s.make();
    EXPECT_TRUE(g.installed());
    EXPECT_EQ(g.engineVersion(), 54);
    EXPECT_EQ(g.limits().yt.daily, 600);
    EXPECT_EQ(g.limits().verticals, 60);
    EXPECT_EQ(g.yt(), PlatformStatus::blocked(at(T0 - 3600 + 86400)));
    EXPECT_EQ(g.ytResetAt(), at(T0 - 3600 + 86400));
    EXPECT_EQ(g.ig(), PlatformStatus::running(200));
    EXPECT_EQ(g.paid().value(QStringLiteral("vert")), at(T0 + 540));
    EXPECT_EQ(g.paidStart().value(QStringLiteral("vert")), at(T0 - 60));
    EXPECT_EQ(g.paidUntil(QStringLiteral("vert")), at(T0 + 540));
    ASSERT_TRUE(g.pass());
    EXPECT_EQ(g.pass()->target, QStringLiteral("ig"));
    EXPECT_EQ(g.passesLeft(), 2);
    EXPECT_EQ(g.blockedToday(), 4);
    EXPECT_EQ(g.todayUsage()->yt, 600);
    // (1 − 700 / 960) × 100 = 27.08…
    EXPECT_EQ(g.focusScore(), 27);
    ASSERT_TRUE(g.health());
    EXPECT_FALSE(g.healthAlarm());
    ASSERT_TRUE(g.healthJSON());
    EXPECT_EQ(g.firstDay(), today);
    EXPECT_EQ(g.lastRefresh(), at(T0));
    // The pass not yet open is the next thing that flips on its own.
    EXPECT_EQ(g.relockAt(), at(T0 + 540));
    EXPECT_TRUE(QTest::qWaitFor([&] { return *s.ping.sent == 1; }, 2000)) << "the ping runs on the pool";

    // The paid window has ended by the next pass; the stored end is not "until".
    s.clock.advance(600);
    EXPECT_FALSE(g.paidUntil(QStringLiteral("vert")));
    QSignalSpy changed(&g, &GuardState::changed);
    g.refresh();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(g.paid().isEmpty());
    EXPECT_EQ(g.ig(), PlatformStatus::pass(600)) << "the pass has opened";
}

TEST(GuardStateTest, AStateFileCaughtMidWriteKeepsTheLastGoodReadingForOnePass)
{
    Store s;
    test::EngineStateFixture().window(QStringLiteral("yt"), T0 - 3600, 900).writeTo(s.folder);
    GuardState& g = s.make();
    const PlatformStatus blocked = PlatformStatus::blocked(at(T0 - 3600 + 86400));
    ASSERT_EQ(g.yt(), blocked);

    QSignalSpy changed(&g, &GuardState::changed);
    s.clock.advance(5);
    s.folder.dataFile(QStringLiteral("state.json"), "{\"yt\": {\"ws\": 17672");
    g.refresh();
    EXPECT_EQ(g.yt(), blocked) << "never the whole allowance of a blocked site";
    EXPECT_EQ(g.lastRefresh(), at(T0)) << "the state was not read";
    EXPECT_EQ(changed.count(), 0);

    // Still unreadable on the next pass: the file really is broken.
    s.clock.advance(5);
    g.refresh();
    EXPECT_EQ(g.yt(), PlatformStatus::notStarted(900));

    // A JSON array counts as unreadable too; with no good reading before it,
    // it is an empty day at once.
    Store t;
    t.folder.dataFile(QStringLiteral("state.json"), "[1, 2]");
    EXPECT_EQ(t.make().yt(), PlatformStatus::notStarted(900));
}

TEST(GuardStateTest, VersionFile)
{
    const struct {
        QByteArray text;
        qint64 version;
    } cases[] = {{"54\n", 54}, {" 43 ", 43}, {"54a", 0}, {"", 0}, {"99999999999999999999", 0}};
    for (const auto& c : cases) {
        Store s;
        s.folder.file(QStringLiteral("version"), c.text);
        EXPECT_EQ(s.make().engineVersion(), c.version) << c.text.constData();
    }
}

TEST(GuardStateTest, PingsOneAtATimeAndReadsItsAnswer)
{
    Store s;
    s.install();
    *s.ping.reply = QJsonObject{{QStringLiteral("ok"), true},
                                {QStringLiteral("unsaved_since"), T0 - 700},
                                {QStringLiteral("focus"), QJsonObject{{QStringLiteral("until"), T0 + 600}}}};
    GuardState& g = s.make();
    ASSERT_TRUE(QTest::qWaitFor([&] { return *s.ping.sent == 1; }, 2000));
    g.refresh();
    g.refresh();
    QTest::qWait(50);
    EXPECT_EQ(*s.ping.sent, 1) << "one ping in flight";

    QSignalSpy changed(&g, &GuardState::changed);
    s.ping.gate->release();
    ASSERT_TRUE(changed.wait(2000));
    EXPECT_EQ(changed.count(), 1) << "one answer, one publication";
    EXPECT_TRUE(g.engineRunning());
    EXPECT_TRUE(g.diskFull());
    EXPECT_EQ(g.focusUntil(), at(T0 + 600));

    // The focus file says nothing; the note holds for 20 seconds.
    s.clock.advance(19);
    g.refresh();
    EXPECT_EQ(g.focusUntil(), at(T0 + 600));
    ASSERT_TRUE(QTest::qWaitFor([&] { return *s.ping.sent == 2; }, 2000)) << "the next pass pings again";

    // A failed ping: not running, and disk full clears.
    *s.ping.ok = false;
    s.ping.gate->release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !g.engineRunning(); }, 2000));
    EXPECT_FALSE(g.diskFull());
    s.clock.advance(2);
    g.refresh();
    EXPECT_FALSE(g.focusUntil()) << "the note has gone stale";
}

TEST(GuardStateTest, FocusNotes)
{
    Store s;
    s.folder.dataJson(QStringLiteral("focus.json"), QJsonObject{{QStringLiteral("until"), T0 + 3600}});
    GuardState& g = s.make();
    EXPECT_EQ(g.focusUntil(), at(T0 + 3600));

    // An answer "focus": {} ends the lock at once, even though the file lags.
    g.noteFocus(GuardState::focusUntil(QJsonObject(), T0), at(T0));
    EXPECT_FALSE(g.focusUntil());
    // An older answer arriving late changes nothing.
    g.noteFocus(at(T0 + 60), at(T0 - 1));
    EXPECT_FALSE(g.focusUntil());

    EXPECT_FALSE(GuardState::focusUntil(QJsonObject{{QStringLiteral("until"), T0}}, T0)) << "equal to now";
    EXPECT_EQ(GuardState::focusUntil(QJsonObject{{QStringLiteral("until"), QStringLiteral("1767269000")}}, T0),
              at(1767269000));
    EXPECT_FALSE(GuardState::focusUntil(QJsonValue(42), T0));
}

TEST(GuardStateTest, DerivedFigures)
{
    Store s;
    GuardState& g = s.make();
    EXPECT_FALSE(g.engineOutdated()) << "not installed";
    EXPECT_FALSE(g.todayUsage() && g.todayUsage()->yt > 0);

    Store t;
    const QString today = DayKey::of(at(T0), QTimeZone::utc());
    test::EngineStateFixture()
        .day(today, QJsonObject{{QStringLiteral("yt"), 2000}, {QStringLiteral("ig"), 10}})
        .writeTo(t.folder);
    EXPECT_EQ(t.make().focusScore(), 0) << "over the total";
    EXPECT_EQ(t.store->weekTotal(), 2010);
    EXPECT_EQ(t.store->lastWeekTotal(), 0);
}
