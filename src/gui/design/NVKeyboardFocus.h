// Tells focus that arrived by the Tab key from focus set by the mouse, so a
// control can show its focus ring only to keyboard users, and lets custom
// controls be reached and pressed from the keyboard.
#pragma once

#include <functional>

class QWidget;

namespace nv::NVKeyboardFocus {

// Starts watching Tab presses for the rest of the run; later calls do nothing.
void start();
bool started();

// True when the last Tab press (without the command key, Control here) was
// less than half a second ago.
bool cameFromTab();

// Seconds on a steady clock; tests give their own.
void setUptimeSourceForTests(std::function<double()> uptime);

} // namespace nv::NVKeyboardFocus

namespace nv {

// Makes a custom control reachable by Tab and pressable with Space, which
// then runs the action and is not passed on.
void nvKeyboardFocusable(QWidget* widget, std::function<void()> action);

} // namespace nv
