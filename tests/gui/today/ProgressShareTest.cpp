// The Progress page's ways into growth: the header's share button opens the
// week card sheet, a new press builds it afresh, and the house-ad card has
// its place under the header.
#include "gui/today/ProgressScreen.h"
#include "support/Patience.h"

#include "core/todaydesks/StatsDesk.h"
#include "core/todaydesks/WeekReportDesk.h"
#include "gui/growth/HouseAdCard.h"
#include "gui/growth/WeekCardSheet.h"
#include "gui/kit/NVButton.h"
#include "gui/today/TodayDay.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;
using test::TodayDay;

TEST(ProgressShareTest, TheShareButtonOpensTheWeekCardAfresh)
{
    test::guard::Store s;
    GuardState& g = test::writeDay(s, TodayDay::underway);
    // The summary always fails here, so the share button has to work without one.
    StatsDesk stats(StatsDesk::Backend{[] { return qint64(45); },
                                       [] { return Engine::StatsSummaryResult(err(AccountError{})); }});
    WeekReportDesk reports(WeekReportDesk::Backend{
        [](const QString&) { return NVWeeklyReportOutcome::read(ControlReply{0, {}}); },
        [] { return std::optional<NVStatsSummary>(); }});
    // The page holds on to the store's state and both desks, so it is declared after them and
    // destroyed first.
    ProgressScreen page(g, &stats, &reports);
    page.resize(1180, 1400);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QApplication::processEvents();
    EXPECT_TRUE(page.findChild<HouseAdCard*>(QStringLiteral("nv.progress.houseAd")));
    auto* share = page.findChild<NVButton*>(QStringLiteral("nv.progress.share"));
    ASSERT_TRUE(share);
    EXPECT_FALSE(share->accessibleDescription().isEmpty());
    QTest::mouseClick(share, Qt::LeftButton);
    // A QPointer turns null when its sheet is deleted, which is how the wait after Escape knows
    // that the sheet is really gone and not just hidden.
    QPointer<WeekCardSheet> first = page.weekCard();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    QTest::keyClick(first, Qt::Key_Escape);
    ASSERT_TRUE(nv::test::waitUntil([&] { return first.isNull(); }, 2000));
    // The button is looked up again, so the second press doesn't depend on the first button still
    // existing after the sheet has closed.
    QTest::mouseClick(page.findChild<NVButton*>(QStringLiteral("nv.progress.share")), Qt::LeftButton);
    ASSERT_TRUE(page.weekCard());
    EXPECT_NE(page.weekCard(), first.data());
    // Closes the second sheet while the page and the desks it was opened from are still alive.
    page.weekCard()->close();
}
