// The Today page's ties to the focus sheets: its focus-time button opens the
// focus page through the focus router, which it hosts, and a Focus Lock asked
// for by a link or the tray panel becomes the Focus Lock sheet.
#include "core/focus/FocusRouter.h"
#include "core/shell/AppRouter.h"
#include "gui/focus/FocusLockSheet.h"
#include "gui/focus/FocusPageSheet.h"
#include "gui/focus/FocusSheetsHost.h"
#include "gui/today/TodayDay.h"
#include "gui/today/TodayScreen.h"

#include <QAbstractButton>
#include <QTest>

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
    TodayScreen page(g, idleDoors());
    page.resize(940, 780);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    auto* focusTime = page.findChild<QAbstractButton*>("nv.today.focusNow");
    ASSERT_TRUE(focusTime);
    focusTime->click();
    ASSERT_TRUE(FocusRouter::shared().sheet());
    EXPECT_EQ(FocusRouter::shared().sheet()->id(), "focus");
    auto* focusPage = qobject_cast<FocusPageSheet*>(page.focusHost()->current());
    ASSERT_TRUE(focusPage);
    EXPECT_EQ(focusPage->mode(), FocusPageModel::Mode::traps);

    // A Focus Lock request that meets a focus sheet is taken and dropped.
    AppRouter::shared().setWantsFocusLock(true);
    EXPECT_FALSE(AppRouter::shared().wantsFocusLock());
    QTest::qWait(TodayScreen::kRequestDelayMs + 100);
    EXPECT_FALSE(page.focusLockSheet());

    FocusRouter::shared().setSheet(std::nullopt);
    EXPECT_FALSE(page.focusHost()->current());
    AppRouter::shared().open(AppRouter::Destination::focusLock);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.focusLockSheet() != nullptr; }, 2000));
    EXPECT_TRUE(page.focusLockSheet()->isVisible());
    page.focusLockSheet()->reject();
}
