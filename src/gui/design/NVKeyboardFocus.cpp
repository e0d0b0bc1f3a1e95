#include "gui/design/NVKeyboardFocus.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace nv::NVKeyboardFocus {

namespace {

double steadyUptime()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.nsecsElapsed() / 1e9;
}

struct State {
    double lastTabUptime = 0;
    bool seenTab = false;
    std::function<double()> uptime = steadyUptime;
};

State& state()
{
    static State s;
    return s;
}

bool isPlainTab(const QKeyEvent* e)
{
    return (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) && !(e->modifiers() & Qt::ControlModifier);
}

class TabMonitor : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && isPlainTab(static_cast<QKeyEvent*>(event))) {
            state().lastTabUptime = state().uptime();
            state().seenTab = true;
        }
        return false; // every event goes on unchanged
    }
};

QPointer<TabMonitor>& monitor()
{
    static QPointer<TabMonitor> m;
    return m;
}

} // namespace

void start()
{
    if (monitor() || !QCoreApplication::instance())
        return;
    monitor() = new TabMonitor;
    monitor()->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(monitor());
}

bool started()
{
    return !monitor().isNull();
}

bool cameFromTab()
{
    return state().seenTab && state().uptime() - state().lastTabUptime < 0.5;
}

void setUptimeSourceForTests(std::function<double()> uptime)
{
    state().uptime = uptime ? std::move(uptime) : steadyUptime;
    state().seenTab = false;
    state().lastTabUptime = 0;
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
