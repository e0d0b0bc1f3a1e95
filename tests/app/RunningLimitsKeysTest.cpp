// The running program's Limits page, worked by keys under a window manager:
// a lowering confirmed with Space leaves the keys in the card, on a minute
// of the strip that now stands where the confirm button was, with its ring,
// never on the sidebar.
#include "AppProcess.h"
#include "XServer.h"

#include "support/Screens.h"

#include <QImage>

#include <gtest/gtest.h>

#ifdef NV_DEV_OVERRIDES
using nv::test::AppProcess;
using nv::test::XServer;

TEST(RunningLimitsKeysTest, AConfirmedLoweringLeavesTheKeysInTheCard)
{
    if (!XServer::available())
        GTEST_SKIP() << "needs Xvfb and xdotool";
    if (!XServer::windowManagerAvailable())
        GTEST_SKIP() << "needs openbox";
    XServer x;
    ASSERT_TRUE(x.started());
    ASSERT_TRUE(x.startWindowManager()) << x.windowManagerTrouble().toStdString();
    AppProcess app;
    app.showOn(x);
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(app.waitFor("working window on screen", 60000)) << app.seen().constData();
    ASSERT_TRUE(x.activateWindow(QStringLiteral("^Norvale")));
    ASSERT_TRUE(app.tabUntil(x, "focus nv.sidebar.settings |") && x.key({QStringLiteral("Return")}));
    ASSERT_TRUE(app.tabUntil(x, "focus nv.settings.row.limits |") && x.key({QStringLiteral("Return")}))
        << app.seen().constData();
    ASSERT_TRUE(app.tabUntil(x, "focus both.min10 |")) << app.seen().constData();
    ASSERT_TRUE(x.key({QStringLiteral("space")}));
    ASSERT_TRUE(app.tabUntil(x, "focus both.apply |")) << app.seen().constData();
    app.clearSeen();
    ASSERT_TRUE(x.key({QStringLiteral("space")}));
    EXPECT_TRUE(app.focusOn("focus both.min", 20000)) << app.seen().constData();
    EXPECT_TRUE(app.waitFor("ring shown both.min", 5000)) << app.seen().constData();
    EXPECT_FALSE(app.seen().contains("focus nv.sidebar")) << app.seen().constData();
    const QImage shot = x.grab(QSize(1280, 860));
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(nv::test::screensDir() + QStringLiteral("/limits-keys-after-lowering.png")));
}
#endif
