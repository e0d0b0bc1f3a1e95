// A menu opens where it fits whole in the screen's available area: under its
// control, else above it, else scrolling on the side with more room, and
// never past the area's sides.
#include "gui/kit/NVMenuPlace.h"
#include "support/Patience.h"

#include "support/ScreenOfSize.h"

#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;
using NVMenuPlace::Place;

TEST(NVMenuPlaceTest, UnderTheControlElseAboveElseScrollingOnTheRoomierSide)
{
    const QRect area(0, 30, 800, 570); // a panel holds the top 30 rows
    const QSize menu(200, 200);
    struct Case {
        const char* what;
        QRect control;
        bool rightToLeft;
        Place want;
    };
    const Case cases[] = {
        {"room below", {100, 100, 150, 40}, false, {{100, 144, 200, 200}, false}},
        {"to the last row exactly", {100, 356, 150, 40}, false, {{100, 400, 200, 200}, false}},
        {"one row short below: above", {100, 357, 150, 40}, false, {{100, 153, 200, 200}, false}},
        {"at the bottom: above", {100, 540, 150, 40}, false, {{100, 336, 200, 200}, false}},
        {"near the right edge: kept in", {700, 100, 90, 40}, false, {{600, 144, 200, 200}, false}},
        {"right to left: under the trailing edge", {300, 100, 150, 40}, true, {{250, 144, 200, 200}, false}},
        {"right to left at the left edge: kept in", {10, 100, 90, 40}, true, {{0, 144, 200, 200}, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NVMenuPlace::place(menu, c.control, area, 4, c.rightToLeft), c.want);
    }
    // Taller than either side: it scrolls in the larger one, clear of the control.
    const Place low = NVMenuPlace::place({200, 700}, {100, 400, 150, 40}, area, 4, false);
    EXPECT_TRUE(low.scrolls);
    EXPECT_EQ(low.rect, QRect(100, 30, 200, 366));
    const Place high = NVMenuPlace::place({200, 700}, {100, 150, 150, 40}, area, 4, false);
    EXPECT_TRUE(high.scrolls);
    EXPECT_EQ(high.rect, QRect(100, 194, 200, 406));
    // Wider than the area: as wide as it.
    EXPECT_EQ(NVMenuPlace::place({900, 100}, {100, 100, 150, 40}, area, 0, false).rect, QRect(0, 140, 800, 100));
}

// On a small screen a long menu from a control at its bottom opens above the
// control as far as the area goes, and scrolls: the keys reach its last item,
// which then shows inside it.
TEST(NVMenuPlaceTest, ALongMenuScrollsWithinTheScreen)
{
    if (!test::givenScreen()) {
        const test::Rerun run = test::rerunOnScreen({640, 400});
        EXPECT_TRUE(run.passed) << run.output.toStdString();
        return;
    }
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.setGeometry(area);
    auto* button = new QPushButton(QStringLiteral("Year"), &window);
    button->setGeometry(20, area.height() - 60, 120, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QMenu menu(&window);
    for (int year = 2010; year >= 1920; --year)
        menu.addAction(QString::number(year));
    NVMenuPlace::popup(&menu, button);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    const QRect at = menu.geometry();
    const QRect control(button->mapToGlobal(QPoint(0, 0)), button->size());
    EXPECT_TRUE(area.contains(at)) << at.y() << "+" << at.height();
    EXPECT_FALSE(at.intersects(control));
    EXPECT_LT(at.height(), menu.sizeHint().height());
    // One column, scrolled by the keys to the end.
    EXPECT_EQ(menu.actionGeometry(menu.actions().at(1)).left(), menu.actionGeometry(menu.actions().last()).left());
    menu.setActiveAction(menu.actions().first());
    QTest::keyClick(&menu, Qt::Key_End);
    EXPECT_EQ(menu.activeAction(), menu.actions().last());
    EXPECT_TRUE(nv::test::waitUntil(
        [&] { return menu.rect().contains(menu.actionGeometry(menu.actions().last())); }, 2000));
}
