#include "gui/kit/NVScrollArea.h"

#include "gui/design/NVKeyboardFocus.h"

#include <QApplication>
#include <QScrollArea>

namespace nv {

namespace {
// Room for the focus ring round a control scrolled into view.
constexpr int kFocusMargin = 16;
} // namespace

void nvPlainScroll(QScrollArea* area, QWidget* content, NVScrollFill fill)
{
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFocusPolicy(Qt::ClickFocus);
    area->viewport()->setAutoFillBackground(false);
    // Focus from the Tab key brings its control into view, also when it comes
    // from outside the area (from the sidebar into a page scrolled away). A
    // click, or focus a page gives itself, leaves the content where it is.
    NVKeyboardFocus::start();
    QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget*, QWidget* now) {
        if (now && area->widget() && area->widget()->isAncestorOf(now) && NVKeyboardFocus::cameFromTab())
            area->ensureWidgetVisible(now, kFocusMargin, kFocusMargin);
    });
    if (content) {
        area->setWidget(content);
        // After setting: the area gives its content a background of its own.
        content->setAutoFillBackground(fill == NVScrollFill::content);
    }
}

} // namespace nv
