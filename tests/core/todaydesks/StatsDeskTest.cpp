#include "core/todaydesks/StatsDesk.h"
#include "support/Patience.h"

#include "core/today/NVReportWeeks.h"
#include "support/FakeClock.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/StatsEngine.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

using namespace nv;

namespace {

NVStatsSummary streakOf(qint64 days)
{
    // Nothing but the streak differs from a default summary, so whole summaries can be compared
    // with ==.
    NVStatsSummary s;
    s.streak = days;
    return s;
}

// A desk over a counted, optionally held fetch whose answer the test sets.
struct StatsFixture {
    test::FakeClock clock;
    std::shared_ptr<QSemaphore> gate = std::make_shared<QSemaphore>(0);
    std::shared_ptr<std::atomic<bool>> held = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<Engine::StatsSummaryResult> answer = std::make_shared<Engine::StatsSummaryResult>(streakOf(5));
    qint64 version = 45;
    // Must come after gate, held and answer, which backend() copies while this member is being
    // initialised.
    StatsDesk desk{backend()};

    StatsDesk::Backend backend()
    {
        StatsDesk::Backend b;
        b.installedVersion = [this] { return version; };
        // The shared pointers are copied into the lambda, not reached through this, so a fetch
        // still running on a worker keeps them alive after the fixture is gone.
        b.fetch = [gate = gate, held = held, answer = answer] {
            if (*held)
                gate->acquire();
            return *answer;
        };
        return b;
    }
    void settle() { ASSERT_TRUE(nv::test::waitUntil([this] { return !desk.asking(); }, 5000)); }
    // Counted here, when the desk starts a request; the fetch itself runs later on a worker.
    int went = 0;
    void count(const std::function<void()>& call)
    {
        // Only the change from idle to asking counts; a call made while a request is in flight
        // leaves went alone.
        const bool before = desk.asking();
        call();
        if (!before && desk.asking())
            ++went;
    }
    void ask(double at)
    {
        // Seconds are measured from the fake clock's present time, so once a test has advanced the
        // clock the same number means a later moment.
        count([&] { desk.refresh(true, clock.now().addMSecs(qint64(at * 1000))); });
    }
    void askForWidget(const QDateTime& at, bool placed = true)
    {
        count([&] { desk.refreshForWidget(true, placed, at); });
    }
    void fail(const char* code) { *answer = err(AccountError::make(QString::fromLatin1(code))); }
};

} // namespace

TEST(StatsDeskTest, ScreensAskAtMostOnceAMinute)
{
    StatsFixture f;
    QSignalSpy changed(&f.desk, &StatsDesk::changed);
    f.ask(0);
    f.settle();
    EXPECT_EQ(f.went, 1);
    EXPECT_EQ(f.desk.summary(), streakOf(5));
    EXPECT_EQ(changed.count(), 1);
    f.ask(30);
    EXPECT_EQ(f.went, 1);

    // In flight: nothing more goes out, and the pacer keeps the time of the request that went.
    *f.held = true;
    f.ask(60);
    EXPECT_TRUE(f.desk.asking());
    f.ask(125);
    EXPECT_EQ(f.went, 2);
    f.gate->release();
    f.settle();
    *f.held = false;
    // 61 s after the request that went at 60, so it may go.
    f.ask(121);
    EXPECT_EQ(f.went, 3);
    f.settle();
    // An equal answer is still announced.
    EXPECT_EQ(changed.count(), 3);

    // A clock that went back lets a request through.
    f.ask(10);
    EXPECT_EQ(f.went, 4);
    f.settle();
}

TEST(StatsDeskTest, SummaryAgesOutAndOutdatedEnginesRest)
{
    StatsFixture f;
    f.ask(0);
    f.settle();
    // The failed reply comes while the fake clock still stands at its start, so the rest runs from
    // there: 400 s and 500 s both fall inside the 600.
    f.fail("engine_outdated");
    f.ask(60);
    f.settle();
    EXPECT_EQ(f.went, 2);
    // Ten minutes of quiet from the reply, from either path.
    f.ask(400);
    f.askForWidget(f.clock.now().addSecs(500));
    EXPECT_EQ(f.went, 2);
    f.clock.advance(899);
    EXPECT_EQ(f.desk.summary(), streakOf(5));
    // 901 s after the reply the summary is too old to show, though fetched() still returns it; at
    // 899 s it was still shown.
    f.clock.advance(2);
    EXPECT_EQ(f.desk.summary(), std::nullopt);
    EXPECT_EQ(f.desk.fetched(), streakOf(5));
    *f.answer = streakOf(7);
    // The clock now stands at 901 s, so this request is made at 1802 s, well past the ten minutes.
    f.ask(901);
    f.settle();
    EXPECT_EQ(f.went, 3);
    EXPECT_EQ(f.desk.summary(), streakOf(7));
}

