// The world scripts/run.sh starts: the engine stand-in as the engine and as
// the maker's server, and Norvale pointed at both as the run build is, on an
// X desktop whose window manager shows no tray. The day starts signed in
// with money in the wallet; a later launch brings the window back; closing
// the window quits, since nothing would be left to reach the program by.
#include "AppProcess.h"
#include "XServer.h"

#include "support/PrivateBus.h"

#include <gtest/gtest.h>

using nv::test::AppProcess;
using nv::test::XServer;

namespace {

// Norvale in the run script's world on the X server `x`, with a bus of the test's own that has no tray host.
void startInTheRunWorld(AppProcess& app, const XServer& x, const nv::test::PrivateBus& bus, const QStringList& simOptions = {})
{
    app.setServer(true);
    app.setAppEnv(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    app.setAppEnv(QStringLiteral("DISPLAY"), x.display());
    app.setAppEnv(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    ASSERT_TRUE(app.start(45, simOptions));
}

} // namespace

TEST(RunWorldTest, SignedInWithTheWalletAndTheWindowComesBackThenClosingQuits)
{
#ifndef NV_DEV_OVERRIDES
    GTEST_SKIP() << "an ordinary build ignores the engine and server overrides";
#endif
    if (!XServer::available())
        GTEST_SKIP() << "needs Xvfb and xdotool";
    XServer x;
    ASSERT_TRUE(x.started());
    if (!x.startWindowManager())
        GTEST_SKIP() << "needs openbox";
    nv::test::PrivateBus bus;
    ASSERT_TRUE(bus.started());
    AppProcess app;
    startInTheRunWorld(app, x, bus);

    // A build with a server: signed in, and the wallet holds the stand-in's money.
    ASSERT_TRUE(app.waitFor("no tray on this desktop", 20000)) << app.seen().constData();
    ASSERT_TRUE(app.waitFor("linked true", 20000)) << app.seen().constData();
    EXPECT_TRUE(app.waitFor("wallet \"₹", 20000)) << app.seen().constData();
    EXPECT_FALSE(app.seen().contains("not available in this build")) << app.seen().constData();
    ASSERT_TRUE(x.windowShown(QStringLiteral("Norvale")));

    // A later launch, or an address handed over, brings the window to the front.
    ASSERT_TRUE(x.minimizeWindow(QStringLiteral("Norvale")));
    ASSERT_TRUE(x.windowGone(QStringLiteral("Norvale")));
    ASSERT_TRUE(app.handOver({}));
    EXPECT_TRUE(x.windowShown(QStringLiteral("Norvale")));
    ASSERT_TRUE(x.minimizeWindow(QStringLiteral("Norvale")));
    ASSERT_TRUE(x.windowGone(QStringLiteral("Norvale")));
    ASSERT_TRUE(app.handOver({QStringLiteral("norvale://today")}));
    EXPECT_TRUE(x.windowShown(QStringLiteral("Norvale")));

    // Closing the window ends the program.
    ASSERT_TRUE(x.closeWindow(QStringLiteral("Norvale")));
    EXPECT_EQ(app.waitForExit(20000), 0) << app.seen().constData();
}
