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

    FocusRouter::shared().setSheet(std::nullopt);
    EXPECT_FALSE(page.focusHost()->current());

    // A link's Focus Lock becomes this page's Focus Lock sheet.
    AppRouter::shared().open(AppRouter::Destination::focusLock);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.focusLockSheet() != nullptr; }, 2000));
    EXPECT_TRUE(qobject_cast<FocusLockSheet*>(page.focusLockSheet()));
    EXPECT_TRUE(page.focusLockSheet()->isVisible());
    page.focusLockSheet()->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.focusLockSheet() == nullptr; }, 2000));

    // A deep-focus request of so many minutes becomes the confirm sheet, over this page.
    FocusSheetsHost::setView(FocusSheet::Kind::deepConfirm, [](const FocusSheet&, GuardState&, std::function<void()>,
                                                                QWidget* window) { return new QDialog(window); });
    AppRouter::shared().setWantsDeepMinutes(25);
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.focusHost()->currentID() == QString("confirm25"); }, 2000));
    FocusSheetsHost::setView(FocusSheet::Kind::deepConfirm, {});
    FocusRouter::shared().setSheet(std::nullopt);
}
