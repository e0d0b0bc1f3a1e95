/*
 * Sends app events to a recorder on a background thread, within a permission and a rate cap, and
 * detects a previous run that never quit. checkAndMarkRun looks for a marker file and then writes
 * one, and markQuit removes it, so a marker found at the next start means the earlier run did not
 * get that far. A crash reported before permission is given is held until setAllowed(true). One
 * mutex guards the shared state, and it is released before events are queued or the marker write
 * is waited for.
 */
#include "core/diagnostics/AppDiagnostics.h"

#include "core/base/Async.h"
#include "core/base/FileWrite.h"
#include "core/diagnostics/EngineDiag.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

Q_LOGGING_CATEGORY(lcDiagnostics, "nv.diagnostics")

namespace nv {

namespace {

constexpr int kPerMinute = 30;
constexpr double kWindowSeconds = 60;
// Below the pool's default priority of 0, so queued events start after ordinary work waiting in
// the same pool.
constexpr int kLowPriority = -1;

// The cap counts on a clock that setting the time of day does not move.
double steadySeconds()
{
    static const QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return double(started.nsecsElapsed()) / 1e9;
}

QString defaultMarker()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/run.marker");
}

} // namespace

// The marker path is fixed here, and AppDataLocation depends on the organisation and application
// names, so those must be set before the first call to shared().
AppDiagnostics::AppDiagnostics()
    : m_recorder(Engine::recordAppEvent), m_now(steadySeconds), m_marker(defaultMarker())
{
}

AppDiagnostics& AppDiagnostics::shared()
{
    static AppDiagnostics instance;
    return instance;
}

bool AppDiagnostics::allowed() const
{
    QMutexLocker locker(&m_lock);
    return m_allowed;
}

void AppDiagnostics::setAllowed(bool allowed)
{
    bool sendCrash = false;
    {
        QMutexLocker locker(&m_lock);
        m_allowed = allowed;
        // The pending flag is cleared under the same lock that sets permission, so a held crash is
        // sent once even if setAllowed(true) is called again.
        if (allowed && m_crashPending) {
            m_crashPending = false;
            sendCrash = true;
        }
    }
    // send takes m_lock itself, so it is called only after the block above has released it.
    if (sendCrash)
        send(crashEvent());
}

void AppDiagnostics::send(const NVAppDiagEvent& event)
{
    Recorder recorder;
    {
        QMutexLocker locker(&m_lock);
        // An event without params is dropped before the cap is looked at, so it uses up none of
        // the allowance.
        if (!m_allowed || !event.params())
            return;
        const double now = m_now();
        // A send "after" now comes from a clock that went back: it no longer counts.
        m_sentAt.removeIf([now](double at) { return now - at >= kWindowSeconds || at > now; });
        // The window slides: with 30 sends at second 0, one at second 59 is dropped and one at
        // second 60 goes through, since 60 − 0 reaches the limit and clears the old entries.
        // Dropped events are not added, so they do not lengthen the wait.
        if (m_sentAt.size() >= kPerMinute)
            return;
        m_sentAt.append(now);
        // Copied under the lock so the queued task uses this recorder even if setRecorder replaces
        // it meanwhile, and so the recorder runs without m_lock held.
        recorder = m_recorder;
    }
    backgroundPool().start([recorder, event] { recorder(event); }, kLowPriority);
}

const QSet<QString>& AppDiagnostics::technicalCodes()
{
    static const QSet<QString> codes = {
        QStringLiteral("engine_unreachable"), QStringLiteral("unexpected"),         QStringLiteral("not_authorised"),
        QStringLiteral("engine_error"),       QStringLiteral("bad_reply"),          QStringLiteral("server_down"),
        QStringLiteral("offline"),            QStringLiteral("filters_unreadable"), QStringLiteral("engine_outdated"),
        QStringLiteral("provider_error"),     QStringLiteral("payments_unavailable"), QStringLiteral("try_again"),
        QStringLiteral("bad_event"),
    };
    return codes;
}

