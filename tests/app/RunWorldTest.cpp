// The world scripts/run.sh starts: the engine stand-in as the engine and as
// the maker's server, and Norvale pointed at both as the run build is, on an
// X desktop whose window manager shows no tray. The day starts signed in
// with money in the wallet; a later launch brings the window back; closing
// the window quits, since nothing would be left to reach the program by.
#include "AppProcess.h"
#include "TestPrograms.h"
#include "XServer.h"
#include "support/Patience.h"

#include "core/base/EnginePaths.h"
#include "core/focus/FocusEngine.h"
#include "support/PrivateBus.h"
#include "support/Screens.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using nv::test::AppProcess;
using nv::test::XServer;

namespace {

// Tabs to each control in turn and presses it with Space, as a person goes through a sheet.
bool pressEach(AppProcess& app, XServer& x, const QList<QByteArray>& names)
{
    for (const QByteArray& name : names)
        if (!app.tabTo(x, name) || !x.key({QStringLiteral("space")}))
            return false;
    return true;
}

// The names the keyboard focus lands on, Tab by Tab, until it is back on `stop`.
QList<QByteArray> walkTo(AppProcess& app, XServer& x, const QByteArray& stop)
{
    QList<QByteArray> names;
    for (int i = 0; i < 80; ++i) {
        app.clearSeen();
        if (!x.key({QStringLiteral("Tab")}))
            break;
        app.waitFor("nv.keys: focus ", 1500);
        QByteArray line;
        if (!app.focusOn("focus ", 0, &line))
            continue;
        const QByteArray name = line.mid(6, line.indexOf(" |") - 6);
        if (name == stop)
            break;
        names << name;
    }
    return names;
}

// An X server with a window manager that shows no tray, a bus of the
// test's own with no tray host, and Norvale in the run script's world on
// them; the test is skipped where the pieces are not installed.
class RunWorldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
#ifndef NV_DEV_OVERRIDES
        GTEST_SKIP() << "an ordinary build ignores the engine and server overrides";
#endif
        if (!XServer::available())
            GTEST_SKIP() << "needs Xvfb and xdotool";
        x.emplace();
        ASSERT_TRUE(x->started());
        if (!XServer::windowManagerAvailable())
            GTEST_SKIP() << "needs openbox";
        ASSERT_TRUE(x->startWindowManager()) << x->windowManagerTrouble().toStdString();
        ASSERT_TRUE(bus.started());
    }

    // `usedUp`: the stand-in's day as scripts/run.sh starts it, YouTube used up;
    // `more`: further options of the stand-in.
    void start(bool usedUp = true, const QStringList& more = {})
    {
        app.setServer(true);
        app.setAppEnv(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        app.setAppEnv(QStringLiteral("DISPLAY"), x->display());
        app.setAppEnv(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        app.setAppEnv(QStringLiteral("QT_LOGGING_RULES"),
                      QStringLiteral("nv.guard.debug=true;nv.focus.debug=true;nv.keys.debug=true;nv.app.debug=true"));
        ASSERT_TRUE(app.start(45, (usedUp ? QStringList{QStringLiteral("--used-up"), QStringLiteral("yt")} : QStringList{}) + more));
    }

    std::optional<XServer> x;
    nv::test::PrivateBus bus;
    AppProcess app;
};

} // namespace

