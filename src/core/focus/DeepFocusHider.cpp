/*
 * Minimizes the windows of applications that are not allowed while a Deep Focus session runs,
 * decides whether the cover is needed, and restores the windows afterwards. follow() compares the
 * desk's state with m_active and begins or ends the hiding. In between, a timer drives round(),
 * which gathers a Look in the background; take() then applies what plan() makes of it. A second
 * timer, set by arm(), ends the hiding at the session's known edge without waiting for a read.
 * Nothing is hidden before start(), and stop() undoes it all.
 */
#include "core/focus/DeepFocusHider.h"

#include "core/base/Async.h"
#include "core/base/Clock.h"
#include "core/base/Prefs.h"
#include "core/focus/DeepAlwaysAllowed.h"
#include "core/focus/DeepAppAllow.h"
#include "core/focus/FocusDesk.h"
#include "core/protection/NVRelockClock.h"
#include "platform/AppOfProcess.h"
#include "platform/CaptureStreams.h"
#include "platform/InCallProbe.h"
#include "platform/InstalledApps.h"

#include <QCoreApplication>


#include <unistd.h>

namespace nv {

DeepFocusHider::Backend DeepFocusHider::Backend::live()
{
    Backend b;
    b.windows = [] () -> platform::DesktopWindows& { return platform::DesktopWindows::shared(); };
    // Run through inBackground() by round(), so the windows arrive as arguments and are not asked
    // for here.
    b.look = [](QList<platform::DesktopWindow> windows, std::optional<quint64> active) {
        Look look;
        look.windows = std::move(windows);
        look.active = active;
        const QList<platform::DesktopApps::Entry> entries = platform::InstalledApps::shared().entries();
        QSet<QString> ids;
        for (const platform::DesktopApps::Entry& e : entries)
            ids.insert(e.id);
        const auto known = [&ids](const QString& id) { return ids.contains(id); };
        QHash<qint64, std::optional<QString>> byPid;
        for (const platform::DesktopWindow& w : look.windows) {
            std::optional<QString> app;
            if (w.pid > 0) {
                // A failed lookup is remembered as well, so a process with five windows is looked
                // up once.
                if (!byPid.contains(w.pid))
                    byPid.insert(w.pid, platform::AppOfProcess::ofProcess(w.pid, known));
                app = byPid.value(w.pid);
            }
            // The window class helps where there is no process id or the process leads to no known
            // application. If it fails too, the window stays out of appOf and plan() leaves it
            // alone.
            if (!app)
                app = platform::AppOfProcess::fromWmClass(w.wmClass, entries);
            if (app)
                look.appOf.insert(w.id, *app);
        }
        // Either source is enough for a process to count as being in a call.
        look.inCall = platform::InCallProbe::deviceHolders(QStringLiteral("/proc"), uint(::getuid()))
            + platform::CaptureStreams::shared().owners();
        return look;
    };
    // Made here, on the GUI thread, which follows their folders and streams.
    platform::InstalledApps::shared();
    b.session = [](bool running) { platform::CaptureStreams::shared().follow(running); };
    b.allowed = [] {
        QSet<QString> out = DeepAlwaysAllowed::calls() + DeepAlwaysAllowed::system();
        for (const QString& id : DeepAppAllow::startList(Prefs::shared().list(FocusDesk::kAppAllowKey)))
            out.insert(id);
        return out;
    };
    b.ownPid = QCoreApplication::applicationPid();
    return b;
}

DeepFocusHider::Plan DeepFocusHider::plan(const Look& look, const QSet<QString>& allowed, qint64 ownPid,
                                          const QSet<quint64>& covers)
{
    // A program in a call spares every window of its application.
    QSet<QString> callApps;
    // This pass has to finish before any window is judged, because the window in a call may come
    // late in the list. If processes 10 and 11 belong to one application and only 10 is in a call,
    // the windows of both are spared.
    for (const platform::DesktopWindow& w : look.windows) {
        if (look.inCall.contains(w.pid) && look.appOf.contains(w.id))
            callApps.insert(look.appOf.value(w.id));
    }
    const auto spared = [&](const platform::DesktopWindow& w) {
        if (w.pid == ownPid || look.inCall.contains(w.pid))
            return true;
        const auto app = look.appOf.constFind(w.id);
        // Unknown programs are left as they are.
        if (app == look.appOf.constEnd())
            return true;
        return allowed.contains(*app) || callApps.contains(*app) || DeepAlwaysAllowed::isNorvale(*app);
    };
    Plan p;
    for (const platform::DesktopWindow& w : look.windows) {
        // Windows that are already minimized are skipped, so they do not enter m_hidden through
        // this plan and are not brought up at the end on its account.
        if (w.normal && !w.minimized && !spared(w))
            p.minimize.append(w.id);
    }
    // The cover stays on unless the active window clearly lifts it. An unknown application is
    // spared from minimizing but does not lift the cover, hence the extra appOf test. Windows in
    // covers are ruled out first, since one with this process's id would otherwise lift the cover
    // by being active.
    p.cover = true;
    if (look.active && !covers.contains(*look.active)) {
        for (const platform::DesktopWindow& w : look.windows) {
            const bool norvale = w.pid == ownPid;
            if (w.id == *look.active && (norvale || (look.appOf.contains(w.id) && spared(w))))
                p.cover = false;
        }
    }
    return p;
}

DeepFocusHider& DeepFocusHider::shared()
{
    static DeepFocusHider hider(FocusDesk::shared(), Backend::live());
    return hider;
}

DeepFocusHider::DeepFocusHider(FocusDesk& desk, Backend backend, QObject* parent)
    : QObject(parent), m_desk(desk), m_backend(std::move(backend))
{
    m_round.setInterval(kRoundMs);
    m_read.setInterval(kReadMs);
    connect(&m_round, &QTimer::timeout, this, &DeepFocusHider::round);
    // The account is the desk's to know: a read here never signs the desk out.
    connect(&m_read, &QTimer::timeout, this, [this] { m_desk.readAgain(false); });
    connect(&m_desk, &FocusDesk::changed, this, [this] {
        // The desk can change before start() or after stop(), when nothing may be hidden.
        if (m_started)
            follow();
    });
}

void DeepFocusHider::start()
{
    if (m_started)
        return;
    m_started = true;
    m_read.start();
    // Takes up a session that is already running, without waiting for the first read.
    follow();
}

void DeepFocusHider::stop()
{
    if (!m_started)
        return;
    m_started = false;
    m_read.stop();
    // Drops the edge timer before the windows are restored.
    arm(std::nullopt);
    deactivate();
}

bool DeepFocusHider::canHide() const
{
    // Without a windows function in the backend nothing can be hidden, and round() does nothing.
    return m_backend.windows && m_backend.windows().canManage();
}

void DeepFocusHider::follow()
{
    const V3DeepState& deep = m_desk.deep();
    // Must come before the test below, which reads the m_edge set here.
    arm(NVRelockClock::deepEdge(deep));
    // Past its edge the session is over here, whatever the last read said.
    const bool running = deep.active && deep.session.has_value() && !(m_edge && *m_edge <= Clock::now());
    // Desk changes that leave the session as it was stop here, so the allow list is not read again
    // midway.
    if (running == m_active)
        return;
    if (!running) {
        deactivate();
        return;
    }
    m_active = true;
    m_cover = true;
    // The person's list holds for the whole session.
    m_allowed = m_backend.allowed ? m_backend.allowed() : QSet<QString>{};
    if (m_backend.session)
        m_backend.session(true);
    m_round.start();
    round();
    Q_EMIT changed();
}

void DeepFocusHider::arm(const std::optional<QDateTime>& edge)
{
    // follow() runs on each desk change once started, and an unchanged edge keeps its timer.
    if (edge == m_edge)
        return;
    delete m_edgeTimer.data();
    m_edge = edge;
    if (!edge)
        return;
    m_edgeTimer = NVRelockClock::timer(*edge, this, [this] {
        if (!m_started)
            return;
        // The edge has been reached, so follow() ends the hiding even if the desk still calls the
        // session active; the desk is asked again only afterwards.
        follow();
        m_desk.refresh(true, true);
    });
}

void DeepFocusHider::deactivate()
{
    m_round.stop();
    ++m_generation; // a look under way no longer counts
    // Has to be cleared here, because the callback of an outdated look returns before it does so.
    // Otherwise round() would do nothing in the next session.
    m_looking = false;
    // Keeps the session(false) call and the signal to the case where a session was really active.
    const bool was = m_active;
    m_active = false;
    if (was && m_backend.session)
        m_backend.session(false);
    if (m_backend.windows) {
        platform::DesktopWindows& windows = m_backend.windows();
        for (const quint64 id : m_hidden)
            windows.restore(id);
    }
    m_hidden.clear();
    if (was)
        Q_EMIT changed();
}

void DeepFocusHider::round()
{
    // One look at a time: while a slow one is under way, timer ticks pass without queueing
    // another.
    if (!m_active || m_looking || !canHide() || !m_backend.look)
        return;
    platform::DesktopWindows& windows = m_backend.windows();
    m_looking = true;
    // If the session ends during the look, deactivate() raises m_generation and the result is
    // dropped, even when a new session has begun by then.
    const quint64 generation = m_generation;
    // The window list and the active window are read in the capture list, before the work goes to
    // the background.
    inBackground(
        this, [look = m_backend.look, list = windows.clients(), active = windows.active()] { return look(list, active); },
        [this, generation](const Look& look) {
            if (generation != m_generation)
                return;
            m_looking = false;
            take(look);
        });
}

void DeepFocusHider::take(const Look& look)
{
    if (!m_active)
        return;
    const Plan p = plan(look, m_allowed, m_backend.ownPid, m_covers);
    platform::DesktopWindows& windows = m_backend.windows();
    // A window the person brings back is minimized again in a later round, but it is entered in
    // m_hidden once and so restored once.
    for (const quint64 id : p.minimize) {
        windows.minimize(id);
        if (!m_hidden.contains(id))
            m_hidden.append(id);
    }
    // Signals only when the cover flips, not on each round.
    if (p.cover != m_cover) {
        m_cover = p.cover;
        Q_EMIT changed();
    }
}

} // namespace nv
