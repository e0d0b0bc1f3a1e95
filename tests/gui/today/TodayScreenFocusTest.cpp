// The Today page's ties to the focus sheets: its focus-time button opens the
// focus page through the focus router, which it hosts, and a Focus Lock asked
// for by a link or the tray panel becomes the Focus Lock sheet with its own
// end times.
#include "core/focus/FocusRouter.h"
#include "core/shell/AppRouter.h"
#include "gui/focus/FocusLockSheet.h"
#include "gui/focus/FocusPageSheet.h"
#include "gui/focus/FocusSheetsHost.h"
#include "gui/today/ExtraTimeSheet.h"
#include "gui/today/TodayDay.h"
#include "gui/today/TodayScreen.h"
#include "gui/focus/PassLive.h"
#include "gui/kit/NVButton.h"
#include "support/FakeClock.h"
#include "support/LockTiles.h"
#include "support/Patience.h"
#include "support/TabFocus.h"

#include <QAbstractButton>
#include <QTest>
#include <QTimeZone>

#include <functional>

#include <gtest/gtest.h>

using namespace nv;
using test::idleDoors;
using test::TodayDay;

TEST(TodayScreenFocusTest, TheFocusTimeButtonOpensTheFocusPageAndALinkTheFocusLockSheet)
{
    AppRouter::shared().resetForTests();
    FocusRouter::shared().setSheet(std::nullopt);
    test::guard::Store s;
    GuardState& g = test::writeDay(s, TodayDay::morning);
    // One moment for the sheet and the tiles it is held to.
    test::FakeClock clock(QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), QTimeZone::utc()));
    TodayScreen page(g, idleDoors());
    page.resize(940, 780);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    auto* focusTime = page.findChild<NVButton*>("nv.today.focusNow");
    ASSERT_TRUE(focusTime);
    EXPECT_EQ(focusTime->leadingSymbol(), QStringLiteral("moon.zzz"));
    focusTime->click();
    ASSERT_TRUE(FocusRouter::shared().sheet());
    EXPECT_EQ(FocusRouter::shared().sheet()->id(), "focus");
    auto* focusPage = qobject_cast<FocusPageSheet*>(page.focusHost()->current());
    ASSERT_TRUE(focusPage);
    EXPECT_EQ(focusPage->mode(), FocusPageModel::Mode::traps);

    FocusRouter::shared().setSheet(std::nullopt);
    EXPECT_FALSE(page.focusHost()->current());

    // A link's Focus Lock becomes this page's Focus Lock sheet.
    AppRouter::shared().open(AppRouter::Destination::focusLock);
    ASSERT_TRUE(nv::test::waitUntil([&] { return page.focusLockSheet() != nullptr; }, 2000));
    auto* lockSheet = qobject_cast<FocusLockSheet*>(page.focusLockSheet());
    ASSERT_TRUE(lockSheet);
    EXPECT_TRUE(lockSheet->isVisible());
    // Its tiles are the lock's own: 1, 2, 4 and 8 hours on, and the next 07:00 where it fits.
    EXPECT_EQ(test::lockTilesFault(lockSheet->shown(), clock.now()).toStdString(), "");
    page.focusLockSheet()->close();
    ASSERT_TRUE(nv::test::waitUntil([&] { return page.focusLockSheet() == nullptr; }, 2000));

    // A deep-focus request of so many minutes becomes the confirm sheet, over this page.
    FocusSheetsHost::setView(FocusSheet::Kind::deepConfirm, [](const FocusSheet&, GuardState&, std::function<void()>,
                                                                QWidget* window) { return new QDialog(window); });
    AppRouter::shared().setWantsDeepMinutes(25);
    EXPECT_TRUE(nv::test::waitUntil([&] { return page.focusHost()->currentID() == QString("confirm25"); }, 2000));
    FocusSheetsHost::setView(FocusSheet::Kind::deepConfirm, {});
    FocusRouter::shared().setSheet(std::nullopt);
}

