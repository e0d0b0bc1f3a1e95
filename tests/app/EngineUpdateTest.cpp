// The running program on a stand-in engine older than the one the build
// carries (the stand-in's own installer, found through NORVALE_INSTALLER as
// scripts/run.sh hands it over): the update is offered once the working window
// shows, never over the required update, and accepted with the keyboard it
// runs that installer, after which the engine is the carried one.
#include "AppProcess.h"
#include "XServer.h"
#include "support/Patience.h"

#include "support/Screens.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#ifdef NV_DEV_OVERRIDES
using nv::test::AppProcess;
using nv::test::XServer;

namespace {

// The installed engine and the one its installer carries.
constexpr int kInstalled = 54;
constexpr int kCarried = 55;

void carryNewer(AppProcess& app, QStringList& simOptions)
{
    app.setAppEnv(QStringLiteral("NORVALE_INSTALLER"), app.engineDir() + QStringLiteral("/installer"));
    simOptions << QStringLiteral("--installer-version") << QString::number(kCarried);
}

QByteArray engineVersionFile(const AppProcess& app)
{
    QFile file(app.engineDir() + QStringLiteral("/version"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

} // namespace

TEST(EngineUpdateTest, TheOfferWaitsForTheWorkingWindowAndComesOnce)
{
    nv::test::TempDir dir;
    const QString gate = dir.write(QStringLiteral("gate.json"), R"({"status":"required","version":"9.1.0"})");
    AppProcess app;
    QStringList options{QStringLiteral("--update-gate"), gate};
    carryNewer(app, options);
    app.setAppEnv(QStringLiteral("NORVALE_GATE_SECONDS"), QStringLiteral("1"));
    ASSERT_TRUE(app.start(kInstalled, options));
    ASSERT_TRUE(app.waitFor("required update on screen", 20000)) << app.seen().constData();
    // Several of the state's rounds go by with the engine outdated: the screen stays alone.
    EXPECT_TRUE(app.waitFor("engine 54", 10000)) << app.seen().constData();
    QTest::qWait(6000);
    EXPECT_FALSE(app.seen().contains("engine update offered")) << app.seen().constData();

    app.clearSeen();
    dir.write(QStringLiteral("gate.json"), R"({"status":"none"})");
    ASSERT_TRUE(app.waitFor("working window on screen", 20000)) << app.seen().constData();
    EXPECT_TRUE(app.waitFor("engine update offered, engine 54 carried 55", 10000)) << app.seen().constData();
    // Back to the required update and out again: still the one offer.
    dir.write(QStringLiteral("gate.json"), R"({"status":"required","version":"9.1.0"})");
    ASSERT_TRUE(app.waitFor("required update on screen", 20000)) << app.seen().constData();
    app.clearSeen();
    dir.write(QStringLiteral("gate.json"), R"({"status":"none"})");
    ASSERT_TRUE(app.waitFor("working window on screen", 20000)) << app.seen().constData();
    QTest::qWait(6000);
    EXPECT_FALSE(app.seen().contains("engine update offered")) << app.seen().constData();
    EXPECT_TRUE(app.answersWithin(1000));
}

TEST(EngineUpdateTest, UpdateNowInstallsTheCarriedEngine)
{
    if (!XServer::available())
        GTEST_SKIP() << "Xvfb or xdotool is not installed";
    XServer x;
    ASSERT_TRUE(x.started());
    AppProcess app;
    QStringList options;
    carryNewer(app, options);
    app.showOn(x, QStringLiteral("nv.guard.debug=true;nv.keys.debug=true;nv.window.info=true"));
    ASSERT_TRUE(app.start(kInstalled, options));
    ASSERT_TRUE(app.waitFor("engine update offered, engine 54 carried 55", 30000)) << app.seen().constData();
    ASSERT_TRUE(x.focusWindow(QStringLiteral("An engine update is ready"))) << app.seen().constData();
    QTest::qWait(500);
    const QRect offered = x.windowGeometry(QStringLiteral("An engine update is ready"));
    const QImage offer = x.grab(QSize(offered.right() + 1, offered.bottom() + 1));
    ASSERT_FALSE(offer.isNull());
    EXPECT_TRUE(offer.copy(offered).save(nv::test::screensDir() + QStringLiteral("/running-engine-update-offer.png")));

    ASSERT_TRUE(app.tabUntil(x, "| Update now")) << app.seen().constData();
    app.clearSeen();
    ASSERT_TRUE(x.key({QStringLiteral("Return")}));
    // The stand-in's installer runs and the stand-in answers as the carried engine.
    EXPECT_TRUE(nv::test::waitUntil([&] { return engineVersionFile(app) == QByteArray::number(kCarried); }, 60000))
        << engineVersionFile(app).constData();
    EXPECT_TRUE(app.waitFor("engine 55", 20000)) << app.seen().constData();
    // Done closes the sheet, and an up-to-date engine is offered nothing more.
    ASSERT_TRUE(app.tabUntil(x, "| Done")) << app.seen().constData();
    ASSERT_TRUE(x.key({QStringLiteral("Return")}));
    EXPECT_TRUE(x.windowGone(QStringLiteral("An engine update is ready"), 5000));
    EXPECT_TRUE(app.answersWithin(1000));
    EXPECT_FALSE(app.seen().contains("engine update offered"));
}
#endif
