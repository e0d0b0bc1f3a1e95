/*
 * Drives a view's redraws with one timer. Timer ticks, changes of application visibility and the
 * view's own Show event all lead to follow(), which decides again whether the timer runs.
 */
#include "gui/mascot/SceneFrames.h"

#include "gui/mascot/SceneActivity.h"

#include <QEvent>

#include <algorithm>

namespace nv {

SceneFrames::SceneFrames(QWidget* view, std::function<bool()> moving, std::function<void()> framed)
    : QObject(view), m_view(view), m_moving(std::move(moving)), m_framed(std::move(framed))
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kFrameMs);
    connect(&m_timer, &QTimer::timeout, this, &SceneFrames::follow);
    connect(&SceneActivity::shared(), &SceneActivity::visibleChanged, this, &SceneFrames::follow);
    view->installEventFilter(this);
}

// With the timer stopped nothing polls m_moving, so the owner has to call this when a movement
// begins.
void SceneFrames::follow()
{
    if (!m_view)
        return;
    const bool run = m_view->isVisible() && SceneActivity::shared().visible() && m_moving();
    // A pace of 0 or less becomes 1 ms, since a zero interval would fire on every pass of the
    // event loop.
    const int ms = m_pace ? std::max(1, m_pace()) : kFrameMs;
    // A running timer is restarted only for a new pace; restarting it on every call would keep
    // postponing the next tick.
    if (run && (!m_timer.isActive() || m_timer.interval() != ms))
        m_timer.start(ms);
    else if (!run && m_timer.isActive())
        m_timer.stop();
    m_view->update();
    if (m_framed)
        m_framed();
}

bool SceneFrames::eventFilter(QObject* watched, QEvent* event)
{
    // A hidden view only stops: while it is taken down, what moves may no longer be asked.
    if (watched == m_view && event->type() == QEvent::Hide)
        m_timer.stop();
    else if (watched == m_view && event->type() == QEvent::Show)
        follow();
    return QObject::eventFilter(watched, event);
}

} // namespace nv