TEST_F(RunWorldTest, SignedInWithTheWalletAndTheWindowComesBackThenClosingQuits)
{
    start(false);
    XServer& x = *this->x;

    // A build with a server: signed in, and the wallet holds the stand-in's money.
    ASSERT_TRUE(app.waitFor("no tray on this desktop", 20000)) << app.seen().constData();
    ASSERT_TRUE(app.waitFor("linked true", 20000)) << app.seen().constData();
    EXPECT_TRUE(app.waitFor("wallet \"₹", 20000)) << app.seen().constData();
    EXPECT_FALSE(app.seen().contains("not available in this build")) << app.seen().constData();
    ASSERT_TRUE(x.windowShown(QStringLiteral("Norvale")));

    // A later launch, or an address handed over, brings the window to the front.
    ASSERT_TRUE(x.minimizeWindow(QStringLiteral("Norvale")));
    ASSERT_TRUE(x.windowGone(QStringLiteral("Norvale")));
    QProcess later;
    later.setProcessEnvironment(app.homeEnvironment());
    later.setProcessChannelMode(QProcess::MergedChannels);
    later.start(nv::TestPrograms::app());
    ASSERT_TRUE(later.waitForFinished(nv::test::patient(20000)));
    EXPECT_EQ(later.exitCode(), 0) << later.readAll().constData();
    EXPECT_TRUE(x.windowShown(QStringLiteral("Norvale")));
    ASSERT_TRUE(x.minimizeWindow(QStringLiteral("Norvale")));
    ASSERT_TRUE(x.windowGone(QStringLiteral("Norvale")));
    ASSERT_TRUE(app.handOver({QStringLiteral("norvale://today")}));
    EXPECT_TRUE(x.windowShown(QStringLiteral("Norvale")));

    // Closing the window ends the program.
    ASSERT_TRUE(x.closeWindow(QStringLiteral("Norvale")));
    EXPECT_EQ(app.waitForExit(20000), 0) << app.seen().constData();
}

