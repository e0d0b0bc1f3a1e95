// The address sheet of the running program's first run, on a desktop with no
// browser, under a real window manager and under none: a link opened by
// keyboard brings up the sheet with the address to copy, and once the sheet
// closes the first-run window has the keys again, back on the link that
// opened it with its ring, so the person goes on by keyboard without a click.
#include "AppProcess.h"
#include "XServer.h"
#include "support/Patience.h"

#include "support/Screens.h"

#include <QImage>

#include <gtest/gtest.h>

#ifdef NV_DEV_OVERRIDES
using nv::test::AppProcess;
using nv::test::XServer;

class RunningAddressSheetTest : public testing::TestWithParam<bool> {};

TEST_P(RunningAddressSheetTest, TheKeysComeBackToTheLinkOnceTheSheetCloses)
{
    // With a window manager, which hands the keys back itself, or without one.
    const bool windowManager = GetParam();
    if (!XServer::available())
        GTEST_SKIP() << "Xvfb or xdotool is not installed";
    XServer x;
    ASSERT_TRUE(x.started());
    if (windowManager && !XServer::windowManagerAvailable())
        GTEST_SKIP() << "needs openbox";
    if (windowManager) {
        ASSERT_TRUE(x.startWindowManager()) << x.windowManagerTrouble().toStdString();
    }
    AppProcess app;
    app.showOn(x, QStringLiteral("nv.keys.debug=true;nv.window.info=true;nv.setup.info=true"));
    ASSERT_TRUE(app.start(54, {QStringLiteral("--not-installed")}));
    ASSERT_TRUE(app.waitFor("first run on screen", 20000)) << app.seen().constData();
    const QString window = QStringLiteral("^Norvale");
    const QString sheet = QStringLiteral("No browser opened");
    ASSERT_TRUE(windowManager ? x.activateWindow(window) : x.focusWindow(window));
    const QByteArray windowId = x.windowId(window);
    ASSERT_FALSE(windowId.isEmpty());
    // Without a window manager no window is the active one; the focus log alone tells.
    const auto active = [&] { return !windowManager || x.activeWindowId() == windowId; };

    // The place step's agreement sentence, with its two links.
    ASSERT_TRUE(app.tabTo(x, "nv.setup.lang.en")) << app.seen().constData();
    app.clearSeen();
    ASSERT_TRUE(x.key({QStringLiteral("Return")}));
    ASSERT_TRUE(app.waitFor("first run step 2")) << app.seen().constData();
    ASSERT_TRUE(app.tabTo(x, "nv.setup.adult")) << app.seen().constData();
    ASSERT_TRUE(app.waitFor("nv.keys: ring shown nv.setup.adult")) << app.seen().constData();

    struct Close {
        const char* how;
        QString toLink; // within the sentence: Tab to the terms, then the privacy notice, shift+Tab back
        QStringList keys;
        bool click = false;
    };
    // Escape; Close clicked; Copy (it has the keys when the sheet opens) and then Escape.
    for (const Close& c : {Close{"Escape", QStringLiteral("Tab"), {QStringLiteral("Escape")}},
                           Close{"Close clicked", QStringLiteral("Tab"), {}, true},
                           Close{"Copy, then Escape", QStringLiteral("shift+Tab"),
                                 {QStringLiteral("Return"), QStringLiteral("Escape")}}}) {
        SCOPED_TRACE(c.how);
        app.clearSeen();
        ASSERT_TRUE(x.key({c.toLink}));
        ASSERT_TRUE(x.key({QStringLiteral("Return")}));
        ASSERT_TRUE(x.windowShown(sheet, 30000)) << app.seen().constData();
        // Nothing gives a new window the keys without a window manager: the person's click would.
        if (!windowManager) {
            ASSERT_TRUE(x.focusWindow(sheet));
        }
        ASSERT_TRUE(app.waitFor("focus nv.link.copy |")) << app.seen().constData();
        if (QByteArray(c.how) == "Escape") {
            const QImage open = x.grab(QSize(1280, 860));
            ASSERT_FALSE(open.isNull());
            EXPECT_TRUE(open.save(nv::test::screensDir() + QStringLiteral("/first-run-address-sheet%1.png")
                                  .arg(windowManager ? QString() : QStringLiteral("-no-window-manager"))));
        }
        app.clearSeen();
        for (const QString& key : c.keys)
            ASSERT_TRUE(x.key({key}));
        if (c.click) {
            // Close stands on the left of the pair at the sheet's foot.
            const QRect at = x.windowGeometry(sheet);
            ASSERT_FALSE(at.isEmpty());
            ASSERT_TRUE(x.click({at.x() + at.width() / 4, at.y() + at.height() * 4 / 5}));
        }
        ASSERT_TRUE(x.windowGone(sheet)) << app.seen().constData();
        EXPECT_TRUE(nv::test::waitUntil(active, 5000)) << "the first-run window stays inactive";
        EXPECT_TRUE(app.focusOn("focus nv.setup.adult |", 5000)) << app.seen().constData();
        // With the ring round it again, as before the sheet.
        EXPECT_TRUE(app.waitFor("nv.keys: ring shown nv.setup.adult", 5000)) << app.seen().constData();
        // On the link itself, not only the sentence: Return opens the sheet again
        // rather than agreeing to the terms and going on.
        app.clearSeen();
        ASSERT_TRUE(x.key({QStringLiteral("Return")}));
        ASSERT_TRUE(x.windowShown(sheet, 10000)) << app.seen().constData();
        EXPECT_FALSE(app.seen().contains("first run step 3")) << app.seen().constData();
        if (!windowManager) {
            ASSERT_TRUE(x.focusWindow(sheet));
        }
        ASSERT_TRUE(app.waitFor("focus nv.link.copy |")) << app.seen().constData();
        app.clearSeen();
        ASSERT_TRUE(x.key({QStringLiteral("Escape")}));
        ASSERT_TRUE(x.windowGone(sheet)) << app.seen().constData();
        EXPECT_TRUE(app.focusOn("focus nv.setup.adult |", 5000)) << app.seen().constData();
    }
    const QImage shot = x.grab(QSize(1280, 860));
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(nv::test::screensDir() + QStringLiteral("/first-run-after-the-address-sheet%1.png")
                              .arg(windowManager ? QString() : QStringLiteral("-no-window-manager"))));
    // Still on the place step: the keys go on from the link.
    EXPECT_FALSE(app.seen().contains("first run step 3")) << app.seen().constData();
}

INSTANTIATE_TEST_SUITE_P(Desktops, RunningAddressSheetTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Openbox") : std::string("NoWindowManager");
                         });
#endif
