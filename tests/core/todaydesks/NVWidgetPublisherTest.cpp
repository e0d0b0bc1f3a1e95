/*
 * Runs a widget publisher against a temporary folder and a fake widget host, and checks when it
 * writes the snapshot file, tells the host to reload, sends an event or asks which widgets are
 * placed. The harness writes an engine day, refreshes a protection state from it, starts the
 * publisher and turns the event loop once, so most tests begin just after the first publish. From
 * there a test changes the day with used(), moves the injected clock with publishAt() and compares
 * counters. Minute-long spacings follow that clock, while the first delay, the debounce and the
 * disk retry take real event loop time.
 */
#include "core/todaydesks/NVWidgetPublisher.h"
#include "support/Patience.h"

#include "core/base/SaveTrouble.h"
#include "core/focus/FocusSim.h"
#include "core/todaydesks/StatsDesk.h"
#include "core/widgets/NVWidgetStore.h"
#include "platform/WidgetHost.h"
#include "support/EngineStateFixture.h"
#include "support/GuardStore.h"
#include "support/LogLines.h"
#include "support/SmallDisk.h"
#include "support/TempDir.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;
using namespace nv::test::guard;

namespace {

// A widget program that counts reloads and answers the placed ask when told.
struct FakeWidgetHost final : platform::WidgetHost {
    int reloads = 0;
    int asks = 0;
    QStringList families;
    // The ask that is still out. There is room for one: a second ask before answer() would replace
    // the first, whose callback would then never run.
    std::function<void(const QStringList&)> waiting;
    void reload() override { ++reloads; }
    void askPlaced(QObject*, std::function<void(const QStringList&)> answer) override
    {
        ++asks;
        waiting = std::move(answer);
    }
    // Answers the waiting ask with the current families. The callback is moved out and the slot
    // cleared before the call, so a callback that asks again stores its new ask without losing it.
    // With nothing waiting it does nothing.
    void answer()
    {
        auto a = std::move(waiting);
        waiting = nullptr;
        if (a)
            a(families);
    }
};

// A publisher at T0 that writes `file` and tells `host`.
NVWidgetPublisher::Options writingTo(const QString& file, FakeWidgetHost& host)
{
    NVWidgetPublisher::Options o;
    // Time stands still at T0 for this publisher, so whatever it does later comes from the event
    // loop and not from a changed moment.
    o.now = [] { return at(T0); };
    // The path is captured by value because the lambda outlives this call; the host is kept as a
    // pointer and has to outlive the publisher.
    o.target = [file] { return std::optional<QString>(file); };
    o.host = &host;
    o.firstDelayMs = 0;
    return o;
}

// The publisher is declared last so that it is destroyed first, while the host, the folder, the
// clock and the state it was given still exist.
struct PublisherHarness {
    Store store;
    test::TempDir dir;
    FakeWidgetHost host;
    QDateTime clock = at(T0);
    GuardState* state = nullptr;
    std::unique_ptr<NVWidgetPublisher> publisher;

    // A delay of 0 lets the single loop turn at the end make the first publish; with a longer
    // delay the harness returns before anything is written.
    explicit PublisherHarness(int firstDelayMs = 0)
    {
        store.install();
        store.folder.json("health.json", test::healthyReport(T0 - 10));
        // The state does not exist yet, so this call only writes the files; the refresh below is
        // what reads them. That is why used() tests the pointer.
        used(100);
        state = &store.make();
        state->refresh();
        NVWidgetPublisher::Options o;
        o.now = [this] { return clock; };
        o.target = [this] { return std::optional<QString>(dir.filePath("group/widget-snapshot.json")); };
        o.host = &host;
        o.appearance = [] { return NVWidgetSnapshot::Appearance::light; };
        o.firstDelayMs = firstDelayMs;
        publisher = std::make_unique<NVWidgetPublisher>(o);
        publisher->start(*state, StatsDesk::shared());
        QTest::qWait(0); // the first publish
    }

