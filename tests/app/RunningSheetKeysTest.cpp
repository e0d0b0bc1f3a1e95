// A sheet of the running program under a real window manager: it opens
// over its window, wholly on the screen; a click on the main window behind
// it makes that window the active one, and the keys must still reach the
// sheet, so Escape closes it and the window stays on the page it showed.
#include "AppProcess.h"
#include "XServer.h"
#include "support/Patience.h"

#include "support/Screens.h"

#include <QImage>
#include <QRegion>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

#ifdef NV_DEV_OVERRIDES
using nv::test::AppProcess;
using nv::test::XServer;

TEST(RunningSheetKeysTest, EscapeClosesTheStreakSheetAfterAClickOnTheWindowBehindIt)
{
    if (!XServer::available())
        GTEST_SKIP() << "Xvfb or xdotool is not installed";
    XServer x;
    ASSERT_TRUE(x.started());
    if (!XServer::windowManagerAvailable())
        GTEST_SKIP() << "needs openbox";
    ASSERT_TRUE(x.startWindowManager()) << x.windowManagerTrouble().toStdString();
    AppProcess app;
    app.showOn(x);
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(app.waitFor("working window on screen", 20000)) << app.seen().constData();
    // The main window's title starts with the program's name; the sheet's does not.
    const QString main = QStringLiteral("^Norvale");
    const QString sheet = QStringLiteral("Your streak");
    ASSERT_TRUE(x.activateWindow(main));

    // Progress's streak tile opens the sheet, as a person reaches it by keyboard.
    ASSERT_TRUE(app.tabTo(x, "nv.sidebar.progress")) << app.seen().constData();
    ASSERT_TRUE(x.key({QStringLiteral("space")}));
    ASSERT_TRUE(app.waitFor("nv.window: page progress")) << app.seen().constData();
    ASSERT_TRUE(app.tabTo(x, "nv.progress.streak")) << app.seen().constData();
    app.clearSeen();
    ASSERT_TRUE(x.key({QStringLiteral("Return")}));
    ASSERT_TRUE(x.windowShown(sheet));
    // The sheet's first control has the keys once its window is the active one.
    ASSERT_TRUE(app.waitFor("nv.keys: focus nv.sheet.close |")) << app.seen().constData();

    // Over the middle of its window, not where the window manager puts a window nobody placed.
    const QRect screen(0, 0, 1280, 860);
    QRect behind, over;
    const auto overItsWindow = [&] {
        behind = x.frameGeometry(main);
        over = x.frameGeometry(sheet);
        const QPoint off = over.center() - behind.center();
        return !behind.isEmpty() && !over.isEmpty() && screen.contains(over) && std::abs(off.x()) <= 40
            && std::abs(off.y()) <= 40;
    };
    EXPECT_TRUE(nv::test::waitUntil(overItsWindow, 5000)) << "the sheet at " << over.x() << ',' << over.y() << ' ' << over.width()
                                                      << 'x' << over.height() << ", its window at " << behind.x() << ','
                                                      << behind.y() << ' ' << behind.width() << 'x' << behind.height() << app.seen().constData();

    // A click on the window behind, where the sheet does not cover it.
    ASSERT_FALSE(behind.isEmpty());
    ASSERT_FALSE(over.isEmpty());
    const QRegion bare = QRegion(behind.adjusted(4, 40, -4, -4)) - QRegion(over.adjusted(-8, -8, 8, 8));
    ASSERT_FALSE(bare.isEmpty()) << "the sheet covers the whole window";
    app.clearSeen();
    ASSERT_TRUE(x.click(bare.begin()->center()));
    // The window manager makes the window behind the active one; the keys go back to the sheet.
    const QByteArray behindTook = "nv.keys: focus nv.progress.streak |", sheetTook = "nv.keys: focus nv.sheet.close |";
    ASSERT_TRUE(app.waitFor(behindTook)) << "the click never reached the window behind";
    EXPECT_TRUE(app.waitFor(sheetTook) && app.seen().lastIndexOf(sheetTook) > app.seen().indexOf(behindTook))
        << "the keys stayed with the window behind:\n" << app.seen().constData();
    EXPECT_TRUE(x.windowShown(sheet, 0));

    const QImage shot = x.grab(QSize(1280, 860));
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(nv::test::screensDir() + QStringLiteral("/streak-sheet-after-a-click-behind.png")));

    EXPECT_FALSE(app.seen().contains("nv.window: page ")) << app.seen().constData();
    app.clearSeen();
    ASSERT_TRUE(x.key({QStringLiteral("Escape")}));
    EXPECT_TRUE(x.windowGone(sheet)) << app.seen().constData();
    // The keys come back to the tile that opened the sheet, on the page it was opened from.
    EXPECT_TRUE(app.waitFor("nv.keys: focus nv.progress.streak |")) << app.seen().constData();
    EXPECT_FALSE(app.seen().contains("nv.window: page ")) << app.seen().constData();
    EXPECT_TRUE(x.windowShown(main, 0));
}
#endif
