// A development build's way for a test to hold what the screen shows
// against the window's own drawing. With NORVALE_GRAB=<object name>=<file>
// set, Ctrl+Alt+Shift+G in the window writes the shown widget of that name
// as it draws itself (its widgets painted afresh, nothing taken from the
// screen) to the PNG file, and prints on standard error
// "grabbed <name> at X,Y WxH seen X,Y WxH": where it lies in the window and
// the part of it its parents let show; "grabbed <name> none" when none is shown.
#pragma once

class QWidget;

namespace nv::OwnDrawing {

void wireIfAsked(QWidget* window);

} // namespace nv::OwnDrawing