    // YouTube used this much of its 900 s today, as the engine writes it.
    void used(double seconds, std::optional<std::pair<double, double>> pass = std::nullopt)
    {
        // A fresh fixture for each call, so seconds is the total of the window and not an
        // addition: used(100) and then used(200) means 200 s used.
        test::EngineStateFixture f;
        f.window("yt", T0 - 3600, seconds);
        if (pass)
            f.pass("ig", pass->first, pass->second);
        f.writeTo(store.folder);
        if (state)
            state->refresh();
    }

    void publishAt(double seconds)
    {
        // The clock moves together with the argument, so code that asks o.now during the publish
        // gets the same moment as the one passed in.
        clock = at(seconds);
        publisher->publish(clock);
    }
};

} // namespace

TEST(NVWidgetPublisherTest, WritesTheFileAndReloadsOnStart)
{
    PublisherHarness h;
    EXPECT_EQ(h.publisher->writes(), 1);
    EXPECT_EQ(h.host.reloads, 1);
    EXPECT_EQ(h.host.asks, 1);
    // The harness never makes the group folder itself, and the file is read back through the
    // store, so this covers the path and the coding as well as the counter.
    const auto written = NVWidgetStore::read(h.dir.filePath("group/widget-snapshot.json"));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->writtenAt, at(T0));
    EXPECT_EQ(written->appearance, NVWidgetSnapshot::Appearance::light);
}

TEST(NVWidgetPublisherTest, TheFirstPublishWaitsItsDelay)
{
    PublisherHarness h(150);
    EXPECT_EQ(h.publisher->writes(), 0) << "nothing on the first turn of the loop";
    // The spy is made before the loop turns again, so the delayed signal cannot slip past between
    // the check above and the wait.
    QSignalSpy published(h.publisher.get(), &NVWidgetPublisher::published);
    ASSERT_TRUE(published.wait(2000));
    EXPECT_EQ(h.publisher->writes(), 1);
    EXPECT_EQ(h.host.reloads, 1);
}

TEST(NVWidgetPublisherTest, ChangesAreDebouncedIntoOnePublish)
{
    PublisherHarness h;
    QSignalSpy passes(h.publisher.get(), &NVWidgetPublisher::published);
    // Each change restarts the wait. The second comes 300 ms after the first and the check 300 ms
    // after that: a wait counted from the first change would have ended by then if it were 600 ms
    // or shorter.
    Q_EMIT h.state->changed();
    QTest::qWait(300);
    Q_EMIT h.state->changed();
    QTest::qWait(300);
    EXPECT_EQ(passes.count(), 0) << "still waiting 400 ms after the second change";
    ASSERT_TRUE(nv::test::waitUntil([&] { return passes.count() == 1; }, 1000));
    // Room for a second pass that must not come. Passes are counted rather than writes, because
    // the clock stays at T0 and an unchanged snapshot is not written again so soon.
    QTest::qWait(500);
    EXPECT_EQ(passes.count(), 1);
}

TEST(NVWidgetPublisherTest, AnUnchangedSnapshotIsRewrittenAfterTenMinutesWithoutAReload)
{
    PublisherHarness h;
    h.publishAt(T0 + 599);
    EXPECT_EQ(h.publisher->writes(), 1);
    // The ten minutes include their last second: 599 s after the write at T0 nothing happens, at
    // 600 s the file is written with the new time.
    h.publishAt(T0 + 600);
    EXPECT_EQ(h.publisher->writes(), 2);
    EXPECT_EQ(h.host.reloads, 1);
    EXPECT_EQ(NVWidgetStore::read(h.dir.filePath("group/widget-snapshot.json"))->writtenAt, at(T0 + 600));
}

