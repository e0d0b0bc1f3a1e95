#include "gui/kit/NVOnScreen.h"

#include "gui/design/NVEveryWindow.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <utility>

namespace nv {

namespace {
const char* const kName = "nvOnScreen";

// Qt's idea of a window's frame is only sure once the window is on the display.
bool onDisplay(const QWidget* window)
{
    return window->windowHandle() && window->windowHandle()->isExposed();
}

// The frame the window manager drew. The widget keeps the frame Qt knew at
// its last move or resize, which may be from before the window manager
// framed it (none, or another mapping's); the handle reads it afresh.
QMargins frameOf(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    const bool real = frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
    return real ? frame : QMargins();
}

// Before the window manager has framed a window, the frame it will draw is
// taken from a window it already framed.
QMargins expectedFrame(const QWidget* window)
{
    if (onDisplay(window) && !frameOf(window).isNull())
        return frameOf(window);
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != window && other->isVisible() && other->windowType() == Qt::Window && onDisplay(other)
            && !frameOf(other).isNull())
            return frameOf(other);
    return {};
}

class OnScreen : public QObject {
public:
    explicit OnScreen(QWidget* window) : QObject(window), m_window(window)
    {
        setObjectName(QLatin1String(kName));
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window) {
            switch (event->type()) {
            case QEvent::ParentChange:
                // Put into another widget (one made without a parent and shown
                // before it was placed): its place is its layout's from now on.
                if (!m_window->isWindow())
                    letGo();
                break;
            case QEvent::Show:
                m_framed = false;
                m_moved = false;
                // Qt fixes how a window asks for its place when it makes it: frame or window.
                if (!m_frameAtPosKnown)
                    m_frameAtPos = *(m_frameAtPosKnown = m_window->testAttribute(Qt::WA_Moved));
                // Nobody else placed it: it is ours to centre, in whatever size it ends up.
                if (!m_window->testAttribute(Qt::WA_Moved))
                    m_centres = true;
                watchHandle();
                place();
                break;
            case QEvent::ShowToParent:
                // Qt has just asked for the window to be mapped: the place is
                // asked again now, while nobody can have dragged it yet. At the
                // first Expose (late, in a slow build) it would move a window
                // the person already put elsewhere back.
                if (std::exchange(m_moved, false))
                    askAgain();
                break;
            case QEvent::Resize:
                if (exposed()) {
                    const auto* resize = static_cast<QResizeEvent*>(event);
                    // Moved since it was put there (by a person, say): it stays where it is.
                    if (m_window->geometry().topLeft() != m_at)
                        m_centres = false;
                    // A sheet that reaches its size once it is on the display
                    // (a body filled in, text set in a face registered late)
                    // stays over the middle of its window.
                    if (m_centres && !resize->spontaneous() && m_window->parentWidget())
                        putOnDisplay(true);
                    else if (resize->size().height() > resize->oldSize().height()
                             || resize->size().width() > resize->oldSize().width())
                        putOnDisplay(false);
                } else {
                    place();
                }
                break;
            default: break;
            }
        } else if (watched == m_handle && event->type() == QEvent::Expose && !m_framed && exposed()) {
            // The frame as the window manager drew it is known now.
            m_framed = true;
            // A sheet was centred with the frame expected, none when its
            // window was not framed yet either: now with the one drawn.
            putOnDisplay(m_centres && m_window->parentWidget());
            m_at = m_window->geometry().topLeft();
        }
        return false;
    }

private:
    bool exposed() const { return onDisplay(m_window); }

    void letGo()
    {
        m_window->removeEventFilter(this);
        if (m_handle)
            m_handle->removeEventFilter(this);
        // Unnamed at once, so nvKeepOnScreen on it again (a window once more)
        // makes a new watcher rather than finding this one on its way out.
        setObjectName(QString());
        deleteLater();
    }

    void watchHandle()
    {
        if (QWindow* handle = m_window->windowHandle(); handle && handle != m_handle) {
            m_handle = handle;
            handle->installEventFilter(this);
        }
    }

