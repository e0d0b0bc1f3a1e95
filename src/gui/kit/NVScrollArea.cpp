#include "gui/kit/NVScrollArea.h"

#include "gui/design/NVKeyboardFocus.h"
#include "gui/kit/NVFocusRing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace nv {

namespace {
// Room for the focus ring round a control scrolled into view.
constexpr int kFocusMargin = 16;
// The ring round a whole reading area: a soft corner, not a control's pill.
constexpr qreal kAreaRingRadius = 8;

// Home and End, which the area leaves to its content, go to the ends of the text.
class EndKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier & ~Qt::ControlModifier) != Qt::NoModifier)
            return false;
        if (key->key() != Qt::Key_Home && key->key() != Qt::Key_End)
            return false;
        QScrollBar* bar = static_cast<QScrollArea*>(watched)->verticalScrollBar();
        bar->triggerAction(key->key() == Qt::Key_Home ? QAbstractSlider::SliderToMinimum
                                                      : QAbstractSlider::SliderToMaximum);
        return true;
    }
};
} // namespace

void nvPlainScroll(QScrollArea* area, QWidget* content, NVScrollFill fill)
{
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFocusPolicy(Qt::ClickFocus);
    area->viewport()->setAutoFillBackground(false);
    // Focus from the keyboard brings its control into view, also when it comes
    // from outside the area (from the sidebar into a page scrolled away). A
    // click, or focus a page or sheet gives itself, leaves the content where it is.
    NVKeyboardFocus::start();
    QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget*, QWidget* now) {
        if (now && area->widget() && area->widget()->isAncestorOf(now) && NVKeyboardFocus::cameFromKeyboard(now))
            area->ensureWidgetVisible(now, kFocusMargin, kFocusMargin);
    });
    if (content) {
        area->setWidget(content);
        // After setting: the area gives its content a background of its own.
        content->setAutoFillBackground(fill == NVScrollFill::content);
    }
}

void nvReadingScroll(QScrollArea* area)
{
    area->setFocusPolicy(Qt::StrongFocus);
    area->installEventFilter(new EndKeys(area));
    new NVFocusRing(area, {std::nullopt, 2, kAreaRingRadius});
}

} // namespace nv