TEST(NVWidgetPublisherTest, SameShapeReloadsOnceAMinuteAndANewShapeAtOnce)
{
    PublisherHarness h;
    // Seconds left only: written, the reload waits for the minute, once.
    h.used(200);
    h.publishAt(T0 + 10);
    EXPECT_EQ(h.publisher->writes(), 2);
    EXPECT_EQ(h.host.reloads, 1);
    // The last reload was at T0, so the next one for the same shape is due at T0 + 60, counted
    // from that reload and not from this write at T0 + 10.
    EXPECT_EQ(h.publisher->deferredReloadAt(), at(T0 + 60));
    h.used(300);
    h.publishAt(T0 + 20);
    EXPECT_EQ(h.publisher->writes(), 3);
    EXPECT_EQ(h.publisher->deferredReloadAt(), at(T0 + 60)) << "no second deferred reload";
    // Moving the clock and running the deferred reload by hand spares a real minute of waiting.
    h.clock = at(T0 + 60);
    h.publisher->runDeferred();
    EXPECT_EQ(h.host.reloads, 2);
    EXPECT_EQ(h.publisher->deferredReloadAt(), std::nullopt);
    // A minute after that reload, the same shape reloads at once.
    h.used(400);
    // Exactly 60 s after the reload at T0 + 60, which is already enough: the spacing includes its
    // end.
    h.publishAt(T0 + 120);
    EXPECT_EQ(h.host.reloads, 3);
    // Another change waits; running out changes the shape, reloads at once and drops the wait.
    h.used(500);
    h.publishAt(T0 + 125);
    ASSERT_TRUE(h.publisher->deferredReloadAt());
    // 1000 s is past the limit of 900 s, so no time is left. Only 10 s have gone by since the last
    // reload, yet the new shape does not wait for the minute.
    h.used(1000);
    h.publishAt(T0 + 130);
    EXPECT_EQ(h.host.reloads, 4);
    EXPECT_EQ(h.publisher->deferredReloadAt(), std::nullopt);
}

// Two snapshots with equal shapes may share the once-a-minute reload. The time of writing and the
// words about this week must therefore stay out of the shape, or nearly every publish would look
// new.
TEST(NVWidgetPublisherTest, TheShapeIgnoresSecondsLeftAndThisWeeksTime)
{
    NVWidgetSnapshot a;
    a.sectors = {NVWidgetSnapshot::Sector{NVWidgetSnapshot::SectorKey::yt, 900, 300, {}, {}, {}}};
    a.improvement = NVWidgetSnapshot::Improvement{};
    a.improvement->thisWeekSeconds = 100;
    a.improvement->words.thisWeek = "100";
    NVWidgetSnapshot b = a;
    b.writtenAt = at(T0);
    b.sectors[0].leftSeconds = 1;
    b.improvement->thisWeekSeconds = 200;
    b.improvement->words.thisWeek = "200";
    b.improvement->words.better = "better";
    EXPECT_EQ(NVWidgetPublisher::shape(a), NVWidgetPublisher::shape(b));
    // The shape does notice when time runs out: 300 s and 1 s left compare equal, 0.5 s does not,
    // so the step lies below one full second.
    b.sectors[0].leftSeconds = 0.5;
    EXPECT_NE(NVWidgetPublisher::shape(a), NVWidgetPublisher::shape(b));
}

TEST(NVWidgetPublisherTest, EventsAndThePlacedAskAreSpaced)
{
    PublisherHarness h;
    EXPECT_EQ(h.publisher->events(), 1);
    h.used(200);
    h.publishAt(T0 + 599);
    h.publisher->runDeferred();
    EXPECT_EQ(h.publisher->events(), 1) << "a reload 599 s after the last event sends none";
    // Running out changes the shape, which forces a reload only one second after the previous one.
    // It falls 600 s after the event at T0, so this reload sends the second event.
    h.used(1000);
    h.publishAt(T0 + 600);
    EXPECT_EQ(h.publisher->events(), 2);
    // The ask went out once at start; it is not asked again while out, nor within 300 s.
    EXPECT_EQ(h.host.asks, 1);
    h.host.families = {"medium"};
    h.host.answer();
    EXPECT_TRUE(h.publisher->widgetPlaced());
    // The first ask is answered and more than 300 s old, so a new one goes out at T0 + 650.
    h.publishAt(T0 + 650);
    EXPECT_EQ(h.host.asks, 2);
    h.publishAt(T0 + 700);
    EXPECT_EQ(h.host.asks, 2) << "still out";
    h.host.families.clear();
    h.host.answer();
    EXPECT_FALSE(h.publisher->widgetPlaced()) << "no program answering means none placed";
    h.publishAt(T0 + 800);
    EXPECT_EQ(h.host.asks, 2);
    // The 300 s count from the ask at T0 + 650, not from its answer, which came with the clock at
    // T0 + 700: 150 s on is too soon, exactly 300 s is enough.
    h.publishAt(T0 + 950);
    EXPECT_EQ(h.host.asks, 3);
}

