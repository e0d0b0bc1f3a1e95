// The one diagnostics sender. Events go to the engine only while the person
// allows it, at most 30 a minute, each in a background task of low priority;
// the caller learns nothing of the outcome. It also keeps the run marker that
// tells that the previous run ended without quitting, and holds that report
// until sending is allowed.
#pragma once

#include "core/diagnostics/NVAppDiagEvent.h"

#include <QFuture>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace nv {

class AppDiagnostics {
public:
    using Recorder = std::function<bool(const NVAppDiagEvent&)>;
    using Now = std::function<double()>;

    static AppDiagnostics& shared();

    bool allowed() const;
    // Allowing sends a held crash report of the previous run, once.
    void setAllowed(bool allowed);

    // Returns at once; see the class comment.
    void send(const NVAppDiagEvent& event);

    // The event for an engine failure, for the technical codes only.
    static std::optional<NVAppDiagEvent> errorEvent(const QString& action, const QString& op, const QString& code);
    static const QSet<QString>& technicalCodes();

    // True when the previous run's marker is still there; marks this run in every case,
    // writing the marker on a background thread.
    bool checkAndMarkRun();
    // A clean quit: the marker goes.
    void markQuit();
    // Sends the crash report now when allowed, else keeps it for later.
    void previousRunCrashed();

    // The first call for a page's key answers true: its render time is taken once a run.
    bool takeScreenTiming(const QString& key);

    // Test hooks: where events go, the clock in seconds, the marker file.
    void setRecorder(Recorder recorder);
    void setNow(Now now);
    void setMarkerFile(const QString& path);
    // Forgets the permission, the send times, the held report and the timed pages.
    void reset();

    static NVAppDiagEvent crashEvent();

private:
    AppDiagnostics();
    // Until this run's marker is on disk (or could not be written).
    void waitForMarker();

    mutable QMutex m_lock;
    bool m_allowed = false;
    QList<double> m_sentAt;
    bool m_crashPending = false;
    QSet<QString> m_screensTimed;
    Recorder m_recorder;
    Now m_now;
    QString m_marker;
    QFuture<void> m_marking;
};

} // namespace nv
