// The open-source notices by keyboard: the notices' scroll area is no Tab
// stop of its own (it would show no ring and say nothing); Tab goes between
// the link at the notices' end, scrolled into sight as it comes, and Done.
#include "gui/settings/OpenSourceSheet.h"

#include "gui/design/NVFonts.h"
#include "support/Gallery.h"
#include "support/TabFocus.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

TEST(OpenSourceSheetTest, TabReachesOnlyTheLinkAndDoneEachInSight)
{
    NVFonts::registerFonts();
    OpenSourceSheet sheet;
    sheet.show();
    QApplication::setActiveWindow(&sheet);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    auto* notices = sheet.findChild<QScrollArea*>("notices");
    ASSERT_TRUE(notices);
    ASSERT_GT(notices->verticalScrollBar()->maximum(), 0) << "the notices are longer than the sheet";
    EXPECT_TRUE(test::saveLightAndDark(&sheet, QStringLiteral("open-source-sheet")));

    const test::TabRound round = test::tabRound(&sheet);
    EXPECT_TRUE(round.faults.isEmpty()) << round.said();
    EXPECT_TRUE(round.stops.contains(sheet.findChild<QWidget*>("everyNotice")));
    EXPECT_TRUE(round.stops.contains(sheet.findChild<QWidget*>("done")));
    EXPECT_TRUE(test::tabTo(&sheet, sheet.findChild<QWidget*>("everyNotice")));
    EXPECT_TRUE(test::saveLightAndDark(&sheet, QStringLiteral("open-source-sheet-link-focused")));
}