TEST(NVWidgetPublisherTest, TheEdgeTimerIsKeptReplacedOrRemoved)
{
    PublisherHarness h;
    // Writes the end of a Focus Lock and refreshes the state, so that the next publish finds it as
    // a coming edge.
    const auto focusUntil = [&](double until) {
        h.store.folder.dataJson(QStringLiteral("focus.json"), QJsonObject{{QStringLiteral("until"), until}});
        h.state->refresh();
    };
    focusUntil(T0 + 40);
    h.publishAt(T0 + 1);
    ASSERT_EQ(h.publisher->edgeTimerAt(), at(T0 + 40));
    const QTimer* first = h.publisher->edgeTimer();
    h.publishAt(T0 + 2);
    EXPECT_EQ(h.publisher->edgeTimer(), first) << "the same edge keeps the timer";
    focusUntil(T0 + 30);
    h.publishAt(T0 + 3);
    // Compares the time and not the pointer, since a new timer may be given the address of a freed
    // one.
    EXPECT_EQ(h.publisher->edgeTimerAt(), at(T0 + 30)) << "a new edge replaces it";
    // No time of the snapshot lies ahead: no timer.
    NVWidgetSnapshot bare;
    // Only the time of writing is set, and it equals now. An edge must lie ahead, so arming with
    // this snapshot also has to remove the timer left from before.
    bare.writtenAt = at(T0);
    h.publisher->armEdge(bare, at(T0));
    EXPECT_EQ(h.publisher->edgeTimerAt(), std::nullopt);
    EXPECT_EQ(h.publisher->edgeTimer(), nullptr);
}

TEST(NVWidgetPublisherTest, WithoutAGroupFolderNothingIsWrittenEver)
{
    Store store;
    store.install();
    GuardState& g = store.make();
    g.refresh();
    FakeWidgetHost host;
    NVWidgetPublisher::Options o;
    o.now = [] { return at(T0); };
    o.target = [] { return std::optional<QString>(); };
    o.host = &host;
    NVWidgetPublisher publisher(o);
    publisher.start(g, StatsDesk::shared());
    QTest::qWait(0);
    // 700 s later the ten-minute rewrite and the next ask would both be due, so this shows that a
    // missing target stops them too, not just the first publish.
    publisher.publish(at(T0 + 700));
    EXPECT_EQ(publisher.writes(), 0);
    EXPECT_EQ(host.reloads, 0);
    EXPECT_EQ(host.asks, 0);
}