std::optional<NVAppDiagEvent> AppDiagnostics::errorEvent(const QString& action, const QString& op, const QString& code)
{
    // Codes outside the technical list produce no event at all, which keeps other codes out of the
    // diagnostics.
    if (!technicalCodes().contains(code))
        return std::nullopt;
    NVAppDiagEvent e;
    e.kind = NVAppDiagEvent::Kind::error;
    e.name = QStringLiteral("app.error");
    e.component = QStringLiteral("app.engine");
    e.level = code == u"offline" ? NVAppDiagEvent::Level::warn : NVAppDiagEvent::Level::error;
    e.attrs.insert(QStringLiteral("error_code"), code);
    // The route is optional: when none can be made from action and op, the event still goes out
    // with its code alone.
    if (const auto route = NVAppDiagEvent::route(action, op))
        e.attrs.insert(QStringLiteral("route"), *route);
    return e;
}

NVAppDiagEvent AppDiagnostics::crashEvent()
{
    NVAppDiagEvent e;
    e.kind = NVAppDiagEvent::Kind::error;
    e.name = QStringLiteral("app.crash");
    e.level = NVAppDiagEvent::Level::error;
    e.component = QStringLiteral("app");
    e.msg = QStringLiteral("The previous run ended without quitting.");
    e.attrs.insert(QStringLiteral("count"), 1);
    return e;
}

bool AppDiagnostics::checkAndMarkRun()
{
    waitForMarker();
    QString marker;
    {
        QMutexLocker locker(&m_lock);
        marker = m_marker;
    }
    // Must be read before the write below is queued; otherwise this run could find its own marker
    // and take it for an earlier one.
    const bool earlier = QFileInfo::exists(marker);
    // The write waits for the disk (tens of milliseconds when it is busy), so it is
    // done off the thread that puts the first window on screen.
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    QFuture<void> marking = QtConcurrent::run(&backgroundPool(), [marker, pid] {
        if (const auto problem =
                FileWrite::atomically(marker, pid, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            qCWarning(lcDiagnostics).noquote() << "The run marker could not be written:" << *problem;
    });
    QMutexLocker locker(&m_lock);
    m_marking = std::move(marking);
    return earlier;
}

void AppDiagnostics::waitForMarker()
{
    QFuture<void> marking;
    {
        QMutexLocker locker(&m_lock);
        // The future is copied so that the wait happens without m_lock, leaving send and the
        // others free to run. Before any marker has been started the future is a default one,
        // which counts as finished, and the wait returns at once.
        marking = m_marking;
    }
    marking.waitForFinished();
}

void AppDiagnostics::markQuit()
{
    // A marker still being written would land after the removal and report this clean quit as a crash.
    waitForMarker();
    QMutexLocker locker(&m_lock);
    QFile::remove(m_marker);
}

void AppDiagnostics::previousRunCrashed()
{
    {
        QMutexLocker locker(&m_lock);
        if (!m_allowed) {
            // Only a flag is kept, so several calls before permission lead to a single crash
            // event.
            m_crashPending = true;
            return;
        }
    }
    send(crashEvent());
}

// True only for the first call with a given key, until reset clears the set; the test and the
// insert share one lock, so two threads cannot both get true.
bool AppDiagnostics::takeScreenTiming(const QString& key)
{
    QMutexLocker locker(&m_lock);
    if (m_screensTimed.contains(key))
        return false;
    m_screensTimed.insert(key);
    return true;
}

void AppDiagnostics::setRecorder(Recorder recorder)
{
    QMutexLocker locker(&m_lock);
    m_recorder = recorder ? std::move(recorder) : Recorder(Engine::recordAppEvent);
}

void AppDiagnostics::setNow(Now now)
{
    QMutexLocker locker(&m_lock);
    // send calls this clock while holding m_lock, so it should return quickly. An empty function
    // restores the steady clock.
    m_now = now ? std::move(now) : Now(steadySeconds);
}

void AppDiagnostics::setMarkerFile(const QString& path)
{
    // Lets a write to the old path finish before the path changes.
    waitForMarker();
    QMutexLocker locker(&m_lock);
    m_marker = path.isEmpty() ? defaultMarker() : path;
}

// Clears permission, the cap's history, the held crash and the timed screens; the recorder, clock
// and marker path stay as they were set.
void AppDiagnostics::reset()
{
    QMutexLocker locker(&m_lock);
    m_allowed = false;
    m_sentAt.clear();
    m_crashPending = false;
    m_screensTimed.clear();
}

} // namespace nv
