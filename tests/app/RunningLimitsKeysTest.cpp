// The running program's Limits page, worked by keys under a window manager:
// a lowering confirmed with Space leaves the keys in the card, on a minute
// of the strip that now stands where the confirm button was, with its ring,
// never on the sidebar.
#include "RunningOnDesktop.h"

#include "support/Screens.h"

#include <QImage>

#include <gtest/gtest.h>

#ifdef NV_DEV_OVERRIDES
class RunningLimitsKeysTest : public nv::test::RunningOnDesktop {};

TEST_F(RunningLimitsKeysTest, AConfirmedLoweringLeavesTheKeysInTheCard)
{
    ASSERT_NO_FATAL_FAILURE(start());
    nv::test::XServer& x = *this->x;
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
