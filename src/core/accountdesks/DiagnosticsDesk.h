// The person's answer to sharing more diagnostics, kept on this device and
// told to the engine, which keeps it with the account; a mirror of the
// engine's diagnostics state, which opens or closes the application's own
// diagnostics sender; and the report to support, sent by the engine or, when
// this device's engine cannot, copied as plain text for the person to mail.
// GUI thread only; the engine requests run off it.
#pragma once

#include "core/accountdesks/DiagnosticsStatus.h"
#include "core/accountdesks/GuardSnapshot.h"
#include "core/engine/Engine.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>

#include <functional>
#include <optional>

namespace nv {

class NVToastCenter;
class Prefs;

class DiagnosticsDesk : public QObject {
    Q_OBJECT
public:
    struct Backend {
        // Engine::control with the action "diagnostics" on YouTube's host.
        std::function<EngineResult(const Engine::Items&, int timeout)> control;
        std::function<void(bool)> allowSender;      // the application's diagnostics sender
        std::function<void(const QString&)> announce; // a polite announcement
        std::function<void(const QString&)> copy;     // the general clipboard, as plain text
        std::function<bool()> silenced;               // test edition or demonstration
        std::function<QDateTime()> now;
        Prefs* prefs = nullptr;          // the shared preferences when none
        NVToastCenter* toasts = nullptr; // the shared centre when none
    };

    static const QString kShareMoreKey;
    static const QString kAnsweredAtKey;
    static const QString kNoticeVersionKey;
    static const QString kNoticeVersion;
    static constexpr qint64 kFirstVersion = 32;

    explicit DiagnosticsDesk(QObject* parent = nullptr);
    explicit DiagnosticsDesk(Backend backend, QObject* parent = nullptr);
    static DiagnosticsDesk& shared();

    bool shareMore() const { return m_shareMore; }
    const std::optional<QDateTime>& answeredAt() const { return m_answeredAt; }
    const std::optional<DiagnosticsStatus>& status() const { return m_status; }
    bool sending() const { return m_sending; }
    const std::optional<QString>& lastReport() const { return m_lastReport; }
    const std::optional<QList<QJsonObject>>& lastChecks() const { return m_lastChecks; }
    const std::optional<QDateTime>& lastReportAt() const { return m_lastReportAt; }
    // Whether the last checks came from a report rather than this computer's own self-check.
    bool lastChecksReported() const { return m_lastChecksReported; }

    // The engine is installed, answering and at least version 32.
    static bool engineHandles(const GuardSnapshot& state);

    void load(const GuardSnapshot& state);
    void set(bool shareMore, const GuardSnapshot& state);
    void sendReport(const GuardSnapshot& state);
    // The checks this computer ran itself (Settings' self-check), kept as the
    // last self-checks like a report's, so every screen tells the same run.
    void noteChecks(const QList<QJsonObject>& checks, const QDateTime& at);

    // The seven-line plain-text report, with the shared desk's answer.
    static QString report(const GuardSnapshot& state);
    static QString report(const GuardSnapshot& state, bool shareMore, const QDateTime& now);
    // "3 self-checks, 1 with a problem."; empty for no checks.
    static QString summary(const QList<QJsonObject>& checks);

Q_SIGNALS:
    void changed();

private:
    void take(const DiagnosticsStatus& status);
    Prefs& prefs() const;
    void toast(bool ok, const QString& lead, const QString& text);

    Backend m_backend;
    bool m_shareMore = false;
    std::optional<QDateTime> m_answeredAt;
    std::optional<DiagnosticsStatus> m_status;
    bool m_sending = false;
    std::optional<QString> m_lastReport;
    std::optional<QList<QJsonObject>> m_lastChecks;
    std::optional<QDateTime> m_lastReportAt;
    bool m_lastChecksReported = false;
};

} // namespace nv
