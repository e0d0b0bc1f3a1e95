/*
 * Moves one phase from idle through running to passed or failed, and hands the outcome on to
 * preferences, the guard state and listeners. run() does the slow checks in the background and
 * finishes on the desk, where setPhase() is the one path for a new outcome. A failure kept from an
 * earlier run is restored in the constructor and reaches the guard state once startDaily()
 * connects it. From then on look() keeps scheduling itself.
 */
#include "core/selftest/ProtectionTestDesk.h"

#include "core/base/Async.h"
#include "core/base/Clock.h"
#include "core/base/Prefs.h"
#include "core/diagnostics/AppDiagnostics.h"
#include "core/diagnostics/EngineDiag.h"
#include "core/install/EngineCertificate.h"
#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"
#include "core/protection/GuardState.h"

#include <QTimer>

#include <utility>

// Outcomes are saved under these names, so renaming one forgets the last test's time or its
// failure.
const QString nv::ProtectionTestDesk::kLastRunKey = QStringLiteral("nv.selftest.lastRun");
const QString nv::ProtectionTestDesk::kLastFailedKey = QStringLiteral("nv.selftest.lastFailed");
const QString nv::ProtectionTestDesk::kReportOp = QStringLiteral("selftest");

namespace nv {

ProtectionTestDesk::ProtectionTestDesk(QObject* parent) : ProtectionTestDesk(Backend{}, parent) {}

ProtectionTestDesk::ProtectionTestDesk(Backend backend, QObject* parent)
    : QObject(parent), m_backend(std::move(backend))
{
    // Empty hooks get their real versions before anything else, because restoring a failure below
    // already calls now and certificateFileThere.
    if (!m_backend.checks)
        m_backend.checks = [] { return NVProtectionTest::run(NVProtectionTest::Checks::live()); };
    if (!m_backend.allowed)
        m_backend.allowed = [] { return AppDiagnostics::shared().allowed(); };
    if (!m_backend.report)
        m_backend.report = [](const Engine::Items& items) { Engine::diagAction(kReportOp, items); };
    if (!m_backend.now)
        m_backend.now = Clock::now;
    if (!m_backend.certificateFileThere)
        m_backend.certificateFileThere = [] { return Engine::certificateFileThere(); };
    // The desk is the timer's context object, so a pending call is dropped when the desk is
    // destroyed.
    if (!m_backend.after)
        m_backend.after = [this](int ms, std::function<void()> work) { QTimer::singleShot(ms, this, std::move(work)); };
    // A failure stands until a test passes, across restarts too: no screen may call
    // this computer protected in the first minutes of a run after a failed test.
    if (const std::optional<NVProtectionTest::Check> check = storedFailure(prefs())) {
        const std::optional<QDateTime> at = lastRun();
        // Set directly rather than through setPhase(), as the failure is already stored and nobody
        // is connected yet. If its time is missing or invalid, the current time stands in.
        m_phase = Phase::failed(*check, at && at->isValid() ? *at : m_backend.now());
        // The kept line is the one a run would give now.
        if (*check == NVProtectionTest::Check::certificate)
            m_certificateFileThere = m_backend.certificateFileThere();
    }
}

std::optional<NVProtectionTest::Check> ProtectionTestDesk::storedFailure(const Prefs& prefs)
{
    using C = NVProtectionTest::Check;
    const std::optional<QString> name = prefs.text(kLastFailedKey);
    if (!name)
        return std::nullopt;
    for (const C check : {C::blockPage, C::engine, C::certificate})
        if (*name == NVProtectionTest::name(check))
            return check;
    return std::nullopt;
}

// Starting a test overwrites the failed phase, so during the run the check is read back from
// preferences, where it stays until the next outcome.
std::optional<NVProtectionTest::Check> ProtectionTestDesk::lastFailure() const
{
    if (m_phase.kind == Phase::Kind::failed)
        return m_phase.check;
    return m_phase.kind == Phase::Kind::running ? storedFailure(prefs()) : std::nullopt;
}

ProtectionTestDesk& ProtectionTestDesk::shared()
{
    // Created on first use and not deleted, so no destructor runs while the program shuts down.
    static ProtectionTestDesk* desk = new ProtectionTestDesk;
    return *desk;
}

Prefs& ProtectionTestDesk::prefs() const
{
    return m_backend.prefs ? *m_backend.prefs : Prefs::shared();
}

std::optional<QDateTime> ProtectionTestDesk::lastRun() const
{
    return prefs().date(kLastRunKey);
}

// Order matters: the outcome is stored and the guard state told before changed() goes out, so
// listeners find all of them up to date. Running and outdated leave the stored failure alone.
void ProtectionTestDesk::setPhase(const Phase& phase)
{
    if (m_phase == phase)
        return;
    m_phase = phase;
    if (phase.kind == Phase::Kind::passed || phase.kind == Phase::Kind::failed) {
        const bool failed = phase.kind == Phase::Kind::failed;
        if (failed)
            prefs().setText(kLastFailedKey, NVProtectionTest::name(phase.check));
        else
            prefs().remove(kLastFailedKey);
        tellState();
    }
    Q_EMIT changed();
}

void ProtectionTestDesk::tellState()
{
    // The screens that say "protected" hear of the last outcome, a kept one too.
    const bool failed = m_phase.kind == Phase::Kind::failed;
    if (!m_state || (!failed && m_phase.kind != Phase::Kind::passed))
        return;
    m_state->noteSelfTest(failed);
    // An engine failure ends the test before the certificate is looked at and so says nothing
    // about it. Only a pass reports it good, and only its own failure reports it bad.
    if (!failed || m_phase.check == NVProtectionTest::Check::certificate)
        m_state->noteCertificate(!failed);
}

Engine::Items ProtectionTestDesk::reportItems(const std::optional<NVProtectionTest::Check>& failed)
{
    Engine::Items items{{QStringLiteral("result"), failed ? QStringLiteral("fail") : QStringLiteral("pass")}};
    if (failed)
        items.insert(QStringLiteral("check"), NVProtectionTest::name(*failed));
    return items;
}

void ProtectionTestDesk::run(qint64 engineVersion)
{
    if (m_phase.kind == Phase::Kind::running)
        return;
    // This path doesn't write the last run, so a test that was due stays due for the next look.
    if (engineVersion < kFirstVersion) {
        setPhase(Phase::outdated());
        return;
    }
    // Set before the work starts, so a second call meanwhile stops at the first test above.
    setPhase(Phase::running());
    // The worker gets copies of the hooks and doesn't touch the desk's members; those are read and
    // written in the second function.
    inBackground(
        this,
        [checks = m_backend.checks, allowed = m_backend.allowed, report = m_backend.report,
         there = m_backend.certificateFileThere] {
            const std::optional<NVProtectionTest::Check> failed = checks();
            // Asked after the checks, so a permission given meanwhile counts.
            if (allowed())
                report(reportItems(failed));
            // The file is looked for only after a certificate failure, as no other status line
            // depends on it.
            const bool fileThere = failed != NVProtectionTest::Check::certificate || there();
            return std::pair(failed, fileThere);
        },
        [this](const std::pair<std::optional<NVProtectionTest::Check>, bool>& outcome) {
            const auto& [failed, fileThere] = outcome;
            const QDateTime at = m_backend.now();
            prefs().setDate(kLastRunKey, at);
            // The time and this flag must be in place before setPhase(), whose signal makes
            // listeners ask for lastRun() and line().
            m_certificateFileThere = fileThere;
            setPhase(failed ? Phase::failed(*failed, at) : Phase::passed(at));
        });
}

QString ProtectionTestDesk::line(const QString& language) const
{
    const auto text = [&language](const char* key) { return nv::tr(QString::fromLatin1(key), inLanguage(language)); };
    switch (m_phase.kind) {
    case Phase::Kind::idle: return text("mac.selftest.sub");
    case Phase::Kind::running: return text("mac.selftest.running");
    case Phase::Kind::outdated: return text("mac.selftest.outdated");
    case Phase::Kind::passed:
        return nv::tr(QStringLiteral("mac.selftest.passed"), NVFormat::hhmm(m_phase.at), inLanguage(language));
    case Phase::Kind::failed:
        switch (m_phase.check) {
        case NVProtectionTest::Check::blockPage: return text("mac.selftest.fix.blockPage");
        case NVProtectionTest::Check::engine: return text("mac.selftest.fix.engine");
        case NVProtectionTest::Check::certificate:
            return text(m_certificateFileThere ? "mac.selftest.fix.certificateHere"
                                               : "mac.selftest.fix.certificateNoFile");
        }
    }
    return {};
}

// After a test at 10:00:00, a look at 09:59:59 the next day finds 86,399 seconds and waits; one
// second later the test is due.
bool ProtectionTestDesk::due(const std::optional<QDateTime>& last, const QDateTime& now)
{
    if (!last || !last->isValid())
        return true;
    const qint64 age = last->secsTo(now);
    return age >= kDaySeconds || age < 0;
}

void ProtectionTestDesk::startDaily(GuardState& state)
{
    if (m_daily)
        return;
    m_daily = true;
    m_state = &state;
    // Passes on a failure restored at start right away, rather than after the first look.
    tellState();
    m_backend.after(kFirstLookMs, [this] { look(); });
}

// Schedules the next look whether or not a test ran. The state is held by a QPointer, so once it
// is destroyed the looks go on without testing.
void ProtectionTestDesk::look()
{
    // A test needs an installed engine; the next look tries again.
    if (m_state && m_state->installed() && due(lastRun(), m_backend.now()))
        run(m_state->engineVersion());
    m_backend.after(kLookMs, [this] { look(); });
}

} // namespace nv
