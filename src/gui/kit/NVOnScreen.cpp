#include "gui/kit/NVOnScreen.h"

#include "gui/design/NVEveryWindow.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace nv {

namespace {
const char* const kName = "nvOnScreen";

QMargins frameOf(const QWidget* window)
{
    const QRect inner = window->geometry(), outer = window->frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Before the window manager has framed a window, the frame it will draw is
// taken from a window it already framed.
QMargins expectedFrame(const QWidget* window)
{
    const QMargins own = frameOf(window);
    if (!own.isNull())
        return own;
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != window && other->isVisible() && other->windowType() == Qt::Window && !frameOf(other).isNull())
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
        if (watched == m_window && (event->type() == QEvent::Show || event->type() == QEvent::Resize))
            place();
        return false;
    }

private:
    // Only before the window is on the display: once mapped, the window
    // manager and the person decide where it goes.
    void place()
    {
        const QWindow* handle = m_window->windowHandle();
        if (m_placing || !m_window->isVisible() || (handle && handle->isExposed())
            || m_window->property(kCoversScreen).toBool()
            || (m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
            return;
        QScreen* screen = nvScreenOf(m_window);
        if (!screen)
            return;
        m_placing = true;
        const QRect area = screen->availableGeometry();
        const QMargins frame = expectedFrame(m_window);
        const QSize fitted = m_window->size().boundedTo((area - frame).size()).expandedTo(m_window->minimumSize());
        if (fitted != m_window->size())
            m_window->resize(fitted);
        QRect outer = QRect(m_window->pos(), m_window->size()).marginsAdded(frame);
        // A window nobody placed would be placed by the window manager, anywhere: it opens in the middle.
        if (!m_window->parentWidget() && !m_window->testAttribute(Qt::WA_Moved))
            outer.moveCenter(area.center());
        const QRect within = nvWithin(outer, area);
        if (within.topLeft() != m_window->pos() || !m_window->testAttribute(Qt::WA_Moved))
            m_window->move(within.topLeft());
        m_placing = false;
    }

    QWidget* m_window;
    bool m_placing = false;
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
