// Where a menu opens from the control that opened it, inside the screen's
// available area (panels left clear): under the control when the whole menu
// fits there, else above it when it fits there, else on the side with more
// room, as tall as that room, scrolling. Sideways it starts at the control's
// leading edge and stays within the area. Every menu a control opens goes
// through `popup`, so none runs off the screen or over its own control.
#pragma once

#include <QRect>
#include <QSize>

class QMenu;
class QWidget;

namespace nv::NVMenuPlace {

struct Place {
    QRect rect;           // where the menu lies, in screen coordinates
    bool scrolls = false; // shorter than the menu: it scrolls
    bool operator==(const Place&) const = default;
};

// The menu of `menu` size for a control at `control`, `gap` away from it, in `area`.
Place place(QSize menu, const QRect& control, const QRect& area, int gap, bool rightToLeft);

// Opens `menu` for `control` (its `box` inside it when given, else all of it).
void popup(QMenu* menu, QWidget* control, const QRect& box = {}, int gap = 0);

} // namespace nv::NVMenuPlace
