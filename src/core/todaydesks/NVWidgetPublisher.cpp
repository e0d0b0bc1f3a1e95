/*
 * Turns bursts of change signals into single snapshot writes and spaced reloads of the widget
 * program. A signal restarts the debounce timer, whose timeout calls publish(); the pass finds the
 * target, asks whether a widget is placed, refreshes the statistics, builds the snapshot and arms
 * the edge timer. It then compares the result with the last one: the content and the file's age
 * decide about writing, the shape and the time since the last reload decide whether a reload goes
 * out now or waits on m_deferred. start() has to come first, because a pass without a protection
 * state returns at once.
 */
#include "core/todaydesks/NVWidgetPublisher.h"

#include "core/base/Async.h"
#include "core/base/Clock.h"
#include "core/base/SaveTrouble.h"
#include "core/diagnostics/AppDiagnostics.h"
#include "core/focus/FocusDesk.h"
#include "core/protection/GuardState.h"
#include "core/protection/NVRelockClock.h"
#include "core/todaydesks/NVWidgetSnapshotBuilder.h"
#include "core/todaydesks/StatsDesk.h"
#include "core/widgets/NVWidgetStore.h"
#include "platform/WidgetHost.h"

#include <QElapsedTimer>
#include <QLoggingCategory>

#include <algorithm>
#include <cmath>

