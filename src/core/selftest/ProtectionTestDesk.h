// The protection self-test: runs the three checks off the GUI thread, keeps
// the outcome as its phase, remembers when the last test ran and which check
// last failed (preferences, so the daily rule and a failure hold across
// restarts) and reports the result to the
// engine's diagnostics while the person allows them. Once started, it looks
// 120 seconds later and then every hour, and tests when the last test is a
// day old. GUI thread only.
#pragma once

#include "core/engine/Engine.h"
#include "core/selftest/NVProtectionTest.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

namespace nv {

class GuardState;
class Prefs;

class ProtectionTestDesk : public QObject {
    Q_OBJECT
public:
    struct Phase {
        enum class Kind { idle, running, passed, failed, outdated };
        Kind kind = Kind::idle;
        QDateTime at;                                     // passed and failed
        NVProtectionTest::Check check = NVProtectionTest::Check::engine; // failed only

        static Phase idle() { return {}; }
        static Phase running() { return {Kind::running, {}, {}}; }
        static Phase passed(const QDateTime& at) { return {Kind::passed, at, {}}; }
        static Phase failed(NVProtectionTest::Check check, const QDateTime& at) { return {Kind::failed, at, check}; }
        static Phase outdated() { return {Kind::outdated, {}, {}}; }
        bool operator==(const Phase&) const = default;
    };

    struct Backend {
        // The three checks in order; blocks. The default runs them for real.
        std::function<std::optional<NVProtectionTest::Check>()> checks;
        std::function<bool()> allowed;                   // the diagnostics sender's permission
        std::function<void(const Engine::Items&)> report; // Engine::diagAction with op "selftest"
        std::function<QDateTime()> now;
        // Calls `work` once, `ms` later, while the desk lives.
        std::function<void(int ms, std::function<void()> work)> after;
        Prefs* prefs = nullptr; // the shared preferences when none
        // Whether the engine brought a certificate file to trust: the advice for an
        // untrusted one points at Protection's trust button only when there is one.
        std::function<bool()> certificateFileThere;
    };

    static constexpr qint64 kFirstVersion = 44;
    static constexpr int kFirstLookMs = 120'000;
    static constexpr int kLookMs = 3'600'000;
    static constexpr qint64 kDaySeconds = 86'400;
    static const QString kLastRunKey;
    // The name of the check the last test failed on; removed when a test passes.
    static const QString kLastFailedKey;
    static const QString kReportOp;

    explicit ProtectionTestDesk(QObject* parent = nullptr);
    explicit ProtectionTestDesk(Backend backend, QObject* parent = nullptr);
    static ProtectionTestDesk& shared();

    const Phase& phase() const { return m_phase; }
    std::optional<QDateTime> lastRun() const;
    // The check the last finished test failed on, kept while a new test
    // runs; none once a test passed.
    std::optional<NVProtectionTest::Check> lastFailure() const;

    // Nothing while a test runs; an engine below 44 gives `outdated`.
    void run(qint64 engineVersion);
    // The status line of the test in `language`.
    QString line(const QString& language) const;
    // The daily test against this state's engine; a second call changes nothing.
    void startDaily(GuardState& state);

    // Whether a daily look tests: never tested, or the last test a day old
    // (or stamped in the future, which a clock change can leave behind).
    static bool due(const std::optional<QDateTime>& last, const QDateTime& now);
    // The failure kept in `prefs`; a name that is no check's reads as none.
    static std::optional<NVProtectionTest::Check> storedFailure(const Prefs& prefs);
    // What the report carries.
    static Engine::Items reportItems(const std::optional<NVProtectionTest::Check>& failed);

Q_SIGNALS:
    void changed();

private:
    void look();
    void setPhase(const Phase& phase);
    void tellState();
    Prefs& prefs() const;

    Backend m_backend;
    Phase m_phase;
    bool m_certificateFileThere = true; // as the last failed run found it
    QPointer<GuardState> m_state;
    bool m_daily = false;
};

} // namespace nv
