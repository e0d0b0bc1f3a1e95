/*
 * Derives two flags, on screen and looked at, from the application's state and its top-level
 * windows. An application-wide event filter hears of window changes and queues one update(), while
 * a change of application state calls update() directly. That method recomputes both flags from
 * scratch and signals just those that differ.
 */
#include "gui/mascot/SceneActivity.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

namespace nv {

namespace {

// Popups, tool tips and tool windows fail this test, so they neither keep the scene alive nor stop
// it.
bool ordinary(const QWindow* w)
{
    const Qt::WindowType type = w->type();
    return (type == Qt::Window || type == Qt::Dialog) && !w->flags().testFlag(Qt::Tool);
}

} // namespace

SceneActivity& SceneActivity::shared()
{
    // Never deleted, so no destructor runs during exit after the application object is gone.
    static SceneActivity* activity = new SceneActivity;
    return *activity;
}

// The hooks are set here once, so the first call of shared() has to come after the QGuiApplication
// is created.
SceneActivity::SceneActivity()
{
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, &SceneActivity::update);
        app->installEventFilter(this);
    }
    update();
}

bool SceneActivity::minimised(const QList<QWindow*>& windows)
{
    bool any = false;
    for (const QWindow* w : windows) {
        if (!ordinary(w))
            continue;
        // One ordinary window that is not minimised settles the answer: two minimised windows give
        // true, one of two gives false, and an empty list gives false.
        if (!(w->windowStates() & Qt::WindowMinimized))
            return false;
        any = true;
    }
    return any;
}

void SceneActivity::update()
{
    // Cleared before the work, so an event that arrives while the signals below are handled can
    // queue another pass.
    m_pending = false;
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    const bool active = app->applicationState() == Qt::ApplicationActive;
    const QList<QWindow*> windows = QGuiApplication::topLevelWindows();
    bool exposed = false;
    bool anyOrdinary = false;
    for (const QWindow* w : windows) {
        if (!ordinary(w))
            continue;
        anyOrdinary = true;
        exposed = exposed || w->isExposed();
    }
    // Before the first window is up nothing hides the scene yet.
    const bool onScreen = (exposed || !anyOrdinary) && !minimised(windows);
    const bool seen = active && onScreen;
    const bool screenChanged = onScreen != m_onScreen;
    const bool seenChanged = seen != m_visible;
    // Both flags are stored before either signal goes out, so a slot that reads the object sees
    // the new pair.
    m_onScreen = onScreen;
    m_visible = seen;
    if (screenChanged)
        Q_EMIT onScreenChanged(onScreen);
    if (seenChanged)
        Q_EMIT visibleChanged(seen);
}

bool SceneActivity::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Expose:
    case QEvent::WindowStateChange:
    case QEvent::Show:
    case QEvent::Hide:
        // The window has taken the change in once the event is through.
        if (!m_pending && (watched->isWindowType() || watched->isWidgetType())) {
            // A burst of events shares one queued update(); the flag holds back further timers
            // until it has run.
            m_pending = true;
            QTimer::singleShot(0, this, &SceneActivity::update);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace nv
