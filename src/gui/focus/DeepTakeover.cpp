/*
 * Keeps one cover window per screen in step with the session. follow() is the centre: it runs at
 * construction, whenever the hider changes and on the timer's ticks, compares what is wanted with
 * m_shown, and then places the covers or closes them. The remaining work is stacking: covers are
 * kept above or not as the hider says, while the application's own windows are lifted over them
 * and tied to them. An event filter on the whole application catches windows that open later and
 * gives the keys back once.
 */
#include "gui/focus/DeepTakeover.h"

#include "core/base/Prefs.h"
#include "core/focus/DeepAppAllow.h"
#include "core/focus/DeepFocusHider.h"
#include "core/focus/FocusDesk.h"
#include "core/shell/AppRouter.h"
#include "platform/DesktopWindows.h"
#include "platform/RunningApps.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace nv {

DeepTakeover::Hooks DeepTakeover::liveHooks(std::function<void()> showMain)
{
    Hooks h;
    h.spendSheetOpen = [] { return AppRouter::shared().spendSheetOpen(); };
    h.showMain = std::move(showMain);
    h.openApp = [](const QString& id) {
        platform::RunningApps::shared().openEntry({id + QStringLiteral(".desktop")});
    };
    // The stored list is read at each call, so a change shows at the next refresh. Applications
    // not installed are left out, and one without a display name appears under its id.
    h.apps = [] {
        QList<DeepTakeoverWindow::App> out;
        for (const QString& id : DeepAppAllow::startList(Prefs::shared().list(FocusDesk::kAppAllowKey))) {
            if (DeepAppAllow::isInstalled(id))
                out.append({id, DeepAppAllow::displayName(id).value_or(id)});
        }
        return out;
    };
    return h;
}

// The hider is held by reference and still used by the destructor through closeAll(), so it must
// outlive this object. The closing follow() puts the covers up at once when a session is already
// running.
DeepTakeover::DeepTakeover(DeepFocusHider& hider, FocusDesk& desk, Hooks hooks, QObject* parent)
    : QObject(parent), m_hider(hider), m_desk(desk), m_hooks(std::move(hooks))
{
    m_sheetWait.setInterval(kSheetWaitMs);
    connect(&m_sheetWait, &QTimer::timeout, this, &DeepTakeover::follow);
    connect(&m_hider, &DeepFocusHider::changed, this, &DeepTakeover::follow);
    connect(&m_desk, &FocusDesk::changed, this, &DeepTakeover::refreshWindows);
    // A window of Norvale's that opens during the session comes over the cover too.
    qApp->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        if (m_shown)
            place(screen);
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this](QScreen* screen) {
        for (const QPointer<DeepTakeoverWindow>& w : m_windows) {
            if (w && w->screen() == screen)
                w->deleteLater();
        }
    });
    follow();
}

DeepTakeover::~DeepTakeover()
{
    closeAll();
}

QList<DeepTakeoverWindow*> DeepTakeover::windows() const
{
    QList<DeepTakeoverWindow*> out;
    for (const QPointer<DeepTakeoverWindow>& w : m_windows)
        if (w)
            out.append(w);
    return out;
}

void DeepTakeover::follow()
{
    const bool wanted = m_hider.active();
    // A spend sheet (a paid break) stays in front until it is done.
    const bool waiting = wanted && m_hooks.spendSheetOpen && m_hooks.spendSheetOpen();
    // The open sheet is only asked about through a hook, so the timer asks again every 1000 ms.
    // Starting it only when idle matters: start() on a running timer begins the interval anew, and
    // frequent changes could keep putting off the tick.
    if (waiting && !m_sheetWait.isActive())
        m_sheetWait.start();
    if (!waiting)
        m_sheetWait.stop();
    if (wanted && !waiting && !m_shown) {
        // Set before the covers are shown, because eventFilter() acts on Show events only while
        // this is true.
        m_shown = true;
        // The window of Norvale's that had the keys (the session was started
        // in it) takes them back once the window manager gives them to the cover.
        QWidget* active = QApplication::activeWindow();
        m_keysBack = ownWindows().contains(active) ? active : nullptr;
        for (QScreen* screen : QGuiApplication::screens())
            place(screen);
        tieOwnToCovers(true);
    } else if ((!wanted || waiting) && m_shown) {
        // Making way for a spend sheet closes the covers but leaves the main window alone; only
        // the session's end brings that back. Once the sheet is done, a later tick finds m_shown
        // false and places new covers.
        closeAll();
        if (!wanted && m_hooks.showMain)
            m_hooks.showMain();
    }
    if (m_shown) {
        for (DeepTakeoverWindow* w : windows())
            platform::DesktopWindows::shared().keepAbove(w->windowHandle(), m_hider.cover());
        keepOwnOver(m_hider.cover());
    }
}