// The wallet in the run world, by keyboard: its page with the balance, a
// top-up paid on the stand-in's own checkout page that arrives, and a spend
// that opens the used-up YouTube.
TEST_F(RunWorldTest, ATopUpArrivesAndASpendOpensYouTube)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        GTEST_SKIP() << "needs xdg-open";
    // The person's browser: it notes each page it is asked to open.
    const QString browser = app.home() + QStringLiteral("/browser");
    const QString opened = browser + QStringLiteral(".opened");
    QFile script(browser);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >>\"$0.opened\"\n");
    script.close();
    ASSERT_TRUE(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    app.setAppEnv(QStringLiteral("BROWSER"), browser);
    start();
    XServer& x = *this->x;
    ASSERT_TRUE(app.waitFor("YouTube 6/0 s, Instagram 0/900 s, linked true, wallet \"₹500", 20000)) << app.seen().constData();
    ASSERT_TRUE(x.windowShown(QStringLiteral("Norvale")));

    // The browser opens the stand-in's own checkout page, which counts as
    // paid a few seconds later; the page's link back to the wallet brings
    // the money in.
    ASSERT_TRUE(app.handOver({QStringLiteral("norvale://wallet")}));
    ASSERT_TRUE(app.waitFor("page wallet on screen", 10000)) << app.seen().constData();
    ASSERT_TRUE(x.focusWindow(QStringLiteral("Norvale")));
    QByteArray line;
    ASSERT_TRUE(app.tabTo(x, "nv.sidebar.wallet", &line)) << app.seen().constData();
    EXPECT_TRUE(line.endsWith("| Wallet, ₹500")) << line.constData();
    ASSERT_TRUE(app.tabTo(x, "nv.wallet.topup.topup.100")) << app.seen().constData();
    ASSERT_TRUE(x.key({QStringLiteral("space")}));
    ASSERT_TRUE(app.tabTo(x, "nv.recharge.pay")) << app.seen().constData();
    ASSERT_TRUE(x.key({QStringLiteral("space")}));
    QString page;
    ASSERT_TRUE(nv::test::waitUntil([&] { return !(page = QString::fromUtf8(nv::test::fileBytes(opened))).isEmpty(); }, 10000));
    EXPECT_TRUE(page.startsWith(QStringLiteral("http://127.0.0.1:")) && page.contains(u"/norvale/v1/checkout/pur_"))
        << page.toStdString();
    app.clearSeen();
    ASSERT_TRUE(app.handOver({QStringLiteral("norvale://wallet")}));
    EXPECT_TRUE(app.waitFor("wallet \"₹600", 30000)) << app.seen().constData();
    QTest::qWait(1000);
    x.grab(QSize(1280, 860)).save(nv::test::screensDir() + QStringLiteral("/run-world-topped-up.png"));
    ASSERT_TRUE(x.focusWindow(QStringLiteral("added")));
    ASSERT_TRUE(app.tabTo(x, "nv.recharge.done")) << app.seen().constData();
    ASSERT_TRUE(x.key({QStringLiteral("space")}));
    ASSERT_TRUE(x.windowGone(QStringLiteral("added")));

    // Ten minutes of YouTube from the balance: the engine opens it for them.
    ASSERT_TRUE(x.focusWindow(QStringLiteral("Norvale")));
    ASSERT_TRUE(app.tabTo(x, "nv.wallet.use.yt", &line)) << app.seen().constData();
    EXPECT_TRUE(line.endsWith("| YouTube, Closed")) << line.constData();
    ASSERT_TRUE(x.key({QStringLiteral("space")}));
    // The sheet may lay its choices out again once the prices come: choose
    // until its continue button names the ten minutes' price.
    for (int tries = 0; tries < 3 && !line.contains("₹10"); ++tries) {
        ASSERT_TRUE(app.tabUntil(x, "| 10 minutes, ₹10")) << app.seen().constData();
        ASSERT_TRUE(x.key({QStringLiteral("space")}));
        ASSERT_TRUE(app.tabTo(x, "nv.spend.continue", &line)) << app.seen().constData();
    }
    ASSERT_TRUE(line.contains("₹10")) << line.constData();
    ASSERT_TRUE(x.key({QStringLiteral("space")}));
    // The yes button waits out the notice's few seconds.
    QTest::qWait(6000);
    ASSERT_TRUE(app.tabUntil(x, "| Spend ₹10")) << app.seen().constData();
    app.clearSeen();
    ASSERT_TRUE(x.key({QStringLiteral("space")}));
    EXPECT_TRUE(app.waitFor("YouTube 4/", 20000)) << app.seen().constData();
    EXPECT_TRUE(app.waitFor("wallet \"₹590", 20000)) << app.seen().constData();
    const QJsonObject state = QJsonDocument::fromJson(nv::test::fileBytes(app.engineDir() + QStringLiteral("/state.json"))).object();
    const QJsonObject paid = state.value("paid").toObject();
    EXPECT_TRUE(std::any_of(paid.begin(), paid.end(), [](const QJsonValue& p) { return p.toObject().value("tgt").toString() == u"yt"; }))
        << QJsonDocument(state).toJson().constData();
    QTest::qWait(1000);
    x.grab(QSize(1280, 860)).save(nv::test::screensDir() + QStringLiteral("/run-world-spent.png"));
    // The receipt puts the keys on its Done itself: no Tab is needed, and none would move them.
    ASSERT_TRUE(app.focusOn("| Done", 10000)) << app.seen().constData();
    ASSERT_TRUE(x.key({QStringLiteral("space")}));

    ASSERT_TRUE(x.closeWindow(QStringLiteral("Norvale")));
    EXPECT_EQ(app.waitForExit(20000), 0) << app.seen().constData();
}

