// The engine stand-in set up for the protection self-test: it answers the
// probe, shows as root's on the TCP table (as the engine would), and a desk
// runs the real engine and probe checks against it. The certificate is this
// computer's business, not the stand-in's, so the desk is told it is trusted.
#pragma once

#include "core/selftest/ProtectionTestDesk.h"
#include "support/FakeTcpTable.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/SelfTestEngine.h"
#include "Patience.h"

#include <QTest>

namespace nv::test {

struct SelfTestStandIn {
    SimEngine engine{54};
    sim::SelfTestEngine probe{engine.sim(), engine.folder().path()};
    FakeTcpTable table{FakeTcpTable::realWithOwner(engine->port(), 0)};

    static ProtectionTestDesk::Backend backend(Prefs& prefs)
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

    // Runs one test and waits for its end.
    static ProtectionTestDesk::Phase::Kind settled(ProtectionTestDesk& desk, qint64 version = 54)
    {
        desk.run(version);
        const bool ended = nv::test::waitUntil(
            [&] { return desk.phase().kind != ProtectionTestDesk::Phase::Kind::running; }, 20000);
        return ended ? desk.phase().kind : ProtectionTestDesk::Phase::Kind::running;
    }
};

} // namespace nv::test
