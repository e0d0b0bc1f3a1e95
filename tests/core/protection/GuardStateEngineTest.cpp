// The store against the engine stand-in: real files in its folder, real pings
// over the sealed channel, the stand-in's own limit command.
#include "core/protection/GuardState.h"
#include "support/Patience.h"

#include "core/base/Clock.h"
#include "core/engine/EngineLimits.h"
#include "core/engine/RunningEngine.h"
#include "core/protection/EngineTime.h"
#include "support/EngineStateFixture.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/SimWorld.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

namespace {

GuardState::Options quiet()
{
    GuardState::Options o;
    o.intervalMs = 0;
    o.builtInKeyCount = 1;
    return o;
}

} // namespace

TEST(GuardStateEngineTest, FollowsTheEngineOnePublicationPerChange)
{
    test::SimEngine engine(54);
    ASSERT_TRUE(engine.started());
    sim::SimWorld world(engine.folder().path());
    world.install(engine.sim());
    world.setInstalled(true);
    const double now = Clock::nowSeconds();
    world.setHealth(test::healthyReport(now));

    GuardState g(GuardState::Backend::live(), GuardState::Neighbours{}, quiet());
    EXPECT_TRUE(g.installed());
    EXPECT_EQ(g.engineVersion(), 54);
    ASSERT_TRUE(nv::test::waitUntil([&] { return RunningEngine::shared().version() == 54; }, 5000));
    EXPECT_TRUE(g.engineRunning());
    EXPECT_FALSE(g.healthAlarm());
    EXPECT_EQ(g.walletAvailability().kind, WalletAvailability::Kind::SignedOut);

    QSignalSpy changed(&g, &GuardState::changed);
    // Each step changes one thing on the engine's side, then lets the store
    // look twice: the change is published once, the second look adds nothing.
    const auto step = [&](const char* what, const std::function<void()>& change) {
        changed.clear();
        change();
        g.refresh();
        // The ping that pass started has come back before the second look.
        QTest::qWait(150);
        g.refresh();
        QTest::qWait(150);
        EXPECT_EQ(changed.count(), 1) << what;
    };

    step("a YouTube window opens", [&] { world.setWindow(QStringLiteral("yt"), now - 600, 300); });
    EXPECT_EQ(g.yt(), PlatformStatus::running(600));

    step("it runs out", [&] { world.setWindow(QStringLiteral("yt"), now - 600, 900); });
    EXPECT_EQ(g.yt().kind, PlatformStatus::Kind::blocked);
    EXPECT_EQ(g.ytResetAt(), EngineTime::date(now - 600 + 86400));

    step("the Instagram limit is lowered by command",
         [&] { ASSERT_TRUE(Engine::setAppLimit(5, QStringLiteral("ig")).ok()); });
    EXPECT_EQ(g.limits().ig.daily, 300);
    EXPECT_EQ(g.ig(), PlatformStatus::notStarted(300));

    step("a focus lock starts", [&] { world.setFocusUntil(now + 600); });
    EXPECT_EQ(g.focusUntil(), EngineTime::date(now + 600));

    step("the proxy goes down", [&] {
        QJsonObject down = test::healthyReport(now);
        down.insert(QStringLiteral("proxy_up"), false);
        world.setHealth(down);
    });
    EXPECT_TRUE(g.healthAlarm());

    step("the device is signed in with a wallet", [&] {
        world.setAccount(QJsonObject{
            {QStringLiteral("linked"), true},
            {QStringLiteral("device_id"), QStringLiteral("M1")},
            {QStringLiteral("updated_at"), now},
            {QStringLiteral("wallet"),
             QJsonObject{{QStringLiteral("enabled"), true},
                         {QStringLiteral("balance"), QJsonObject{{QStringLiteral("minor"), 250},
                                                                 {QStringLiteral("currency"), QStringLiteral("EUR")}}}}}});
    });
    EXPECT_TRUE(g.account().linked);
    ASSERT_TRUE(g.wallet());
    EXPECT_EQ(g.walletAvailability().kind, WalletAvailability::Kind::Ready);

    step("the server goes out of reach", [&] {
        world.setAccount(QJsonObject{{QStringLiteral("linked"), true},
                                     {QStringLiteral("device_id"), QStringLiteral("M1")},
                                     {QStringLiteral("updated_at"), now + 1},
                                     {QStringLiteral("server_reachable"), false}});
    });
    EXPECT_EQ(g.walletAvailability().kind, WalletAvailability::Kind::Offline);

    // The engine's answers: a disk that cannot be written for ten minutes.
    changed.clear();
    world.setPingExtras(QJsonObject{{QStringLiteral("unsaved_since"), now - 700}});
    // A ping already on its way may still bring the old answer: look until it shows.
    ASSERT_TRUE(nv::test::waitUntil([&] {
        g.refresh();
        return g.diskFull();
    }, 5000));
    QTest::qWait(150);
    EXPECT_EQ(changed.count(), 1);

    // The engine stops answering.
    engine->stop();
    changed.clear();
    ASSERT_TRUE(nv::test::waitUntil([&] {
        g.refresh();
        return !g.engineRunning();
    }, 10000));
    EXPECT_FALSE(g.diskFull());
    EXPECT_EQ(changed.count(), 1);
}
