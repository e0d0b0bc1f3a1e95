#include "core/base/Prefs.h"
#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"
#include "core/selftest/ProtectionTestDesk.h"
#include "support/GuardStore.h"
#include "support/TempDir.h"
#include "support/Patience.h"

#include <QJsonValue>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

using namespace nv;
using Check = NVProtectionTest::Check;
using Phase = ProtectionTestDesk::Phase;

namespace {

// A desk whose checks answer as told, whose timers the test fires, on the store's clock.
struct Rig {
    test::TempDir dir;
    Prefs prefs{dir.filePath("prefs.json")};
    std::optional<Check> outcome;
    std::shared_ptr<std::atomic<bool>> certificateFile = std::make_shared<std::atomic<bool>>(true);
    std::shared_ptr<std::atomic<int>> runs = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::atomic<bool>> allowed = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<QList<Engine::Items>> reports = std::make_shared<QList<Engine::Items>>();
    QList<std::pair<int, std::function<void()>>> timers;
    std::unique_ptr<ProtectionTestDesk> desk;

    ProtectionTestDesk& make()
    {
        ProtectionTestDesk::Backend b;
        b.checks = [this, runs = runs] {
            ++*runs;
            return outcome;
        };
        b.allowed = [allowed = allowed] { return allowed->load(); };
        // The report is written from the worker; the test reads it after the phase settles.
        b.report = [reports = reports](const Engine::Items& items) { reports->append(items); };
        b.after = [this](int ms, std::function<void()> work) { timers.append({ms, std::move(work)}); };
        b.prefs = &prefs;
        b.certificateFileThere = [file = certificateFile] { return file->load(); };
        desk = std::make_unique<ProtectionTestDesk>(b);
        return *desk;
    }
    bool settle()
    {
        return nv::test::waitUntil([this] { return desk->phase().kind != Phase::Kind::running; }, 5000);
    }
    // Fires the one pending timer and says how long it waited.
    int fire()
    {
        EXPECT_EQ(timers.size(), 1);
        auto [ms, work] = timers.takeFirst();
        work();
        return ms;
    }
};

} // namespace

TEST(ProtectionTestDeskTest, ChecksRunInOrderAndTheFirstFailureEndsTheTest)
{
    struct Case {
        bool engine, certificate, blockPage;
        std::optional<Check> failed;
        QString asked;
    };
    const Case cases[] = {
        {true, true, true, std::nullopt, "ecb"},
        {false, true, true, Check::engine, "e"},
        {true, false, true, Check::certificate, "ec"},
        {true, true, false, Check::blockPage, "ecb"},
    };
    for (const Case& c : cases) {
        QString asked;
        const NVProtectionTest::Checks checks{[&] { asked += 'e'; return c.engine; },
                                              [&] { asked += 'c'; return c.certificate; },
                                              [&] { asked += 'b'; return c.blockPage; }};
        EXPECT_EQ(NVProtectionTest::run(checks), c.failed) << asked.toStdString();
        EXPECT_EQ(asked, c.asked);
    }
    // A check that is missing counts as failed, never as passed.
    EXPECT_EQ(NVProtectionTest::run({}), Check::engine);
}

TEST(ProtectionTestDeskTest, PhasesOfARun)
{
    test::FakeClock clock{test::guard::at(test::guard::T0)};
    Rig rig;
    ProtectionTestDesk& desk = rig.make();
    EXPECT_EQ(desk.phase(), Phase::idle());

    desk.run(43);
    EXPECT_EQ(desk.phase(), Phase::outdated());
    EXPECT_EQ(*rig.runs, 0);
    EXPECT_FALSE(desk.lastRun()) << "an outdated engine is not a test";

    for (const Check check : {Check::engine, Check::certificate, Check::blockPage}) {
        rig.outcome = check;
        desk.run(44);
        EXPECT_EQ(desk.phase(), Phase::running());
        desk.run(44); // nothing while it runs
        ASSERT_TRUE(rig.settle());
        EXPECT_EQ(desk.phase(), Phase::failed(check, clock.now()));
    }
    EXPECT_EQ(*rig.runs, 3) << "one test for each pair of presses";

    rig.outcome.reset();
    clock.advance(60);
    desk.run(54);
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(desk.phase(), Phase::passed(clock.now()));
    EXPECT_EQ(desk.lastRun(), clock.now());
}

