// The self-test against the engine stand-in over real sockets: the ping, the
// probe through the proxy port with its owner check, and the report.
#include "core/base/Prefs.h"
#include "core/diagnostics/AppDiagnostics.h"
#include "core/engine/BlockPageProbe.h"
#include "core/selftest/ProtectionTestDesk.h"
#include "support/SelfTestStandIn.h"
#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace nv;
using Check = NVProtectionTest::Check;
using Phase = ProtectionTestDesk::Phase;
using test::SelfTestStandIn;

namespace {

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
    SelfTestStandIn s;
    ASSERT_TRUE(s.engine.started());
    test::TempDir dir;
    Prefs prefs(dir.filePath("prefs.json"));
    ProtectionTestDesk desk(SelfTestStandIn::backend(prefs));

    EXPECT_EQ(SelfTestStandIn::settled(desk), Phase::Kind::passed);

    s.probe.setLetThrough(true);
    ASSERT_EQ(SelfTestStandIn::settled(desk), Phase::Kind::failed);
    EXPECT_EQ(desk.phase().check, Check::blockPage);

    s.probe.setLetThrough(false);
    s.engine->stop();
    ASSERT_EQ(SelfTestStandIn::settled(desk), Phase::Kind::failed);
    EXPECT_EQ(desk.phase().check, Check::engine);
}

TEST(SelfTestStandInTest, TheProbeTrustsOnlyRootOrTheEngineUserOnThePort)
{
    SelfTestStandIn s;
    ASSERT_TRUE(s.engine.started());
    EXPECT_TRUE(Engine::blockPageShows());
    // Someone else's program on the port may show any page it likes: it does not count.
    test::FakeTcpTable stranger(test::FakeTcpTable::realWithOwner(s.engine->port(), 501));
    EXPECT_FALSE(Engine::blockPageShows());
}

TEST(SelfTestStandInTest, TheReportReachesTheEngineOnlyOnceDiagnosticsAreAllowed)
{
    SelfTestStandIn s;
    ASSERT_TRUE(s.engine.started());
    test::TempDir dir;
    Prefs prefs(dir.filePath("prefs.json"));
    AppDiagnostics::shared().reset();
    ProtectionTestDesk::Backend b = SelfTestStandIn::backend(prefs);
    b.allowed = {}; // the real sender's permission
    ProtectionTestDesk desk(b);

    s.probe.setLetThrough(true);
    EXPECT_EQ(SelfTestStandIn::settled(desk), Phase::Kind::failed);
    EXPECT_TRUE(selfTestReports(s.engine.sim()).isEmpty());

    AppDiagnostics::shared().setAllowed(true);
    EXPECT_EQ(SelfTestStandIn::settled(desk), Phase::Kind::failed);
    const QList<sim::Request> reports = selfTestReports(s.engine.sim());
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].sealed);
    EXPECT_EQ(reports[0].items.value("result"), "fail");
    EXPECT_EQ(reports[0].items.value("check"), "block_page");
    // The stand-in keeps it where a separate program's test can read it.
    EXPECT_GT(QFile(s.engine.folder().path() + "/" + sim::SelfTestEngine::kReceivedFile).size(), 0);
    AppDiagnostics::shared().reset();
}
