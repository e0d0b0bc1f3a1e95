/*
 * Filters the application's events and runs the action on each top-level widget as it is polished,
 * with the name as the filter's object name to stop duplicates.
 */
#include "gui/design/NVEveryWindow.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace nv {

namespace {
class EveryWindow : public QObject {
public:
    EveryWindow(const char* name, std::function<void(QWidget*)> action, QObject* parent)
        : QObject(parent), m_action(std::move(action))
    {
        setObjectName(QLatin1String(name));
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Child widgets are polished too, so isWindow() keeps them out.
        if (event->type() == QEvent::Polish && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            m_action(static_cast<QWidget*>(watched));
        // Returning false lets the widget still receive the event.
        return false;
    }

private:
    std::function<void(QWidget*)> m_action;
};
} // namespace

void nvOnEveryWindow(const char* name, std::function<void(QWidget* window)> action)
{
    if (qApp->findChild<EveryWindow*>(QLatin1String(name), Qt::FindDirectChildrenOnly))
        return;
    // The application owns the filter, which thus lasts as long as it does.
    qApp->installEventFilter(new EveryWindow(name, std::move(action), qApp));
}

} // namespace nv