// The last outcome outlives the run: a desk made over the same preferences
// starts failed and tells the store so; a pass ends it; what is stored under
// the key and names no check reads as nothing kept.
TEST(ProtectionTestDeskTest, AFailureIsKeptAcrossAStartUntilATestPasses)
{
    test::FakeClock clock{test::guard::at(test::guard::T0)};
    Rig rig;
    rig.outcome = Check::certificate;
    rig.make().run(54);
    ASSERT_TRUE(rig.settle());
    const QDateTime failedAt = clock.now();
    clock.advance(600);

    test::guard::Store s;
    s.install();
    GuardState& g = s.make();
    rig.prefs.reload();
    ProtectionTestDesk& again = rig.make();
    EXPECT_EQ(again.phase(), Phase::failed(Check::certificate, failedAt));
    EXPECT_FALSE(g.selfTestFailed());
    again.startDaily(g);
    EXPECT_TRUE(g.selfTestFailed());
    EXPECT_EQ(g.certificateTrusted(), false);

    rig.outcome.reset();
    again.run(54);
    ASSERT_TRUE(rig.settle());
    EXPECT_FALSE(g.selfTestFailed());
    EXPECT_EQ(rig.make().phase(), Phase::idle());

    for (const auto& stored : {QJsonValue("engine "), QJsonValue("blockPage"), QJsonValue(""), QJsonValue(3)}) {
        if (stored.isString())
            rig.prefs.setText(ProtectionTestDesk::kLastFailedKey, stored.toString());
        else
            rig.prefs.setInt(ProtectionTestDesk::kLastFailedKey, stored.toInt());
        EXPECT_EQ(rig.make().phase(), Phase::idle()) << stored.toVariant().toString().toStdString();
    }
    rig.prefs.setText(ProtectionTestDesk::kLastFailedKey, "block_page");
    rig.prefs.remove(ProtectionTestDesk::kLastRunKey);
    const Phase kept = rig.make().phase();
    EXPECT_EQ(kept.kind, Phase::Kind::failed) << "no time kept: failed all the same";
    EXPECT_EQ(kept.check, Check::blockPage);
    EXPECT_TRUE(kept.at.isValid());
}

// After a restart the kept certificate failure reads as a run would read
// now: the trust button is named only while there is a file to trust.
TEST(ProtectionTestDeskTest, AKeptCertificateFailureReadsAsARunWouldAfterAStart)
{
    const QString en = QStringLiteral("en");
    for (const bool fileThere : {true, false}) {
        Rig rig;
        *rig.certificateFile = fileThere;
        rig.outcome = Check::certificate;
        rig.make().run(54);
        ASSERT_TRUE(rig.settle());
        const QString ran = rig.desk->line(en);
        EXPECT_EQ(ran, tr(fileThere ? "mac.selftest.fix.certificateHere" : "mac.selftest.fix.certificateNoFile"));
        rig.prefs.reload();
        EXPECT_EQ(rig.make().line(en), ran) << "file there: " << fileThere;
        // The file came or went while the program was not running.
        *rig.certificateFile = !fileThere;
        EXPECT_EQ(rig.make().line(en),
                  tr(fileThere ? "mac.selftest.fix.certificateNoFile" : "mac.selftest.fix.certificateHere"));
    }
}

// While a new test runs the last failure stands; a pass clears it.
TEST(ProtectionTestDeskTest, TheLastFailureStandsWhileANewTestRuns)
{
    Rig rig;
    ProtectionTestDesk& desk = rig.make();
    EXPECT_EQ(desk.lastFailure(), std::nullopt);
    rig.outcome = Check::engine;
    desk.run(54);
    EXPECT_EQ(desk.lastFailure(), std::nullopt) << "no test has finished yet";
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(desk.lastFailure(), Check::engine);
    rig.outcome.reset();
    desk.run(54);
    EXPECT_EQ(desk.phase().kind, Phase::Kind::running);
    EXPECT_EQ(desk.lastFailure(), Check::engine);
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(desk.lastFailure(), std::nullopt);
}

TEST(ProtectionTestDeskTest, TheReportGoesOutOnlyWhileDiagnosticsAreAllowed)
{
    Rig rig;
    ProtectionTestDesk& desk = rig.make();
    rig.outcome = Check::blockPage;
    desk.run(54);
    ASSERT_TRUE(rig.settle());
    EXPECT_TRUE(rig.reports->isEmpty());

    *rig.allowed = true;
    desk.run(54);
    ASSERT_TRUE(rig.settle());
    rig.outcome.reset();
    desk.run(54);
    ASSERT_TRUE(rig.settle());
    const QList<Engine::Items> expected{{{"result", "fail"}, {"check", "block_page"}}, {{"result", "pass"}}};
    EXPECT_EQ(*rig.reports, expected);
}