// Today in the run world, by keyboard: the now door opens the used-up
// YouTube with a live countdown and the engine keeps the opening; then a Deep
// Focus session started from the focus page well after launch covers the
// desktop and is cancelled within its first two minutes.
TEST_F(RunWorldTest, ADoorOpensYouTubeAndDeepFocusStartsFromTheFocusPage)
{
    QElapsedTimer sinceLaunch;
    sinceLaunch.start();
    start();
    XServer& x = *this->x;
    ASSERT_TRUE(app.waitFor("YouTube 6/0 s", 20000)) << app.seen().constData();
    ASSERT_TRUE(x.focusWindow(QStringLiteral("Norvale")));
    ASSERT_TRUE(app.tabTo(x, "nv.today.extra.yt")) << app.seen().constData();
    ASSERT_TRUE(x.key({QStringLiteral("space")}));
    ASSERT_TRUE(app.tabUntil(x, "| Now door. 3 free minutes now")) << app.seen().constData();
    ASSERT_TRUE(x.key({QStringLiteral("space")}));
    ASSERT_TRUE(app.tabTo(x, "nv.free.go")) << app.seen().constData();
    app.clearSeen();
    ASSERT_TRUE(x.key({QStringLiteral("space")}));
    // Open for the door's three minutes, counted down on the sheet and on Today.
    ASSERT_TRUE(app.waitFor("YouTube 2/", 20000)) << app.seen().constData();
    const QJsonObject grants = QJsonDocument::fromJson(nv::test::fileBytes(app.engineDir() + QStringLiteral("/state.json")))
                                   .object()
                                   .value("grants")
                                   .toObject();
    const double until = grants.value("yt").toObject().value("emerg_until").toDouble();
    EXPECT_NEAR(until - double(QDateTime::currentSecsSinceEpoch()), 180, 15) << QJsonDocument(grants).toJson().constData();
    QTest::qWait(1500);
    x.grab(QSize(1280, 860)).save(nv::test::screensDir() + QStringLiteral("/run-world-door.png"));
    ASSERT_TRUE(app.tabTo(x, "nv.free.close")) << app.seen().constData();
    ASSERT_TRUE(x.key({QStringLiteral("space")}));
    ASSERT_TRUE(x.windowGone(QStringLiteral("YouTube is")));

    // Deep Focus for 25 minutes from the focus page, more than ten seconds after launch.
    QTest::qWait(int(std::max<qint64>(0, 11000 - sinceLaunch.elapsed())));
    ASSERT_TRUE(x.focusWindow(QStringLiteral("Norvale")));
    ASSERT_TRUE(pressEach(app, x, {"nv.today.focusNow", "nv.focus.mode.deep", "nv.focus.length25", "main"}))
        << app.seen().constData();
    // The confirmation's own start, once the keys are in it.
    ASSERT_TRUE(app.tabTo(x, "nv.deep.addApp")) << app.seen().constData();
    ASSERT_TRUE(app.tabTo(x, "main")) << app.seen().constData();
    app.clearSeen();
    ASSERT_TRUE(x.key({QStringLiteral("space")}));
    // The covering window, with the running session's end and its cancel.
    ASSERT_TRUE(x.windowShown(QStringLiteral("Deep Focus"), 20000)) << app.seen().constData();
    QTest::qWait(1500);
    x.grab(QSize(1280, 860)).save(nv::test::screensDir() + QStringLiteral("/run-world-deep-focus.png"));

    // Cancelled from the covering window within its first two minutes.
    ASSERT_TRUE(x.focusWindow(QStringLiteral("Deep Focus")));
    ASSERT_TRUE(app.tabTo(x, "cancel")) << app.seen().constData();
    app.clearSeen();
    ASSERT_TRUE(x.key({QStringLiteral("space")}));
    ASSERT_TRUE(x.windowGone(QStringLiteral("Deep Focus")));
    // Today offers focus time again: no session runs.
    ASSERT_TRUE(x.focusWindow(QStringLiteral("Norvale")));
    EXPECT_TRUE(app.tabTo(x, "nv.today.focusNow")) << app.seen().constData();

    ASSERT_TRUE(x.closeWindow(QStringLiteral("Norvale")));
    EXPECT_EQ(app.waitForExit(20000), 0) << app.seen().constData();
}

