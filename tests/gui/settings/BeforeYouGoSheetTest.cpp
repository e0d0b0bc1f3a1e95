/*
 * Builds the sheet with its shield flag on or off, shows it as a real window and measures what was
 * laid out: facts, buttons and the sheet's own frame. Both tests change the text size in the
 * shared NVAppearance, which must happen before a sheet is built and is put back at the end. The
 * second test needs a screen of a set size, so it may run itself again on one and pass on that
 * run's result. Some of the sheets are also saved as pictures.
 */
#include "gui/settings/BeforeYouGoSheet.h"

#include "gui/design/DynamicTypeSize.h"
#include "gui/design/NVAppearance.h"
#include "gui/kit/NVButton.h"

#include "support/LayoutFaults.h"
#include "support/ScreenOfSize.h"
#include "support/Screens.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

// With the shield on the wait's fact wraps; at every text size each fact
// is drawn at its full wrapped height and inside the sheet.
TEST(BeforeYouGoSheetTest, EveryFactIsWholeAtTheDefaultAndTheLargestTextSize)
{
    const DynamicTypeSize before = NVAppearance::shared().textSize();
    // The last entry of nvChoices() serves as the largest size, so the loop follows the list if a
    // larger one is added at its end.
    for (const DynamicTypeSize size : {DynamicTypeSize::large, nvChoices().last()}) {
        NVAppearance::shared().setTextSize(size);
        BeforeYouGoSheet sheet(40, true, true, {}, {}, {});
        sheet.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
        // Lets posted layout events run first, because the heights read below are only final after
        // them.
        QCoreApplication::processEvents();
        ASSERT_FALSE(sheet.factLabels().isEmpty());
        bool wraps = false;
        for (QLabel* fact : sheet.factLabels()) {
            const int whole = fact->heightForWidth(fact->width());
            EXPECT_GE(fact->height(), whole) << fact->text().toStdString();
            EXPECT_GT(fact->width(), 100);
            // One and a half line heights separate one line from two. With a line height of 20 the
            // limit is 30: a single line of 20 stays below it, two lines of 40 pass it.
            wraps |= whole > fact->fontMetrics().height() * 3 / 2;
            // The label's place is mapped into the body part's coordinates, because its own
            // geometry is relative to its direct parent.
            const QRect inBody(fact->mapTo(sheet.bodyPart(), QPoint(0, 0)), fact->size());
            EXPECT_TRUE(sheet.bodyPart()->rect().contains(inBody)) << fact->text().toStdString();
        }
        // At least one fact must wrap, or the height check above would have been tried on single
        // lines only.
        EXPECT_TRUE(wraps) << "a fact of the shielded removal wraps";
        for (NVButton* b : {sheet.lighterButton(), sheet.keepButton(), sheet.startWaitButton()})
            EXPECT_GE(b->height(), b->heightForWidth(b->width()));
        if (size == DynamicTypeSize::large)
            test::saveScreen(&sheet, QStringLiteral("before-you-go"));
    }
    NVAppearance::shared().setTextSize(before);
}

// On an 800 by 600 screen at the largest text size the sheet opens wholly on
// its window's screen, no taller than the screen leaves, and nothing in it
// is cut: the title and the buttons' words wrap, and what does not fit scrolls.
TEST(BeforeYouGoSheetTest, TheLargestTextOnASmallScreenCutsNothing)
{
    // Where no set screen is given, the test runs again on one of 800 by 600 and takes that run's
    // result. The measurements below happen only when givenScreen() holds.
    if (!test::givenScreen()) {
        const test::Rerun run = test::rerunOnScreen({800, 600});
        EXPECT_TRUE(run.passed) << run.output.toStdString();
        return;
    }
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(area.size(), QSize(800, 600));
    const DynamicTypeSize before = NVAppearance::shared().textSize();
    NVAppearance::shared().setTextSize(nvChoices().last());
    for (const bool shield : {true, false}) {
        SCOPED_TRACE(shield ? "shield on" : "shield off");
        QWidget window;
        window.setGeometry(area);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        BeforeYouGoSheet sheet(40, true, shield, {}, {}, {}, &window);
        sheet.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
        QCoreApplication::processEvents();
        // frameGeometry() counts the window's frame too, so a title bar pushed off the screen
        // would also fail.
        EXPECT_TRUE(area.contains(sheet.frameGeometry())) << sheet.frameGeometry().y() << "+" << sheet.frameGeometry().height();
        EXPECT_EQ(test::layoutFaults(&sheet).join(u'\n').toStdString(), "");
        for (NVButton* b : {sheet.lighterButton(), sheet.keepButton(), sheet.startWaitButton()}) {
            // Two separate cuts are checked: a width below unbrokenWidth() splits a word, and a
            // height below heightForWidth() hides a wrapped line.
            EXPECT_GE(b->width(), b->unbrokenWidth()) << b->text().toStdString() << ": a word is cut";
            EXPECT_GE(b->height(), b->heightForWidth(b->width())) << b->text().toStdString();
        }
        if (shield) {
            test::saveScreen(&sheet, QStringLiteral("before-you-go-largest-800x600"));
            // The widget inside the scroll area is saved by itself, which shows the whole page,
            // including what is scrolled out of sight in the first picture.
            test::saveScreen(sheet.scroller()->widget(), QStringLiteral("before-you-go-largest-800x600-page"));
        }
    }
    NVAppearance::shared().setTextSize(before);
}
