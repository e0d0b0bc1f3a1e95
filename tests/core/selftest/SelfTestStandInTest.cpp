// The self-test against the engine stand-in over real sockets: the ping, the
// probe through the proxy port with its owner check, and the report.
#include "core/diagnostics/AppDiagnostics.h"
#include "core/engine/BlockPageProbe.h"
#include "core/selftest/ProtectionTestDesk.h"
#include "support/FakeTcpTable.h"
#include "support/SimEngine.h"
#include "support/TempDir.h"
#include "tools/engine-sim/SelfTestEngine.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace nv;
using Check = NVProtectionTest::Check;
using Phase = ProtectionTestDesk::Phase;

namespace {

// The real engine and probe checks; the certificate is this computer's
// business, not the stand-in's, so it is told.
ProtectionTestDesk::Backend liveBackend(Prefs& prefs)
{
    ProtectionTestDesk::Backend b;
    b.checks = [] {
        NVProtectionTest::Checks checks = NVProtectionTest::Checks::live();
        checks.certificate = [] { return true; };
        return NVProtectionTest::run(checks);
    };
    b.after = [](int, std::function<void()>) {};
    b.prefs = &prefs;
    return b;
}

Phase::Kind settled(ProtectionTestDesk& desk, qint64 version = 54)
{
    desk.run(version);
    EXPECT_TRUE(QTest::qWaitFor([&] { return desk.phase().kind != Phase::Kind::running; }, 20000));
    return desk.phase().kind;
}

QList<sim::Request> selfTestReports(sim::EngineSim& sim)
{
    QList<sim::Request> out;
    for (const sim::Request& r : sim.requests())
        if (r.action == u"diag" && r.op == u"selftest")
            out << r;
    return out;
}

} // namespace

TEST(SelfTestStandInTest, PassesThenFailsAtTheBlockPageWhenTheProbeGoesThroughThenAtTheEngine)
{
    test::SimEngine engine(54);
    ASSERT_TRUE(engine.started());
    sim::SelfTestEngine standIn(engine.sim(), engine.folder().path());
    // The stand-in runs as this user; the table shows it as root, as the engine is.
    test::FakeTcpTable table(test::FakeTcpTable::realWithOwner(engine->port(), 0));
    test::TempDir dir;
    Prefs prefs(dir.filePath("prefs.json"));
    ProtectionTestDesk desk(liveBackend(prefs));

    EXPECT_EQ(settled(desk), Phase::Kind::passed);

    standIn.setLetThrough(true);
    ASSERT_EQ(settled(desk), Phase::Kind::failed);
    EXPECT_EQ(desk.phase().check, Check::blockPage);

    standIn.setLetThrough(false);
    engine->stop();
    ASSERT_EQ(settled(desk), Phase::Kind::failed);
    EXPECT_EQ(desk.phase().check, Check::engine);
}

TEST(SelfTestStandInTest, TheProbeTrustsOnlyRootOrTheEngineUserOnThePort)
{
    test::SimEngine engine(54);
    ASSERT_TRUE(engine.started());
    sim::SelfTestEngine standIn(engine.sim(), engine.folder().path());
    {
        test::FakeTcpTable table(test::FakeTcpTable::realWithOwner(engine->port(), 0));
        EXPECT_TRUE(Engine::blockPageShows());
    }
    // Someone else's program on the port may show any page it likes: it does not count.
    test::FakeTcpTable stranger(test::FakeTcpTable::realWithOwner(engine->port(), 501));
    EXPECT_FALSE(Engine::blockPageShows());
}

TEST(SelfTestStandInTest, TheReportReachesTheEngineOnlyOnceDiagnosticsAreAllowed)
{
    test::SimEngine engine(54);
    ASSERT_TRUE(engine.started());
    sim::SelfTestEngine standIn(engine.sim(), engine.folder().path());
    test::FakeTcpTable table(test::FakeTcpTable::realWithOwner(engine->port(), 0));
    test::TempDir dir;
    Prefs prefs(dir.filePath("prefs.json"));
    AppDiagnostics::shared().reset();
    ProtectionTestDesk::Backend b = liveBackend(prefs);
    b.allowed = {}; // the real sender's permission
    ProtectionTestDesk desk(b);

    standIn.setLetThrough(true);
    EXPECT_EQ(settled(desk), Phase::Kind::failed);
    EXPECT_TRUE(selfTestReports(engine.sim()).isEmpty());

    AppDiagnostics::shared().setAllowed(true);
    EXPECT_EQ(settled(desk), Phase::Kind::failed);
    const QList<sim::Request> reports = selfTestReports(engine.sim());
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].sealed);
    EXPECT_EQ(reports[0].items.value("result"), "fail");
    EXPECT_EQ(reports[0].items.value("check"), "block_page");
    // The stand-in keeps it where a separate program's test can read it.
    EXPECT_TRUE(QFile(engine.folder().path() + "/" + sim::SelfTestEngine::kReceivedFile).size() > 0);
    AppDiagnostics::shared().reset();
}
