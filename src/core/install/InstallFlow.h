// One install or update of the filtering engine, from the person's press to
// a protected machine: hands the choices to the installer, turns its streamed
// "==> [n/9]" lines into six steps, has the engine's certificate trusted and
// waits until the engine answers. One instance per process; the screens that
// show it (onboarding, settings, the engine update sheet) observe `changed()`
// and call its operations. All blocking work runs off the GUI thread.
#pragma once

#include "core/engine/EngineResult.h"
#include "core/install/EngineAdmin.h"
#include "core/install/EngineInstall.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace nv {

class Prefs;

class InstallFlow : public QObject {
    Q_OBJECT
public:
    enum class Mode { install, update };

    // The preference that says the engine's certificate still waits for the person's trust.
    static const QString kCertPendingKey;

    struct Phase {
        enum class Kind { needsCert, failed, idle, running, done };
        Kind kind = Kind::idle;
        QString text; // needsCert and failed: the sentence for the person
        bool operator==(const Phase&) const = default;
    };

    struct Run {
        Mode mode = Mode::install;
        bool contentFilter = false;
        bool strictNetwork = false;
        qint64 dailyLimit = 15;
        bool installConsent = false;
        std::optional<qint64> ytLimit;
        std::optional<qint64> igLimit;
        bool operator==(const Run&) const = default;
    };

    // What the flow does to the outside world. Each call but the hooks blocks
    // and runs off the GUI thread; the hooks run on the GUI thread.
    struct Backend {
        std::function<EngineResult(const Engine::InstallOptions&, const Engine::OutputHandler&)> install;
        std::function<bool()> certificateTrusted;
        std::function<EngineResult()> trustCertificate;
        std::function<bool()> ping;
        std::function<void(int ms)> sleep;
        // The build's server base address, its server key set and the
        // accepted tester agreement, handed to the installer.
        std::function<QString()> apiBase;
        std::function<QString()> serverKeys;
        std::function<QString()> testerAgreement;
        // Read the engine's state again (the protection state's refresh).
        std::function<void()> refreshState;
        // After a successful installer run (the buying guard reads the engine again).
        std::function<void()> installed;
        // Once everything is done and the engine answers.
        std::function<void()> done;

        static Backend live();
    };

    static constexpr int kSteps = 6;
    static constexpr int kPings = 20;
    static constexpr int kPingPauseMs = 1000;

    explicit InstallFlow(Backend backend = Backend::live(), Prefs* prefs = nullptr, QObject* parent = nullptr);
    ~InstallFlow() override;

    // The process's one flow.
    // Where the accepted tester agreement comes from (the test edition's desk).
    void setTesterAgreement(std::function<QString()> version) { m_backend.testerAgreement = std::move(version); }
    static InstallFlow& shared();

    const Phase& phase() const { return m_phase; }
    Mode mode() const { return m_mode; }
    int step() const { return m_step; }
    const QString& detail() const { return m_detail; }
    const QString& log() const { return m_log; }
    const std::optional<Run>& lastRun() const { return m_lastRun; }
    bool running() const { return m_phase.kind == Phase::Kind::running; }

    // Sets the hooks that only the application knows (state refresh and the like).
    Backend& backend() { return m_backend; }

    // Starts a run unless one is going; `appLimits` is the YouTube and the Instagram limit.
    void run(Mode mode, bool contentFilter, bool strictNetwork, qint64 dailyLimit,
             std::optional<std::pair<qint64, qint64>> appLimits, bool installConsent);
    // The last run again, or an update with the stored choices when there was none.
    void retry();
    // Only the certificate and the engine check again, after the certificate was refused.
    void retryCertificate();
    // Back to rest after an outcome the person has seen; step, detail and log stay.
    void dismiss();

    // The step's name, "" outside 0 to 5.
    static QString stepName(int index);
    // The one-line failure message for an installer output.
    static QString friendly(const QString& output);
    // What the installer is handed for a run.
    Engine::InstallOptions options(const Run& run) const;

    // One piece of the installer's output, in order.
    void consume(const QString& chunk);

Q_SIGNALS:
    void changed();

private:
    void start(const Run& run);
    void afterInstall(const EngineResult& result);
    void finish();
    void certificateDone(bool trusted, const QString& message, bool answered);
    void setPhase(Phase::Kind kind, const QString& text = {});
    Prefs& prefs() const;

    Backend m_backend;
    Prefs* m_prefs;
    Phase m_phase;
    Mode m_mode = Mode::install;
    int m_step = 0;
    QString m_detail;
    QString m_log;
    std::optional<Run> m_lastRun;
};

} // namespace nv