// A place that cannot be written: one line that names the path once, then why.
TEST(NVWidgetPublisherTest, AFailedWriteSaysWhereAndWhyOnce)
{
    Store store;
    store.install();
    GuardState& g = store.make();
    g.refresh();
    test::TempDir dir;
    // A plain file stands where the path needs a folder, so the folder cannot be made and the
    // write has to fail.
    QFile blocker(dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString file = dir.filePath("blocker/widget-snapshot.json");
    FakeWidgetHost host;
    // Has to listen before the publisher starts, because the line is logged during the first
    // publish.
    test::LogLines log("nv.widgets");
    NVWidgetPublisher publisher(writingTo(file, host));
    publisher.start(g, StatsDesk::shared());
    QTest::qWait(0);
    EXPECT_EQ(publisher.writes(), 0);
    const QStringList lines = log.lines().filter(QStringLiteral("could not write"));
    ASSERT_EQ(lines.size(), 1) << qPrintable(log.lines().join(u'\n'));
    const QString prefix = QStringLiteral("Norvale widgets: could not write ") + file + QStringLiteral(": ");
    EXPECT_TRUE(lines[0].startsWith(prefix)) << qPrintable(lines[0]);
    EXPECT_EQ(lines[0].count(file), 1) << qPrintable(lines[0]);
    // Something follows the prefix, namely the reason, and the check above makes sure that it does
    // not name the path again.
    EXPECT_GT(lines[0].size(), prefix.size());
}

// The day does not change while the disk is full and after: the snapshot is
// written all the same once there is room, and the widgets are told.
TEST(NVWidgetPublisherTest, AWriteTheFullDiskRefusedIsMadeOnceThereIsRoom)
{
    Store store;
    store.install();
    GuardState& g = store.make();
    g.refresh();
    test::TempDir dir;
    test::SmallDisk disk(dir.filePath("group"));
    // Mounting a small disk is not possible on every machine; the test is then skipped with the
    // reason rather than failed.
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    ASSERT_TRUE(disk.fill());
    const QString file = disk.folder() + "/widget-snapshot.json";
    FakeWidgetHost host;
    NVWidgetPublisher publisher(writingTo(file, host));
    publisher.start(g, StatsDesk::shared());
    QTest::qWait(0);
    EXPECT_EQ(publisher.writes(), 0);
    EXPECT_EQ(host.reloads, 0);

    disk.free();
    // Nobody calls publish() here and the clock still says T0, so the write can only come from the
    // publisher's own retry. Twice the first retry delay leaves room for a slow loop.
    ASSERT_TRUE(nv::test::waitUntil([&] { return publisher.writes() == 1; }, 2 * SaveTrouble::kFirstRetryMs));
    EXPECT_TRUE(NVWidgetStore::read(file).has_value());
    EXPECT_EQ(host.reloads, 1);
    // The debt is kept under the publisher's address in a shared object, so it has to be cleared
    // by the write that succeeds.
    EXPECT_FALSE(SaveTrouble::shared().owes(&publisher));
}

// The mood comes from Deep Focus as its desk reads it, and the desk reads it
// after the protection state's own pass: a session that starts, or ends
// elsewhere, while nothing else of the day changes still reaches the widgets,
// so "In the zone" shows during the session and only then.
TEST(NVWidgetPublisherTest, TheMoodFollowsDeepFocusInAndOut)
{
    test::FocusSim s;
    std::unique_ptr<GuardState> guard = s.installedGuard();
    guard->refresh();
    test::TempDir dir;
    const QString file = dir.filePath("group/widget-snapshot.json");
    FakeWidgetHost host;
    NVWidgetPublisher::Options o = writingTo(file, host);
    // Replaces the fixed T0 with the simulation's clock, so the publisher and the simulated
    // session share one time.
    o.now = [&s] { return s.clock.now(); };
    NVWidgetPublisher publisher(o);
    publisher.start(*guard, StatsDesk::shared(), *s.desk);
    // Reads the mood from the file, as a widget would. It is empty while there is no file, no
    // improvement or no mood, so callers wait for a value.
    const auto mood = [&] {
        const auto written = NVWidgetStore::read(file);
        return written && written->improvement && written->improvement->mood ? written->improvement->mood->id : QString();
    };
    ASSERT_TRUE(nv::test::waitUntil([&] { return !mood().isEmpty(); }, 5000));
    EXPECT_NE(mood(), "focus-zen");

    test::Answered started;
    s.desk->startDeep(30, {}, started.done());
    ASSERT_TRUE(started.wait());
    ASSERT_TRUE(started.reply->ok);
    // The desk has to read the started session before the publisher can learn of it; active and
    // session are both checked because the flag alone is no session.
    ASSERT_TRUE(s.reload(true, true));
    ASSERT_TRUE(s.desk->deep().active && s.desk->deep().session);
    EXPECT_TRUE(nv::test::waitUntil([&] { return mood() == u"focus-zen"; }, 5000)) << mood().toStdString();

    // Ended in the simulated world and not through the desk, so the desk finds out only with the
    // reload below.
    s.world.endDeepSession(QStringLiteral("done"));
    ASSERT_TRUE(s.reload(true, true));
    ASSERT_FALSE(s.desk->deep().active && s.desk->deep().session);
    // An empty mood must not pass as "no longer zen", hence both conditions.
    EXPECT_TRUE(nv::test::waitUntil([&] { return !mood().isEmpty() && mood() != u"focus-zen"; }, 5000))
        << mood().toStdString();
}