TEST(ProtectionTestDeskTest, LineFollowsThePhase)
{
    test::FakeClock clock{test::guard::at(test::guard::T0)};
    Rig rig;
    ProtectionTestDesk& desk = rig.make();
    const QString en = QStringLiteral("en");
    EXPECT_EQ(desk.line(en), tr("mac.selftest.sub"));

    struct Case {
        std::optional<Check> outcome;
        QString text;
        bool certificateFile = true;
    };
    const Case cases[] = {
        {std::nullopt, tr("mac.selftest.passed", NVFormat::hhmm(clock.now()))},
        {Check::blockPage, tr("mac.selftest.fix.blockPage")},
        {Check::engine, tr("mac.selftest.fix.engine")},
        {Check::certificate, tr("mac.selftest.fix.certificateHere")},
        // With no file there is no Trust certificate button to press.
        {Check::certificate, tr("mac.selftest.fix.certificateNoFile"), false},
    };
    for (const Case& c : cases) {
        rig.outcome = c.outcome;
        *rig.certificateFile = c.certificateFile;
        desk.run(54);
        EXPECT_EQ(desk.line(en), tr("mac.selftest.running"));
        ASSERT_TRUE(rig.settle());
        EXPECT_EQ(desk.line(en), c.text);
    }
    desk.run(40);
    EXPECT_EQ(desk.line(en), tr("mac.selftest.outdated"));
    // The passed line names the time of the test.
    EXPECT_TRUE(cases[0].text.contains(NVFormat::hhmm(clock.now()))) << cases[0].text.toStdString();
}

TEST(ProtectionTestDeskTest, DailyLooksAfterTwoMinutesThenHourlyAndTestsWhenADayHasPassed)
{
    test::guard::Store s;
    s.install(54);
    GuardState& guard = s.make();
    Rig rig;
    // Whether the look just fired started a test (the test itself then runs to its end).
    const auto tested = [&rig] {
        const bool started = rig.desk->phase() == Phase::running();
        EXPECT_TRUE(rig.settle());
        return started;
    };
    {
        ProtectionTestDesk& desk = rig.make();
        desk.startDaily(guard);
        desk.startDaily(guard); // once only
        ASSERT_EQ(rig.timers.size(), 1);
        // Never tested: the first look tests.
        EXPECT_EQ(rig.fire(), ProtectionTestDesk::kFirstLookMs);
        EXPECT_TRUE(tested());
        // Within the day the hourly looks leave it be.
        s.clock.advance(23 * 3600);
        EXPECT_EQ(rig.fire(), ProtectionTestDesk::kLookMs);
        EXPECT_FALSE(tested());
        s.clock.advance(3600);
        EXPECT_EQ(rig.fire(), ProtectionTestDesk::kLookMs);
        EXPECT_TRUE(tested());
    }

    // A restart 23 hours later: the stored time holds, so the first look waits.
    s.clock.advance(23 * 3600);
    rig.timers.clear();
    rig.prefs.reload();
    ProtectionTestDesk& again = rig.make();
    again.startDaily(guard);
    EXPECT_EQ(rig.fire(), ProtectionTestDesk::kFirstLookMs);
    EXPECT_FALSE(tested());
    s.clock.advance(3600);
    rig.fire();
    EXPECT_TRUE(tested());
    EXPECT_EQ(*rig.runs, 3);
}

TEST(ProtectionTestDeskTest, DueRule)
{
    const QDateTime now = test::guard::at(test::guard::T0);
    EXPECT_TRUE(ProtectionTestDesk::due(std::nullopt, now));
    EXPECT_TRUE(ProtectionTestDesk::due(QDateTime(), now));
    EXPECT_FALSE(ProtectionTestDesk::due(now.addSecs(-86'399), now));
    EXPECT_TRUE(ProtectionTestDesk::due(now.addSecs(-86'400), now));
    // A stamp from the future (the clock was set back) does not hold the test off for ever.
    EXPECT_TRUE(ProtectionTestDesk::due(now.addSecs(3600), now));
}

TEST(ProtectionTestDeskTest, NoEngineNoDailyTest)
{
    test::guard::Store s;
    GuardState& guard = s.make(); // nothing installed
    Rig rig;
    ProtectionTestDesk& desk = rig.make();
    desk.startDaily(guard);
    rig.fire();
    EXPECT_EQ(desk.phase(), Phase::idle());
    // It keeps looking, for an engine installed later.
    EXPECT_EQ(rig.timers.size(), 1);
}
