#include "gui/design/NVKeyboardFocus.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace nv;

// Focus counts as the keyboard's by the reason it came with, for the widget
// that holds it, however long ago a key was pressed.
TEST(NVKeyboardFocusTest, FocusIsTheKeyboardsByItsReason)
{
    NVKeyboardFocus::start();
    NVKeyboardFocus::start(); // once only
    EXPECT_TRUE(NVKeyboardFocus::started());

    QWidget window;
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const struct {
        Qt::FocusReason reason;
        bool keyboard;
    } cases[] = {{Qt::TabFocusReason, true},          {Qt::BacktabFocusReason, true},
                 {Qt::ShortcutFocusReason, true},     {Qt::MouseFocusReason, false},
                 {Qt::ActiveWindowFocusReason, false}, {Qt::OtherFocusReason, false}};
    for (const auto& c : cases) {
        first->setFocus(Qt::OtherFocusReason);
        second->setFocus(c.reason);
        EXPECT_EQ(NVKeyboardFocus::cameFromKeyboard(second), c.keyboard) << c.reason;
        EXPECT_FALSE(NVKeyboardFocus::cameFromKeyboard(first)) << c.reason;
    }
    // A Tab press moves focus with its own reason.
    QTest::keyClick(second, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(first->hasFocus());
    EXPECT_TRUE(NVKeyboardFocus::cameFromKeyboard(first));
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
