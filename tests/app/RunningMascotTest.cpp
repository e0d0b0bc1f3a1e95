// The mascot in the running program on a display of its own, against the
// stand-in: the Today page's scene is reached with the keyboard under its
// own name and read as one element (the chip, then the speech).
#include "AppProcess.h"
#include "XServer.h"

#include "support/Screens.h"

#include <QImage>

#include <gtest/gtest.h>

#ifdef NV_DEV_OVERRIDES
using nv::test::AppProcess;
using nv::test::XServer;

TEST(RunningMascotTest, TabReachesTheTodaySceneByItsOwnName)
{
    if (!XServer::available())
        GTEST_SKIP() << "Xvfb or xdotool is not installed";
    XServer x;
    ASSERT_TRUE(x.started());
    AppProcess app;
    app.showOn(x);
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(app.waitFor("working window on screen", 20000)) << app.seen().constData();
    ASSERT_TRUE(x.focusWindow(QStringLiteral("Norvale")));

    QByteArray line;
    ASSERT_TRUE(app.tabTo(x, "nv.today.scene", &line)) << app.seen().constData();
    // "focus nv.today.scene | <chip>, <speech>"
    const QByteArray said = line.mid(line.indexOf('|') + 1).trimmed();
    EXPECT_TRUE(said.contains(", ")) << line.constData();
    EXPECT_GT(said.indexOf(", "), 0) << "the chip comes first";
    EXPECT_FALSE(said.endsWith(", ")) << "then the speech";

    const QRect window = x.windowGeometry(QStringLiteral("Norvale"));
    const QImage screen = x.grab(QSize(1280, 860));
    ASSERT_FALSE(screen.isNull());
    EXPECT_TRUE(screen.copy(window.isEmpty() ? screen.rect() : window & screen.rect())
                    .save(nv::test::screensDir() + QStringLiteral("/today-running.png")));
}
#endif
