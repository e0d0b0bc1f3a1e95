#include "gui/kit/NVScrollArea.h"

#include "gui/design/NVKeyboardFocus.h"
#include "gui/kit/NVFocusRing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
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

// A resizable area holds its content at the content's least size where that
// is more than its height at the area's width, and a part that reflows to its
// width (columns that stack when narrow, lines that wrap) gives its height at
// its narrowest as its least: the content would run on past its last line, a
// blank band to scroll into. Content with a height for its width is held at
// that height (or the area's, when taller) instead.
class HeightAtWidth : public QObject {
public:
    explicit HeightAtWidth(QWidget* content)
        : QObject(content), m_content(content), m_own(content->sizePolicy().verticalPolicy())
    {
        content->installEventFilter(this);
        follow();
    }

protected:
    // Before the area's own look at the same change: the filter installed last runs first.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            follow();
        return false;
    }

private:
    void follow()
    {
        const QLayout* layout = m_content->layout();
        const bool forWidth = layout ? layout->hasHeightForWidth() : m_content->sizePolicy().hasHeightForWidth();
        QSizePolicy policy = m_content->sizePolicy();
        const QSizePolicy::Policy wanted = forWidth ? QSizePolicy::Ignored : m_own;
        if (policy.verticalPolicy() == wanted)
            return;
        policy.setVerticalPolicy(wanted);
        m_content->setSizePolicy(policy);
    }

    QWidget* m_content;
    QSizePolicy::Policy m_own;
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
        new HeightAtWidth(content);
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