    bool placedByUs() const
    {
        return !m_placing && m_window->isVisible() && !m_window->property(kCoversScreen).toBool()
            && !(m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
    }

    // Before the window is on the display, with the frame the window manager will likely draw.
    void place()
    {
        QScreen* screen = nvScreenOf(m_window);
        if (!placedByUs() || exposed() || !screen)
            return;
        m_placing = true;
        const QRect area = screen->availableGeometry();
        const QMargins frame = expectedFrame(m_window);
        fit(area, frame);
        // A window moved before it was first shown asks the window manager for
        // its frame's place; any other for its own, the frame drawn around it.
        // Qt turns a frame's place into the window's by the frame it knows of
        // (none before the window manager has framed it), and back.
        const QPoint lead(frame.left(), frame.top());
        const QPoint known = m_window->geometry().topLeft() - m_window->pos();
        QRect outer(m_frameAtPos ? m_window->pos() : m_window->geometry().topLeft() - lead,
                    m_window->size().grownBy(frame));
        // A window nobody placed would be placed by the window manager,
        // anywhere: a sheet opens over the middle of its window, any other
        // window in the middle of the screen. (This runs before a dialog's
        // own centring, which a move here would cancel.) It is centred again
        // at each size it takes before it is on the display (a sheet that
        // fits itself to its parts as it shows), so its final size is centred,
        // not the one it had when it was first shown.
        if (m_centres)
            outer.moveCenter(middle(area));
        const QRect within = nvWithin(outer, area);
        const QPoint target = m_frameAtPos ? within.topLeft() : within.topLeft() + lead - known;
        if (target != m_window->pos() || !m_window->testAttribute(Qt::WA_Moved)) {
            m_window->move(target);
            askDisplay();
            m_moved = true;
        }
        m_placing = false;
        m_at = m_window->geometry().topLeft();
    }

    // Where a window nobody placed is centred: over its parent window, else
    // the screen's area. The frame the window manager drew is read afresh:
    // Qt's may be from a moment it was wrong.
    QPoint middle(const QRect& area) const
    {
        if (const QWidget* parent = m_window->parentWidget()) {
            const QWidget* over = parent->window();
            return over->geometry().marginsAdded(frameOf(over)).center();
        }
        return area.center();
    }

    // Now and then (under load) Qt keeps a move made while a window is being
    // shown to the widget and never asks the display for it.
    void askDisplay()
    {
        QWindow* handle = m_window->windowHandle();
        if (handle && handle->geometry() != m_window->geometry())
            handle->setGeometry(m_window->geometry());
    }

    // A window manager may also map a window where it was made, dropping the
    // move asked for just before (openbox does, now and then, under load);
    // a move that reaches it after the request to map it is taken. Qt sends
    // only a change, hence the step aside and back.
    void askAgain()
    {
        QWindow* handle = m_window->windowHandle();
        if (!handle)
            return;
        const QRect at = m_window->geometry();
        handle->setGeometry(at.translated(0, 1));
        handle->setGeometry(at);
    }

    // On the display, with the frame the window manager drew: over the
    // middle again in its new size (`centre`), else moved only as far as the
    // screen's edge asks. A window already wholly on its screen then stays
    // where it is (the person may have put it there).
    void putOnDisplay(bool centre)
    {
        QScreen* screen = nvScreenOf(m_window);
        if (!placedByUs() || !screen)
            return;
        const QRect area = screen->availableGeometry();
        const QMargins frame = frameOf(m_window);
        QRect outer = m_window->geometry().marginsAdded(frame);
        if (!centre && area.contains(outer))
            return;
        m_placing = true;
        fit(area, frame);
        outer.setSize(m_window->size().grownBy(frame));
        if (centre)
            outer.moveCenter(middle(area));
        // The window's own place, so the widget's own idea of its frame plays no part.
        const QRect within = nvWithin(outer, area);
        m_window->setGeometry(QRect(within.topLeft() + QPoint(frame.left(), frame.top()), m_window->size()));
        m_placing = false;
        m_at = m_window->geometry().topLeft();
    }

    // Sized down to the area where it is larger and its minimum allows.
    void fit(const QRect& area, const QMargins& frame)
    {
        const QSize fitted = m_window->size().boundedTo((area - frame).size()).expandedTo(m_window->minimumSize());
        if (fitted != m_window->size())
            m_window->resize(fitted);
    }

    QWidget* m_window;
    QPointer<QWindow> m_handle;
    bool m_placing = false;
    // Nobody but this watcher placed the window, and no person moved it since.
    bool m_centres = false;
    // Where the window's own area was put last, by this watcher or as the window manager framed it.
    QPoint m_at;
    bool m_framed = false;
    bool m_moved = false;
    std::optional<bool> m_frameAtPosKnown;
    bool m_frameAtPos = false;
};

} // namespace

QRect nvWithin(const QRect& frame, const QRect& area)
{
    const int w = std::min(frame.width(), area.width()), h = std::min(frame.height(), area.height());
    const int x = std::clamp(frame.x(), area.x(), area.x() + area.width() - w);
    const int y = std::clamp(frame.y(), area.y(), area.y() + area.height() - h);
    return {x, y, w, h};
}

QScreen* nvScreenOf(const QWidget* window)
{
    if (const QWidget* parent = window->parentWidget())
        return parent->window()->screen();
    return window->screen();
}

QRect nvRoomFor(const QWidget* window)
{
    QScreen* screen = nvScreenOf(window);
    return screen ? screen->availableGeometry() - expectedFrame(window) : QRect();
}

void nvKeepOnScreen(QWidget* window)
{
    if (!window->findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly))
        new OnScreen(window);
}

void nvKeepEveryWindowOnScreen()
{
    nvOnEveryWindow("nvKeepEveryWindowOnScreen", [](QWidget* w) {
        const Qt::WindowType type = w->windowType();
        if (type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen && type != Qt::Desktop)
            nvKeepOnScreen(w);
    });
}

} // namespace nv
