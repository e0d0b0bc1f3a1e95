// The open-source notices by keyboard: Tab reaches the licences' text as one
// stop with the focus ring round it, the reading keys scroll it, and Tab goes
// on to the link at the notices' end, scrolled into sight as it comes, and Done.
#include "gui/settings/OpenSourceSheet.h"

#include "gui/design/AppFonts.h"
#include "gui/design/NVRootModifier.h"
#include "support/Gallery.h"
#include "support/LayoutFaults.h"
#include "support/TabFocus.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

namespace {

class OpenSourceSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppFonts::registerAll();
        sheet.show();
        QApplication::setActiveWindow(&sheet);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
        notices = sheet.findChild<QScrollArea*>("notices");
        ASSERT_TRUE(notices);
        ASSERT_GT(notices->verticalScrollBar()->maximum(), 0) << "the notices are longer than the sheet";
    }

    OpenSourceSheet sheet;
    QScrollArea* notices = nullptr;
};

} // namespace

TEST_F(OpenSourceSheetTest, TabReachesTheTextTheLinkAndDoneEachInSightAndRinged)
{
    EXPECT_TRUE(test::saveLightAndDark(&sheet, QStringLiteral("open-source-sheet")));

    const test::TabRound round = test::tabRound(&sheet);
    EXPECT_TRUE(round.faults.isEmpty()) << round.said();
    EXPECT_TRUE(round.stops.contains(notices));
    EXPECT_TRUE(round.stops.contains(sheet.findChild<QWidget*>("everyNotice")));
    EXPECT_TRUE(round.stops.contains(sheet.findChild<QWidget*>("done")));
    for (const QString& fault : test::focusFaults(&sheet))
        EXPECT_FALSE(fault.contains(QLatin1String("notices"))) << fault.toStdString();

    EXPECT_TRUE(test::tabTo(&sheet, notices));
    EXPECT_TRUE(test::saveLightAndDark(&sheet, QStringLiteral("open-source-sheet-text-focused")));
    EXPECT_TRUE(test::tabTo(&sheet, sheet.findChild<QWidget*>("everyNotice")));
    EXPECT_TRUE(test::saveLightAndDark(&sheet, QStringLiteral("open-source-sheet-link-focused")));
}

TEST_F(OpenSourceSheetTest, TheReadingKeysScrollTheTextThenTabMovesOn)
{
    QScrollBar* bar = notices->verticalScrollBar();
    ASSERT_TRUE(test::tabTo(&sheet, notices));
    bar->setValue(0);
    struct Step {
        Qt::Key key;
        const char* after;
    };
    // Each key from where the one before left the text.
    const Step steps[] = {{Qt::Key_Down, "down a line"}, {Qt::Key_PageDown, "down a page"},
                          {Qt::Key_End, "the end"},      {Qt::Key_Up, "up a line"},
                          {Qt::Key_PageUp, "up a page"}, {Qt::Key_Home, "the top"}};
    for (const Step& step : steps) {
        const int before = bar->value();
        QTest::keyClick(notices, step.key);
        const int now = bar->value();
        SCOPED_TRACE(step.after);
        EXPECT_EQ(QApplication::focusWidget(), notices);
        switch (step.key) {
        case Qt::Key_Down: EXPECT_GT(now, before); break;
        case Qt::Key_PageDown: EXPECT_GE(now - before, notices->viewport()->height() / 2); break;
        case Qt::Key_End: EXPECT_EQ(now, bar->maximum()); break;
        case Qt::Key_Up: EXPECT_LT(now, before); break;
        case Qt::Key_PageUp: EXPECT_GE(before - now, notices->viewport()->height() / 2); break;
        default: EXPECT_EQ(now, 0); break;
        }
    }
    EXPECT_FALSE(sheet.isHidden()) << "no reading key closes the sheet";
    QTest::keyClick(notices, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), sheet.findChild<QWidget*>("everyNotice"));
}

// At twice the text every notice stays whole within the sheet's width, the
// licences' rules of dashes too, and the link after them in sight.
TEST(OpenSourceSheetLooksTest, TwiceTheTextCutsNoNotice)
{
    AppFonts::registerAll();
    OpenSourceSheet sheet;
    nvRoot(&sheet, DynamicTypeSize::accessibility2);
    sheet.show();
    QApplication::processEvents();
    EXPECT_EQ(test::layoutFaults(&sheet).join(u'\n').toStdString(), "");
}