// A Focus Lock, by keyboard: before it Today offers the scrolling pass and
// YouTube's extra time, and a link's Focus Lock sheet offers its end times;
// locked from Today › Focus time, neither pass nor door is offered, since the
// lock promises no free minutes and no wallet.
TEST_F(RunWorldTest, AFocusLockLeavesTodayNoPassOrDoorToOffer)
{
    start();
    XServer& x = *this->x;
    ASSERT_TRUE(app.waitFor("YouTube 6/0 s", 20000)) << app.seen().constData();
    ASSERT_TRUE(app.waitFor("wallet \"₹", 20000)) << app.seen().constData();
    ASSERT_TRUE(x.focusWindow(QStringLiteral("Norvale")));
    // YouTube's extra time shows once its doors are read, which a slow build may
    // bring after the wallet's line.
    ASSERT_TRUE(app.tabTo(x, "nv.today.extra.yt")) << app.seen().constData();
    ASSERT_TRUE(app.tabTo(x, "nv.today.passDoor")) << app.seen().constData();
    ASSERT_TRUE(app.tabTo(x, "nv.today.focusNow")) << app.seen().constData();
    const QList<QByteArray> before = walkTo(app, x, "nv.today.focusNow");
    EXPECT_TRUE(before.contains("nv.today.passDoor")) << before.join(' ').constData();
    EXPECT_TRUE(before.contains("nv.today.extra.yt")) << before.join(' ').constData();

    // A link's Focus Lock sheet offers the lock's own end times: the first an
    // hour on, up to the next five minutes, then 2, 4 and 8 hours (and 07:00
    // where it fits).
    ASSERT_TRUE(app.handOver({QStringLiteral("norvale://focus-lock")}));
    ASSERT_TRUE(x.focusWindow(QStringLiteral("Focus Lock")));
    QByteArray tile;
    ASSERT_TRUE(app.tabTo(x, "nv.focuslock.tile0", &tile)) << app.seen().constData();
    EXPECT_TRUE(tile.contains(", in 1 hour")) << tile.constData();
    ASSERT_TRUE(app.tabTo(x, "nv.focuslock.tile3", &tile)) << app.seen().constData();
    QTest::qWait(500);
    x.grab(QSize(1280, 860)).save(nv::test::screensDir() + QStringLiteral("/run-world-focus-lock-sheet.png"));
    ASSERT_TRUE(x.key({QStringLiteral("Escape")}));
    ASSERT_TRUE(x.windowGone(QStringLiteral("Focus Lock")));
    ASSERT_TRUE(x.focusWindow(QStringLiteral("Norvale")));

    // Focus time › Focus Lock › 15 min.
    ASSERT_TRUE(pressEach(app, x, {"nv.today.focusNow", "nv.focus.length15", "main"})) << app.seen().constData();
    ASSERT_TRUE(nv::test::waitUntil([&] { return QFile::exists(app.engineDir() + QStringLiteral("/focus.json")); }, 20000));
    ASSERT_TRUE(x.focusWindow(QStringLiteral("Norvale")));
    ASSERT_TRUE(app.tabTo(x, "nv.today.focusNow")) << app.seen().constData();
    const QList<QByteArray> locked = walkTo(app, x, "nv.today.focusNow");
    EXPECT_FALSE(locked.contains("nv.today.passDoor")) << locked.join(' ').constData();
    EXPECT_FALSE(locked.contains("nv.today.extra.yt")) << locked.join(' ').constData();
    QTest::qWait(1000);
    x.grab(QSize(1280, 860)).save(nv::test::screensDir() + QStringLiteral("/run-world-focus-lock.png"));

    ASSERT_TRUE(x.closeWindow(QStringLiteral("Norvale")));
    EXPECT_EQ(app.waitForExit(20000), 0) << app.seen().constData();
}

