/*
 * An event filter owned by the widget runs the action on each show the program asks for, just
 * before the widget handles that event itself.
 */
#include "gui/kit/NVOnShow.h"

#include <QEvent>
#include <QWidget>

namespace nv {

namespace {

class ShowAction : public QObject {
public:
    ShowAction(QWidget* widget, std::function<void()> action) : QObject(widget), m_action(std::move(action))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Spontaneous shows come from the window system, as when a minimised window is restored,
        // and do not count.
        if (event->type() == QEvent::Show && !event->spontaneous())
            m_action();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

} // namespace

void nvOnShow(QWidget* widget, std::function<void()> action)
{
    // The widget owns the filter; a second call adds a second action.
    new ShowAction(widget, std::move(action));
}

} // namespace nv
