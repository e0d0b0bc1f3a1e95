// The panel as a window of its own in the running program, under a real
// window manager on a display of the program's size: it opens wholly inside
// the desktop's free area, its frame included, at the default text size and
// at 200 % (where it is taller than the screen and scrolls), also when the
// desktop keeps a dock along the bottom and draws tall title bars.
#include "AppProcess.h"
#include "XServer.h"

#include "core/base/Prefs.h"
#include "support/Screens.h"

#include <QImage>

#include <gtest/gtest.h>

#ifdef NV_DEV_OVERRIDES
using nv::test::AppProcess;
using nv::test::XServer;

namespace {
// A dock of 48 pixels along the bottom and title bars about twice openbox's own.
const QByteArray kTallFrames = R"(<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>0</top><bottom>48</bottom><left>0</left><right>0</right></margins>
  <theme>
    <font place="ActiveWindow"><size>22</size></font>
    <font place="InactiveWindow"><size>22</size></font>
  </theme>
</openbox_config>
)";

struct Desktop {
    int textSize;
    bool tallFrames;
};
} // namespace

class RunningPanelTest : public testing::TestWithParam<Desktop> {};

TEST_P(RunningPanelTest, ThePanelWindowOpensWhollyOnTheScreen)
{
    if (!XServer::available())
        GTEST_SKIP() << "Xvfb or xdotool is not installed";
    const Desktop desktop = GetParam();
    const QRect free(0, 0, 1600, desktop.tallFrames ? 952 : 1000);
    XServer x(QStringLiteral("1600x1000x24"));
    ASSERT_TRUE(x.started());
    if (!XServer::windowManagerAvailable())
        GTEST_SKIP() << "needs openbox";
    ASSERT_TRUE(x.startWindowManager(desktop.tallFrames ? kTallFrames : QByteArray()))
        << x.windowManagerTrouble().toStdString();
    AppProcess app;
    app.showOn(x);
    nv::Prefs(app.prefsFile()).setInt(QStringLiteral("nv.textSize"), desktop.textSize);
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(app.waitFor("working window on screen", 20000)) << app.seen().constData();
    const QString title = QStringLiteral("Norvale panel");
    // Opened again, it comes back on the screen too.
    for (int round = 0; round < 2; ++round) {
        // The keys reach the window once the window manager has made it the active one.
        bool shown = false;
        for (int press = 0; press < 5 && !shown; ++press) {
            ASSERT_TRUE(x.activateWindow(QStringLiteral("Norvale")));
            ASSERT_TRUE(x.key({QStringLiteral("ctrl+shift+m")}));
            shown = x.windowShown(title, 3000);
        }
        ASSERT_TRUE(shown);
        ASSERT_TRUE(app.answersWithin(5000));
        const QRect panel = x.frameGeometry(title);
        EXPECT_GT(panel.height(), 400);
        EXPECT_TRUE(free.contains(panel)) << "round " << round << ": y " << panel.y() << " + " << panel.height() << " in "
                                          << free.height();
        if (round == 0) {
            const QImage shot = x.grab(QSize(1600, 1000));
            ASSERT_FALSE(shot.isNull());
            EXPECT_TRUE(shot.save(nv::test::screensDir()
                                  + QStringLiteral("/panel-window-%1%2.png")
                                        .arg(desktop.textSize)
                                        .arg(desktop.tallFrames ? QStringLiteral("-tall-frames") : QString())));
            ASSERT_TRUE(x.closeWindow(title));
            ASSERT_TRUE(x.windowGone(title));
        }
    }
}

// 2 is the default text size, 7 is 200 %.
INSTANTIATE_TEST_SUITE_P(Desktops, RunningPanelTest,
                         testing::Values(Desktop{2, false}, Desktop{7, false}, Desktop{7, true}),
                         [](const testing::TestParamInfo<Desktop>& info) {
                             return std::string(info.param.textSize == 2 ? "DefaultText" : "LargeText")
                                 + (info.param.tallFrames ? "TallFrames" : "");
                         });
#endif