// A quit refused during a Deep Focus session, its alert left open and the
// main window closed: the session's end closes the alert (its words are no
// longer true), brings the main window back and keeps the program running;
// an address handed over while an alert is open waits for its answer.
TEST_F(RunWorldTest, TheSessionsEndClosesTheRefusedQuitAndBringsTheWindowBack)
{
    start(false, {QStringLiteral("--deep-seconds"), QStringLiteral("60")});
    XServer& x = *this->x;
    ASSERT_TRUE(app.waitFor("linked true", 20000)) << app.seen().constData();
    ASSERT_TRUE(x.windowShown(QStringLiteral("^Norvale")));

    nv::EnginePaths paths;
    paths.engineDir = app.engineDir();
    paths.port = quint16(app.enginePort().toUInt());
    nv::EnginePaths::setCurrent(paths);
    ASSERT_TRUE(nv::FocusEngine::deepStart(25).ok);
    nv::EnginePaths::resetCurrent();
    ASSERT_TRUE(x.windowShown(QStringLiteral("^Deep Focus$"), 20000)) << app.seen().constData();
    // The cover hides other programs, never Norvale's own window: it stays in
    // sight, light over the dark cover.
    const auto mainInSight = [&] { return qGray(x.grab(QSize(1280, 860)).pixel(640, 700)) > 200; };
    EXPECT_TRUE(nv::test::waitUntil(mainInSight)) << app.seen().constData();
    x.grab(QSize(1280, 860)).save(nv::test::screensDir() + QStringLiteral("/run-world-deep-started.png"));

    // Ctrl+Q in the main window is refused with the session's end.
    ASSERT_TRUE(x.activateWindow(QStringLiteral("^Norvale")));
    ASSERT_TRUE(x.key({QStringLiteral("ctrl+q")}));
    ASSERT_TRUE(x.windowShown(QStringLiteral("^Deep Focus is on$"))) << app.seen().constData();
    // An address handed over meanwhile waits for the alert's answer.
    ASSERT_TRUE(app.handOver({QStringLiteral("norvale://focus-lock")}));
    EXPECT_FALSE(x.windowShown(QStringLiteral("Focus Lock"), 3000));
    x.grab(QSize(1280, 860)).save(nv::test::screensDir() + QStringLiteral("/run-world-deep-quit-refused.png"));
    ASSERT_TRUE(x.focusWindow(QStringLiteral("^Deep Focus is on$")));
    ASSERT_TRUE(x.key({QStringLiteral("space")}));
    ASSERT_TRUE(x.windowGone(QStringLiteral("^Deep Focus is on$"))) << app.seen().constData();
    EXPECT_TRUE(x.windowShown(QStringLiteral("Focus Lock"), 10000)) << app.seen().constData();
    ASSERT_TRUE(x.key({QStringLiteral("Escape")}));
    ASSERT_TRUE(x.windowGone(QStringLiteral("Focus Lock")));

    // Closing the main window asks to quit too: refused, its alert stands on
    // its own and the window comes back; closed again, the alert stays open.
    ASSERT_TRUE(x.activateWindow(QStringLiteral("^Norvale")));
    ASSERT_TRUE(x.key({QStringLiteral("alt+F4")}));
    ASSERT_TRUE(x.windowShown(QStringLiteral("^Deep Focus is on$"))) << app.seen().constData();
    ASSERT_TRUE(x.windowShown(QStringLiteral("^Norvale"))) << app.seen().constData();
    ASSERT_TRUE(x.closeWindow(QStringLiteral("^Norvale"))) << app.seen().constData();
    ASSERT_TRUE(x.windowShown(QStringLiteral("^Deep Focus is on$"))) << app.seen().constData();

    // The session ends: the cover and the alert go, the main window comes
    // back and tells of the end, and the program goes on.
    app.clearSeen();
    ASSERT_TRUE(x.windowGone(QStringLiteral("^Deep Focus$"), 60000)) << app.seen().constData();
    EXPECT_TRUE(x.windowGone(QStringLiteral("^Deep Focus is on$"))) << app.seen().constData();
    EXPECT_TRUE(x.windowShown(QStringLiteral("^Norvale"))) << app.seen().constData();
    EXPECT_TRUE(app.waitFor("ended: done", 10000)) << app.seen().constData();
    // The picture once the toast has come in, dark at the window's foot.
    nv::test::waitUntil([&] { return qGray(x.grab(QSize(1280, 860)).pixel(640, 772)) < 80; });
    x.grab(QSize(1280, 860)).save(nv::test::screensDir() + QStringLiteral("/run-world-deep-ended.png"));
    ASSERT_TRUE(app.running());
    ASSERT_TRUE(app.handOver({QStringLiteral("norvale://focus-lock")}));
    EXPECT_TRUE(x.windowShown(QStringLiteral("Focus Lock"), 10000)) << app.seen().constData();
    ASSERT_TRUE(app.running());
}
