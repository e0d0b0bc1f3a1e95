// The running program's Deep Focus cover under a real window manager: a
// click on the cover (to reach its buttons, or by chance) never buries the
// main window under it, round after round, and a window manager's Alt+Tab
// between them leaves the main window over the cover too.
#include "RunningOnDesktop.h"

#include "core/base/EnginePaths.h"
#include "core/focus/FocusEngine.h"
#include "support/Patience.h"
#include "support/Screens.h"

#include <QImage>

#include <gtest/gtest.h>

#ifdef NV_DEV_OVERRIDES
class RunningDeepCoverTest : public nv::test::RunningOnDesktop {};

TEST_F(RunningDeepCoverTest, TheMainWindowStaysOverTheCoverWhenTheCoverIsClicked)
{
    ASSERT_NO_FATAL_FAILURE(start());
    nv::test::XServer& x = *this->x;
    const QString mainTitle = QStringLiteral("^Norvale");
    const QByteArray main = x.windowId(mainTitle);
    ASSERT_FALSE(main.isEmpty());
    ASSERT_TRUE(x.activateWindow(mainTitle));

    nv::EnginePaths paths;
    paths.engineDir = app.engineDir();
    paths.port = quint16(app.enginePort().toUInt());
    nv::EnginePaths::setCurrent(paths);
    const nv::FocusReply started = nv::FocusEngine::deepStart(25);
    nv::EnginePaths::resetCurrent();
    ASSERT_TRUE(started.ok) << started.code.value_or("").toStdString();
    const QString coverTitle = QStringLiteral("^Deep Focus$");
    ASSERT_TRUE(x.windowShown(coverTitle, 30000)) << app.seen().constData();
    const QByteArray cover = x.windowId(coverTitle);
    ASSERT_FALSE(cover.isEmpty());

    // Over the cover: later in the window manager's stack, and the main window still shown.
    const auto mainOver = [&] {
        const QList<QByteArray> stack = x.stacking();
        return stack.contains(main) && stack.contains(cover) && stack.indexOf(main) > stack.indexOf(cover)
            && x.shownWindows().contains(main);
    };
    EXPECT_TRUE(nv::test::waitUntil(mainOver, 10000)) << "before any click";
    const QRect mainAt = x.frameGeometryOf(main);
    ASSERT_FALSE(mainAt.isEmpty());
    // A place of the cover's own, clear of the main window and of the cover's column of buttons.
    const QPoint onCover(std::max(2, mainAt.left() / 2), std::max(2, mainAt.top() / 2));
    ASSERT_FALSE(mainAt.contains(onCover));

    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(x.click(onCover));
        ASSERT_TRUE(nv::test::waitUntil([&] { return x.activeWindowId() == cover; }, 5000))
            << "the click gives the cover the keys";
        EXPECT_TRUE(nv::test::waitUntil(mainOver, 5000)) << "after the click on the cover";
        if (round == 1) {
            const QImage shot = x.grab(QSize(1280, 860));
            ASSERT_FALSE(shot.isNull());
            EXPECT_TRUE(shot.save(nv::test::screensDir() + QStringLiteral("/deep-cover-clicked.png")));
        }
        // The window manager's switcher, back and forth.
        ASSERT_TRUE(x.key({QStringLiteral("alt+Tab")}));
        EXPECT_TRUE(nv::test::waitUntil(mainOver, 5000)) << "after Alt+Tab";
    }
    EXPECT_TRUE(app.running());
}
#endif
