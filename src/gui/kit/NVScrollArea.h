// What every scrolled column of the product shares: no frame, content as
// wide as the area, no sideways bar, and no Tab stop of its own. Tab reaches
// the controls inside, which scroll into view as they take focus; a stop on
// the area itself would show no ring. A click on the area still gives it the
// keys, so the arrows and pages scroll.
#pragma once

class QScrollArea;
class QWidget;

namespace nv {

// What shows under the scrolled content.
enum class NVScrollFill {
    // What lies behind the area: the content paints no background.
    behind,
    // The content's own background, in its palette's window colour (or the
    // fill it was given), over the area.
    content,
};

// Sets `area` up so, with `content` (when given) as what it scrolls.
void nvPlainScroll(QScrollArea* area, QWidget* content = nullptr, NVScrollFill fill = NVScrollFill::behind);

// Makes a plain `area` whose content is text to read, with little or nothing
// to Tab to, a Tab stop of its own: it shows the focus ring round itself, and
// the arrows, Page Up, Page Down, Home and End scroll it.
void nvReadingScroll(QScrollArea* area);

} // namespace nv