// Popups and tool tips fall out by their window type, other frameless windows by their flag, and
// the covers by their class.
QList<QWidget*> DeepTakeover::ownWindows()
{
    QList<QWidget*> out;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        const Qt::WindowType type = w->windowType();
        if (w->isVisible() && (type == Qt::Window || type == Qt::Dialog)
            && !w->windowFlags().testFlag(Qt::FramelessWindowHint) && !qobject_cast<DeepTakeoverWindow*>(w))
            out.append(w);
    }
    return out;
}

void DeepTakeover::keepOwnOver(bool over)
{
    for (QWidget* w : ownWindows())
        if (w->windowHandle())
            platform::DesktopWindows::shared().keepOver(w->windowHandle(), over);
}

void DeepTakeover::tieOwnToCovers(bool tie)
{
    platform::DesktopWindows& wm = platform::DesktopWindows::shared();
    if (!tie) {
        for (const QPointer<QWidget>& w : std::as_const(m_tied))
            if (w && w->windowHandle())
                wm.standOver(w->windowHandle(), nullptr);
        m_tied.clear();
        return;
    }
    const QList<DeepTakeoverWindow*> covers = windows();
    if (covers.isEmpty())
        return;
    for (QWidget* w : ownWindows()) {
        QWindow* own = w->windowHandle();
        // A sheet already stands over its own window, and so over the cover with it.
        if (!own || own->transientParent())
            continue;
        // The first cover is the fallback. With covers on screens A and B, a window on B starts
        // with A's cover and the loop replaces it with B's; a window on a screen without a cover
        // keeps A's.
        DeepTakeoverWindow* under = covers.first();
        for (DeepTakeoverWindow* cover : covers)
            if (cover->screen() == w->screen())
                under = cover;
        if (!under->windowHandle())
            continue;
        wm.standOver(own, under->windowHandle());
        if (!m_tied.contains(w))
            m_tied.append(w);
    }
}

bool DeepTakeover::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && m_keysBack && qobject_cast<DeepTakeoverWindow*>(watched)) {
        // A sheet that started the session and closed meanwhile hands them to its window.
        QWidget* back = m_keysBack;
        if (!back->isVisible() && back->parentWidget())
            back = back->parentWidget()->window();
        // Cleared before the restore, so the keys are handed back once per showing and a later
        // click on the cover can keep them.
        m_keysBack = nullptr;
        if (back->isVisible())
            platform::DesktopWindows::shared().restore(quint64(back->winId()));
    }
    if (event->type() == QEvent::Show && m_shown && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->isWindow()) {
        // After the show, once the window is mapped and the manager can take the word.
        QTimer::singleShot(0, this, [this] {
            // closeAll() may have run between the Show event and this call, so the state is tested
            // again.
            if (m_shown) {
                keepOwnOver(m_hider.cover());
                tieOwnToCovers(true);
            }
        });
    }
    return false;
}

void DeepTakeover::place(QScreen* screen)
{
    // Session, geometry and screen are set before showing, so the window first appears filled and
    // in its place. It joins m_windows before tellCovers(), which builds its set of ids from that
    // list.
    auto* w = new DeepTakeoverWindow(m_hider.canHide(), m_hooks.openApp);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setSession(m_desk.deep(), m_hooks.apps ? m_hooks.apps() : QList<DeepTakeoverWindow::App>{});
    w->setGeometry(screen->geometry());
    if (w->windowHandle())
        w->windowHandle()->setScreen(screen);
    if (m_hooks.fullScreen)
        w->showFullScreen();
    else
        w->show();
    m_windows.append(w);
    tellCovers();
    platform::DesktopWindows::shared().keepAbove(w->windowHandle(), m_hider.cover());
}

void DeepTakeover::tellCovers()
{
    QSet<quint64> ids;
    for (DeepTakeoverWindow* w : windows())
        ids.insert(quint64(w->winId()));
    m_hider.setCovers(ids);
}

// Also runs from the destructor with nothing shown. Own windows are untied while the covers still
// exist, and m_shown falls before the covers close, so the event filter and its delayed calls do
// no more stacking.
void DeepTakeover::closeAll()
{
    if (m_shown)
        keepOwnOver(false);
    tieOwnToCovers(false);
    m_shown = false;
    m_keysBack = nullptr;
    for (const QPointer<DeepTakeoverWindow>& w : m_windows) {
        if (w)
            w->close();
    }
    m_windows.clear();
    m_hider.setCovers({});
}

void DeepTakeover::refreshWindows()
{
    const QList<DeepTakeoverWindow::App> apps = m_hooks.apps ? m_hooks.apps() : QList<DeepTakeoverWindow::App>{};
    for (DeepTakeoverWindow* w : windows())
        w->setSession(m_desk.deep(), apps);
}

} // namespace nv
