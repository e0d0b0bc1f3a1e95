#include "gui/design/NVKeyboardFocus.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace nv;

TEST(NVKeyboardFocusTest, ATabPressCountsForHalfASecond)
{
    double now = 100;
    NVKeyboardFocus::setUptimeSourceForTests([&now] { return now; });
    NVKeyboardFocus::start();
    NVKeyboardFocus::start(); // once only
    EXPECT_TRUE(NVKeyboardFocus::started());
    EXPECT_FALSE(NVKeyboardFocus::cameFromTab());

    QWidget w;
    w.show();
    QTest::keyClick(&w, Qt::Key_Tab);
    now += 0.4;
    EXPECT_TRUE(NVKeyboardFocus::cameFromTab());
    now += 0.1;
    EXPECT_FALSE(NVKeyboardFocus::cameFromTab());

    // The command key (Control here) never counts; Shift-Tab does.
    QTest::keyClick(&w, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_FALSE(NVKeyboardFocus::cameFromTab());
    QTest::keyClick(&w, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(NVKeyboardFocus::cameFromTab());
    NVKeyboardFocus::setUptimeSourceForTests({});
}

TEST(NVKeyboardFocusTest, SpacePressesAFocusableControl)
{
    QWidget control;
    int pressed = 0;
    nvKeyboardFocusable(&control, [&pressed] { ++pressed; });
    nvKeyboardFocusable(&control, [&pressed] { pressed += 10; }); // replaces, never doubles
    EXPECT_EQ(control.focusPolicy(), Qt::StrongFocus);
    QTest::keyClick(&control, Qt::Key_Space);
    EXPECT_EQ(pressed, 10);
    QTest::keyClick(&control, Qt::Key_Return);
    EXPECT_EQ(pressed, 10);
}
