#include "gui/design/NVKeyboardFocus.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace nv::NVKeyboardFocus {

namespace {

// The widget the last focus event went to, and whether it came from the keys.
struct LastFocus {
    QPointer<QWidget> widget;
    bool keyboard = false;
};

LastFocus& lastFocus()
{
    static LastFocus last;
    return last;
}

class FocusMonitor : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Focus events reach the widget before the application tells of the change.
        if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
            lastFocus().widget = static_cast<QWidget*>(watched);
            lastFocus().keyboard = isKeyboardReason(static_cast<QFocusEvent*>(event)->reason());
        }
        return false; // every event goes on unchanged
    }
};

QPointer<FocusMonitor>& monitor()
{
    static QPointer<FocusMonitor> m;
    return m;
}

} // namespace

void start()
{
    if (monitor() || !QCoreApplication::instance())
        return;
    monitor() = new FocusMonitor;
    monitor()->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(monitor());
}

bool started()
{
    return !monitor().isNull();
}

bool isKeyboardReason(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

bool cameFromKeyboard(const QWidget* focused)
{
    return focused && lastFocus().widget == focused && lastFocus().keyboard;
}

} // namespace nv::NVKeyboardFocus

namespace nv {

namespace {

class SpacePress : public QObject {
public:
    SpacePress(QWidget* widget, std::function<void()> action) : QObject(widget), m_action(std::move(action))
    {
        setObjectName(QStringLiteral("nvKeyboardFocusable"));
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Space || key->isAutoRepeat())
            return false;
        if (m_action)
            m_action();
        return true;
    }

private:
    std::function<void()> m_action;
};

} // namespace

void nvKeyboardFocusable(QWidget* widget, std::function<void()> action)
{
    // This desktop has no "full keyboard access" switch that would hand
    // Space to the system, so Space always presses the control.
    delete widget->findChild<SpacePress*>(QStringLiteral("nvKeyboardFocusable"), Qt::FindDirectChildrenOnly);
    widget->setFocusPolicy(Qt::StrongFocus);
    widget->installEventFilter(new SpacePress(widget, std::move(action)));
}

} // namespace nv