TEST(StatsDeskTest, FailuresClearOnlyForSignOutCodes)
{
    const struct {
        const char* code;
        bool kept;
    } cases[] = {{"network", true}, {"timeout", true}, {"not_linked", false}, {"signed_out", false}, {"not_signed_in", false}};
    for (const auto& c : cases) {
        StatsFixture f;
        // A good answer first, so that there is a summary for the failure to keep or clear.
        f.ask(0);
        f.settle();
        f.fail(c.code);
        f.ask(60);
        f.settle();
        EXPECT_EQ(f.desk.summary().has_value(), c.kept) << c.code;
    }
}

TEST(StatsDeskTest, SignOutDropsTheLateReply)
{
    StatsFixture f;
    f.ask(0);
    f.settle();
    *f.held = true;
    f.ask(60);
    QSignalSpy changed(&f.desk, &StatsDesk::changed);
    f.desk.refresh(false, f.clock.now().addSecs(61));
    EXPECT_EQ(f.desk.fetched(), std::nullopt);
    EXPECT_EQ(changed.count(), 1);
    f.desk.refresh(false, f.clock.now().addSecs(62)); // nothing left to clear: no announcement
    EXPECT_EQ(changed.count(), 1);
    f.gate->release();
    f.settle();
    // The late reply carried a streak of 5, yet it is neither stored nor announced.
    EXPECT_EQ(f.desk.fetched(), std::nullopt);
    EXPECT_EQ(changed.count(), 1);
}

TEST(StatsDeskTest, WidgetsAskRarelyAndOnlyWhenPlaced)
{
    StatsFixture f;
    const QDateTime t0 = f.clock.now();
    f.askForWidget(t0, false);
    EXPECT_EQ(f.went, 0);
    // Same moment as the unplaced call: that one used up no turn.
    f.askForWidget(t0);
    f.settle();
    EXPECT_EQ(f.went, 1);
    // The summary came 5 minutes ago: no request.
    f.askForWidget(t0.addSecs(300));
    EXPECT_EQ(f.went, 1);
    // Eleven minutes after the last widget request, with an older summary: a request.
    f.askForWidget(t0.addSecs(660));
    f.settle();
    EXPECT_EQ(f.went, 2);
}

TEST(StatsDeskTest, AsksTheStandInOnlyFromEngine35)
{
    for (const qint64 version : {qint64(34), qint64(45)}) {
        test::SimEngine engine(version);
        ASSERT_TRUE(engine.started());
        sim::StatsEngine stats(engine.sim());
        StatsDesk desk;
        desk.refresh(true, QDateTime::currentDateTimeUtc());
        ASSERT_TRUE(nv::test::waitUntil([&] { return !desk.asking(); }, 10000));
        if (version < 35) {
            EXPECT_EQ(stats.asked(), 0);
            EXPECT_EQ(desk.fetched(), std::nullopt);
            continue;
        }
        EXPECT_EQ(stats.asked(), 1);
        const std::optional<NVStatsSummary> s = desk.summary();
        ASSERT_TRUE(s);
        EXPECT_EQ(s->streak, 3) << "the stand-in's days on track up to yesterday, since the day time was bought";
        EXPECT_EQ(s->timezone, QString::fromUtf8(QTimeZone::systemTimeZoneId()));
        ASSERT_TRUE(s->reclaimed && s->improvement && s->grid);
        EXPECT_EQ(s->reclaimed->week, NVReportWeeks::week(QDateTime::currentDateTime(), QTimeZone::systemTimeZone()));
        // An engine that does not know the op reads as too old.
        stats.refuse(QStringLiteral("unknown_operation"));
        // Called directly, past the desk and its pacing. The unknown operation is turned into
        // engine_outdated, while not_linked below comes through unchanged.
        EXPECT_EQ(Engine::statsSummary().error().code, "engine_outdated");
        stats.refuse(QStringLiteral("not_linked"));
        EXPECT_EQ(Engine::statsSummary().error().code, "not_linked");
    }
}
