// What every scrolled column of the product shares: no frame, content as
// wide as the area and drawn on what lies behind it, no sideways bar, and no
// Tab stop of its own. Tab reaches the controls inside, which scroll into
// view as they take focus; a stop on the area itself would show no ring. A
// click on the area still gives it the keys, so the arrows and pages scroll.
// A control inside that takes focus from the Tab key is scrolled into view.
#pragma once

class QScrollArea;
class QWidget;

namespace nv {

// Sets `area` up so, with `content` (when given) as what it scrolls.
void nvPlainScroll(QScrollArea* area, QWidget* content = nullptr);

} // namespace nv
