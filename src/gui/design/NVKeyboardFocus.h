// Tells focus that arrived from the keyboard from focus set by the mouse or
// given by a window as it opens, so a control scrolls into view and shows
// its focus ring only for keyboard users, and lets custom controls be
// reached and pressed from the keyboard.
#pragma once

#include <Qt>

#include <functional>

class QWidget;

namespace nv::NVKeyboardFocus {

// Starts watching focus for the rest of the run; later calls do nothing.
void start();
bool started();

// Tab, Back-tab and a shortcut: the reasons a person moved focus with the keys.
bool isKeyboardReason(Qt::FocusReason reason);

// Whether the focus `focused` holds came from the keyboard. Told by the
// focus event's reason, never by how long ago a key went down: a sheet
// opened by Tab and Space gives its first control focus of its own.
bool cameFromKeyboard(const QWidget* focused);

} // namespace nv::NVKeyboardFocus

namespace nv {

// Makes a custom control reachable by Tab and pressable with Space, which
// then runs the action and is not passed on.
void nvKeyboardFocusable(QWidget* widget, std::function<void()> action);

} // namespace nv