// The keep banner in the side column against the stand-in: the column is
// drawn again on every publish that changes what it shows, yet the server
// hears once that the banner was shown; a banner that goes and comes back
// is a new one and is told once more.
TEST(TodayScreenFocusTest, TheKeepBannerIsReportedOncePerBanner)
{
    AppRouter::shared().resetForTests();
    test::PassLive t;
    t.s.world.setPromptBanner(true);
    t.s.desk->loadPrompt();
    ASSERT_TRUE(nv::test::waitUntil([&] { return t.s.desk->promptLoaded(); }, 5000));
    ASSERT_TRUE(t.signIn());
    FocusDesk* desk = t.s.desk.get();
    TodayContent::Desks desks;
    desks.focus = desk;
    desks.values = [desk] {
        TodayPageFacts::Desks d;
        d.keepBannerAsked = desk->prompt().banner.show;
        d.walletCheckout = desk->pricing() && desk->pricing()->walletActive() && desk->pricing()->checkout();
        return d;
    };
    TodayScreen page(*t.state, idleDoors(), TodayScreen::Sheets::fallback(), desks);
    QObject::connect(desk, &FocusDesk::changed, page.content(), &TodayContent::redraw);
    page.resize(940, 780);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    const auto shown = [&] {
        int n = 0;
        for (const auto& r : t.s.engine.sim().requests())
            n += r.op == u"prompt-event" && r.items.value("event") == u"banner_shown";
        return n;
    };
    const auto banner = [&] {
        auto* b = page.findChild<QWidget*>(QStringLiteral("keep-banner"));
        return b && b->isVisible() ? b : nullptr;
    };
    ASSERT_TRUE(nv::test::waitUntil([&] { return banner() != nullptr; }, 5000));
    QWidget* first = banner();
    // Each round moves the used minutes, so the side column is made again.
    for (int i = 1; i <= 6; ++i) {
        t.s.world.setWindow(QStringLiteral("youtube"), double(t.s.clock.now().toSecsSinceEpoch() - 3600), 120.0 * i);
        ASSERT_TRUE(t.refreshUntil([&] { return true; }));
        page.content()->redraw();
        QTest::qWait(30);
    }
    ASSERT_TRUE(banner());
    EXPECT_EQ(banner(), first);
    ASSERT_TRUE(nv::test::waitUntil([&] { return shown() >= 1; }, 5000));
    QTest::qWait(100);
    EXPECT_EQ(shown(), 1);

    t.s.world.setPromptBanner(false);
    t.s.desk->loadPrompt();
    ASSERT_TRUE(nv::test::waitUntil([&] { return !desk->prompt().banner.show && !banner(); }, 5000));
    t.s.world.setPromptBanner(true);
    t.s.desk->loadPrompt();
    ASSERT_TRUE(nv::test::waitUntil([&] { return banner() != nullptr; }, 5000));
    EXPECT_TRUE(nv::test::waitUntil([&] { return shown() == 2; }, 5000));
    QTest::qWait(100);
    EXPECT_EQ(shown(), 2);
}

// A control reached by Tab keeps the keys when the minute turns and the side
// column tells the new minutes: the press that follows still works it.
TEST(TodayScreenFocusTest, AControlReachedByTabKeepsTheKeysAsTheMinuteTurns)
{
    struct Case {
        const char* control;
        std::function<bool(TodayScreen&)> opened;
    };
    const QList<Case> cases = {
        {"nv.today.extra.yt", [](TodayScreen& page) { return page.extraSheet() != nullptr; }},
        {"nv.today.focusNow", [](TodayScreen&) { return FocusRouter::shared().sheet().has_value(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        AppRouter::shared().resetForTests();
        FocusRouter::shared().setSheet(std::nullopt);
        test::guard::Store s;
        GuardState& g = test::writeDay(s, TodayDay::blocked);
        TodayScreen page(g, idleDoors());
        page.resize(940, 780);
        page.show();
        page.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
        ASSERT_TRUE(test::tabTo(&page, c.control));

        // The minute's tick: the state publishes and the page draws the new minute.
        s.clock.set(s.clock.now().addSecs(61));
        g.refresh();
        page.content()->redraw();
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), c.control);
        ASSERT_TRUE(test::pressWhereFocused(Qt::Key_Return));
        EXPECT_TRUE(nv::test::waitUntil([&] { return c.opened(page); }, 2000));
        if (page.extraSheet())
            page.extraSheet()->close();
        FocusRouter::shared().setSheet(std::nullopt);
    }
}