namespace nv {

namespace {

Q_LOGGING_CATEGORY(lcPublisher, "nv.widgets")

const QDateTime& distantPast()
{
    // Stands for "has not happened yet": a thousand years before 1970, so any spacing measured
    // from it has run out and the first write, reload, event and placed question go ahead without
    // a special case. It also blanks `writtenAt` before comparisons.
    static const QDateTime past = QDateTime::fromSecsSinceEpoch(0, Qt::UTC).addYears(-1000);
    return past;
}

double secondsBetween(const QDateTime& from, const QDateTime& to)
{
    // Negative when `to` lies before `from`, which happens after the clock was set back.
    return double(from.msecsTo(to)) / 1000.0;
}

double uptimeSeconds()
{
    // Counts from the first call, so a single reading means nothing; the difference of two is a
    // duration in seconds.
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return double(clock.nsecsElapsed()) / 1e9;
}

} // namespace

NVWidgetPublisher& NVWidgetPublisher::shared()
{
    // Allocated and not deleted, so no destructor runs at process exit, when the Qt objects it
    // leans on may already be gone.
    static NVWidgetPublisher* instance = new NVWidgetPublisher();
    return *instance;
}

NVWidgetPublisher::NVWidgetPublisher(QObject* parent) : NVWidgetPublisher(Options{}, parent) {}

NVWidgetPublisher::NVWidgetPublisher(Options options, QObject* parent)
    : QObject(parent), m_options(std::move(options)), m_lastWrite(distantPast()), m_lastReload(distantPast()),
      m_placedAskedAt(distantPast()), m_lastTimed(distantPast())
{
    // Starting a running timer restarts it, so the publish comes 400 ms after the last signal of a
    // burst: signals at 0, 100 and 300 ms give one publish at 700 ms.
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(kDebounceMs);
    connect(&m_debounce, &QTimer::timeout, this, [this] { publish(now()); });
    m_deferred.setSingleShot(true);
    connect(&m_deferred, &QTimer::timeout, this, &NVWidgetPublisher::runDeferred);
}

QDateTime NVWidgetPublisher::now() const
{
    return m_options.now ? m_options.now() : Clock::now();
}

// The outer optional says whether the question was asked, the inner one holds the answer. A "no
// folder" is therefore remembered too, and isn't asked again.
std::optional<QString> NVWidgetPublisher::target()
{
    // The folder is looked at once per process: a build or session without one writes nothing, ever.
    if (!m_target)
        m_target = m_options.target ? m_options.target() : NVWidgetStore::groupFileURL();
    return *m_target;
}

platform::WidgetHost& NVWidgetPublisher::host() const
{
    return m_options.host ? *m_options.host : platform::WidgetHost::shared();
}

void NVWidgetPublisher::start(GuardState& state, StatsDesk& stats)
{
    start(state, stats, FocusDesk::shared());
}

void NVWidgetPublisher::start(GuardState& state, StatsDesk& stats, FocusDesk& focus)
{
    // Dropping the old connections first lets start() be called again without one change arriving
    // twice. The pointers are QPointers, so a store destroyed meanwhile reads as null here.
    if (m_state)
        disconnect(m_state, nullptr, this, nullptr);
    if (m_stats)
        disconnect(m_stats, nullptr, this, nullptr);
    if (m_focus)
        disconnect(m_focus, nullptr, this, nullptr);
    m_state = &state;
    m_stats = &stats;
    m_focus = &focus;
    const auto soon = [this] { m_debounce.start(); };
    connect(&state, &GuardState::changed, this, soon);
    connect(&stats, &StatsDesk::changed, this, soon);
    // A session's start and end reach the desk after the state's pass has published.
    connect(&focus, &FocusDesk::changed, this, soon);
    QTimer::singleShot(std::max(0, m_options.firstDelayMs), this, [this] { publish(now()); });
}

NVWidgetSnapshot NVWidgetPublisher::shape(NVWidgetSnapshot s)
{
    s.writtenAt = distantPast();
    // 850 and 849 seconds left both become 1, while going from 1 to 0 changes the shape. What
    // isn't blanked in this method counts as a new shape and reloads at once, so a new field that
    // ticks with time has to be blanked here too.
    for (NVWidgetSnapshot::Sector& sector : s.sectors)
        sector.leftSeconds = sector.leftSeconds >= 1 ? 1 : 0;
    if (s.improvement) {
        s.improvement->thisWeekSeconds = 0;
        auto& w = s.improvement->words;
        w.better.reset();
        w.thisWeek.clear();
        w.thisWeekValue.clear();
        w.spoken.clear();
    }
    return s;
}

void NVWidgetPublisher::publish(const QDateTime& at)
{
    // The pass has many early returns; wrapping it lets the signal follow whichever one was taken.
    publishPass(at);
    Q_EMIT published();
}

void NVWidgetPublisher::publishPass(const QDateTime& at)
{
    if (!m_state)
        return;
    const auto file = target();
    if (!file) {
        if (!m_saidWhy) {
            m_saidWhy = true;
            qCInfo(lcPublisher) << "Norvale widgets: no snapshot written (the shared widget folder cannot be used)";
        }
        return;
    }
    // The answer may come after this pass has gone on, so the refresh below works with the last
    // known answer; the callback in checkPlaced() makes up for a widget that has just appeared.
    checkPlaced(at);
    if (m_stats)
        m_stats->refreshForWidget(*m_state, m_widgetPlaced, at);
    const double started = uptimeSeconds();
    NVWidgetSnapshotBuilder::Stores stores;
    if (m_options.appearance)
        stores.appearance = m_options.appearance();
    stores.stats = m_stats;
    if (m_focus)
        stores.focus = NVWidgetSnapshotBuilder::Focus::of(*m_focus);
    const NVWidgetSnapshot snapshot = NVWidgetSnapshotBuilder::make(*m_state, at, stores);
    // Armed before the comparison below, because an unchanged snapshot returns early and still
    // needs its timer.
    armEdge(snapshot, at);
    NVWidgetSnapshot content = snapshot;
    // The time of writing differs from pass to pass; left in, no two snapshots would compare
    // equal.
    content.writtenAt = distantPast();
    const bool same = m_lastContent && content == *m_lastContent;
    if (same && secondsBetween(m_lastWrite, at) < kRewriteSeconds) {
        // The file holds this snapshot already: nothing is owed any more.
        oweWrite(false);
        return;
    }
    const auto bytes = NVWidgetStore::encode(snapshot);
    const std::optional<QString> failure =
        bytes ? NVWidgetStore::write(*bytes, *file) : std::optional<QString>(QStringLiteral("a number is not finite"));
    // m_lastWrite and m_lastContent stay as they were, so the next pass doesn't mistake this
    // content for what the file holds. The failure event isn't spaced, but it restarts the spacing
    // of the success events.
    if (failure) {
        qCWarning(lcPublisher).noquote().nospace() << "Norvale widgets: could not write " << *file << ": " << *failure;
        m_lastTimed = at;
        sendEvent(false, started);
        // Written again once it can be, not only at the day's next change.
        oweWrite(true);
        return;
    }
    oweWrite(false);
    ++m_writes;
    m_lastWrite = at;
    m_lastContent = content;
    // A rewrite made only because of the file's age ends here: the widgets would show nothing new.
    if (same)
        return;
    const NVWidgetSnapshot newShape = shape(snapshot);
    if (!m_lastShape || newShape != *m_lastShape || secondsBetween(m_lastReload, at) >= kReloadSpacingSeconds) {
        m_lastShape = newShape;
        reload(at);
        if (secondsBetween(m_lastTimed, at) >= kEventSpacingSeconds) {
            m_lastTimed = at;
            sendEvent(true, started);
        }
        return;
    }
    // A waiting reload keeps its time, and later changes ride along with it. With the last reload
    // 20 seconds ago the wait is 40 seconds; at 59.8 seconds the remaining 0.2 is raised to 1.
    if (!m_deferredAt) {
        const double wait = std::max(kReloadSpacingSeconds - secondsBetween(m_lastReload, at), 1.0);
        m_deferredAt = at.addMSecs(qint64(std::llround(wait * 1000)));
        m_deferred.start(int(std::llround(wait * 1000)));
    }
}

void NVWidgetPublisher::oweWrite(bool owed)
{
    if (owed == m_writeOwed)
        return;
    m_writeOwed = owed;
    if (!owed) {
        SaveTrouble::shared().settle(this);
        return;
    }
    // Registered only when the debt begins, as the check above drops repeats. The retry runs a
    // whole pass with fresh data and reports success once that pass has cleared m_writeOwed.
    SaveTrouble::shared().owe(this, [this] {
        publish(now());
        return !m_writeOwed;
    });
}

void NVWidgetPublisher::runDeferred()
{
    m_deferred.stop();
    m_deferredAt.reset();
    reload(now());
}

void NVWidgetPublisher::reload(const QDateTime& at)
{
    // Any reload makes the waiting one needless, since the file already holds the newest snapshot.
    // The minute of spacing starts anew from `at`.
    m_deferred.stop();
    m_deferredAt.reset();
    m_lastReload = at;
    ++m_reloads;
    host().reload();
}

void NVWidgetPublisher::armEdge(const NVWidgetSnapshot& snapshot, const QDateTime& at)
{
    const std::optional<QDateTime> edge = NVRelockClock::widgetEdge(snapshot, at);
    // The same edge keeps its timer, so frequent passes don't rebuild it. An edge whose timer
    // object is gone is armed again.
    if (edge == m_edgeTimerAt && (m_edgeTimer || !edge))
        return;
    if (m_edgeTimer)
        m_edgeTimer->deleteLater();
    m_edgeTimer = nullptr;
    m_edgeTimerAt = edge;
    if (!edge)
        return;
    // Fires half a second late, so that the new snapshot is taken past the edge and not just
    // before it. Both members are cleared first, which lets the publish below arm the next edge.
    m_edgeTimer = NVRelockClock::timer(edge->addMSecs(kEdgeDelayMs), this, [this] {
        m_edgeTimerAt.reset();
        m_edgeTimer = nullptr;
        if (m_state)
            m_state->refresh();
        publish(now());
    });
}

void NVWidgetPublisher::checkPlaced(const QDateTime& at)
{
    if (m_askingPlaced)
        return;
    // A last ask in the future (the clock went back) does not hold the question up.
    if (!(at < m_placedAskedAt) && secondsBetween(m_placedAskedAt, at) < kPlacedSpacingSeconds)
        return;
    // Set before asking, so that even an answer given inside the call leaves the flag cleared.
    m_askingPlaced = true;
    m_placedAskedAt = at;
    host().askPlaced(this, [this](const QStringList& families) {
        m_askingPlaced = false;
        const bool was = m_widgetPlaced;
        m_widgetPlaced = !families.isEmpty();
        // No program answering is the ordinary case, never a warning.
        qCDebug(lcPublisher).noquote() << "Norvale widgets placed:" << (m_widgetPlaced ? families.join(u' ') : QStringLiteral("none"));
        // Only the step from not placed to placed fetches here; the pass that asked had refreshed
        // the statistics with the old answer.
        if (m_widgetPlaced && !was && m_state && m_stats)
            m_stats->refreshForWidget(*m_state, true, now());
    });
}

void NVWidgetPublisher::sendEvent(bool ok, double started)
{
    ++m_events;
    NVAppDiagEvent e;
    e.kind = NVAppDiagEvent::Kind::perf;
    e.name = QStringLiteral("widget.refresh");
    e.level = ok ? NVAppDiagEvent::Level::info : NVAppDiagEvent::Level::warn;
    e.component = QStringLiteral("widget");
    e.ms = (uptimeSeconds() - started) * 1000;
    e.attrs = {{QStringLiteral("widget"), QStringLiteral("all")}, {QStringLiteral("result"), ok ? QStringLiteral("ok") : QStringLiteral("error")}};
    AppDiagnostics::shared().send(e);
}

} // namespace nv
