// The notifier behind the real store: the stand-in's files change, the store's
// refresh passes hand it over, and each change posts once.
#include "core/notify/Notifier.h"

#include "core/base/Clock.h"
#include "core/engine/EngineLimits.h"
#include "core/protection/GuardState.h"
#include "support/EngineStateFixture.h"
#include "support/FakeNotificationCenter.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/SimWorld.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

TEST(NotifierEngineTest, EachChangeOfTheEnginesFilesPostsOnce)
{
    test::SimEngine engine(54);
    ASSERT_TRUE(engine.started());
    sim::SimWorld world(engine.folder().path());
    world.install(engine.sim());
    world.setInstalled(true);
    const double now = Clock::nowSeconds();
    world.setHealth(test::healthyReport(now));

    GuardState::Options options;
    options.intervalMs = 0;
    options.builtInKeyCount = 1;
    GuardState g(GuardState::Backend::live(), GuardState::Neighbours{}, options);
    test::FakeNotificationCenter centre;
    Notifier notifier(&centre);
    notifier.start();
    QObject::connect(&g, &GuardState::refreshed, [&] { notifier.observe(g); });
    g.refresh();
    ASSERT_TRUE(centre.shown.isEmpty()) << "the first look only records";

    const auto step = [&](const char* what, const std::function<void()>& change) {
        SCOPED_TRACE(what);
        centre.shown.clear();
        change();
        g.refresh();
        QTest::qWait(100);
        g.refresh();
        QStringList titles;
        for (const auto& r : centre.shown)
            titles << r.title;
        return titles;
    };

    EXPECT_EQ(step("a YouTube window opens", [&] { world.setWindow(QStringLiteral("yt"), now - 60, 60); }),
              QStringList{"YouTube: your 15 minutes have started."});
    EXPECT_EQ(step("it runs low", [&] { world.setWindow(QStringLiteral("yt"), now - 600, 700); }),
              (QStringList{"YouTube: 5 minutes left.", "3 min left today. Still going well."}))
        << "the site's warning, and the owner creeping up at three quarters used";
    const QStringList limit = step("Instagram's limit is lowered", [&] {
        ASSERT_TRUE(Engine::setAppLimit(5, QStringLiteral("ig")).ok());
    });
    EXPECT_EQ(limit, QStringList{"Daily limit is now 5 minutes"});
    ASSERT_EQ(centre.shown.size(), 1);
    EXPECT_EQ(centre.shown[0].body, "For Instagram, each day.");

    const auto account = [&](qint64 minor, double updated) {
        world.setAccount(QJsonObject{
            {"linked", true},
            {"device_id", "M1"},
            {"updated_at", updated},
            {"wallet", QJsonObject{{"enabled", true}, {"balance", QJsonObject{{"minor", minor}, {"currency", "EUR"}}}}}});
    };
    EXPECT_TRUE(step("the device is signed in with a wallet", [&] { account(250, now); }).isEmpty());
    EXPECT_EQ(step("money comes in", [&] { account(1250, now + 10); }), QStringList{"€10.00 added to your wallet."});
    EXPECT_TRUE(step("nothing changes", [] {}).isEmpty());
}
