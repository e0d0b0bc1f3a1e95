// Shows or hides a widget that decides for itself whether it shows (a
// section hidden while its desk holds nothing, a banner hidden while there
// is no news). A widget with no parent yet would show as a window of its
// own: it shows once it is put into another widget, never before. Hiding
// takes effect at once either way.
#pragma once

class QWidget;

namespace nv {

void nvShowInPlace(QWidget* widget, bool shown);

} // namespace nv
