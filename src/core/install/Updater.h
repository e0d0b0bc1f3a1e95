// The update store: whether this build may look for updates, the hourly check
// of the signed release feed, and the release on offer. It never installs by
// itself; an install runs only when the person presses an update button.
#pragma once

#include "core/install/NVRelease.h"
#include "core/install/UpdateManifest.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace nv {

class Prefs;
class TestBuildDesk;

class Updater : public QObject {
    Q_OBJECT
public:
    enum class Stage { idle, checking, downloading, verifying, installing, failed };
    struct Phase {
        Stage stage = Stage::idle;
        double fraction = 0;  // downloading: 0 to 1, or -1 when the size is unknown
        QString text;         // failed: a complete sentence
        bool operator==(const Phase&) const = default;
    };

    // What a check reaches and trusts; the build's own values outside tests.
    struct Setup {
        QString appVersion;
        QString feedURL;
        QString releaseKeysJWKS;
        QString deviceIDFile = QStringLiteral("/usr/local/norvale/device-id");
        // The running system's version for a release's minimum; none where
        // the release names a system this one is not (the check is skipped).
        std::optional<QList<int>> systemVersion;
        int timeoutMs = 20'000;
        int firstCheckMs = 30'000;
        int intervalMs = 3'600'000;
        // The installed application this process runs from, and its identifier.
        QString installFolder;
        QString bundleID;
        int downloadTimeoutMs = 60'000;
        // Plain http to this machine for a release's address (test servers only).
        bool allowLoopbackHTTP = false;
        // The relaunch: starts a program that outlives this process; then quits.
        std::function<bool(const QString& program, const QStringList& arguments)> startDetached;
        std::function<void()> quit;
        std::function<QString()> userName;
        // Whether this user may change a folder or file (decides the swap's route).
        std::function<bool(const QString& path)> writable;
        int quitDelayMs = 300;
        // Runs first in each scheduled run that may reach the server (the
        // unsent feedback going out again) and calls its argument when done;
        // only then does the run's check start.
        std::function<void(std::function<void()> done)> beforeCheck;
    };
    static Setup buildSetup();

    static Updater& shared();
    // What the wiring may still change, such as how the relaunch quits.
    Setup& setup() { return m_setup; }
    explicit Updater(Setup setup, Prefs* prefs, QObject* parent = nullptr);
    ~Updater() override;

    bool enabled() const;
    // Whether checks may reach the maker's server now: always in an ordinary
    // build; in the test edition only once the current agreement is accepted.
    static bool mayContactServer();
    static bool mayContactServer(bool testEdition, const TestBuildDesk& desk);
    QString installID() const;

    // The hourly schedule, first run 30 seconds on; a second call does nothing.
    void start();
    // One check; `manual` when the person asked for it.
    void check(bool manual);
    // Downloads, checks and swaps in the release on offer, then relaunches;
    // only the person's update button calls it. Every outcome shows in `phase`.
    void install();

    const std::optional<UpdateManifest>& available() const { return m_available; }
    std::optional<QDateTime> lastChecked() const { return m_lastChecked; }
    const Phase& phase() const { return m_phase; }
    const QString& checkError() const { return m_checkError; }

    static QString errorText(NVReleaseError error);

    // Largest feed reply read; a longer one is cut off unread.
    static constexpr qint64 kMaxFeedBytes = 64 * 1024;

Q_SIGNALS:
    void availableChanged();
    void phaseChanged();
    void checkErrorChanged();
    void checked();
    // Once per new version: the person is to be told a release is ready.
    void noticeDue(const QString& version);

private:
    void scheduledRun();
    void judge(QNetworkReply* reply, bool manual, bool oversized);
    void finish();
    void setAvailable(std::optional<UpdateManifest> m);
    void setCheckError(const QString& text);
    void setPhase(Phase p);
    void unpackAndCheck(const UpdateManifest& m);
    void swap(const UpdateManifest& m, const QString& app, const QString& digest);
    void failInstall(const QString& text);
    void cleanUp();

    Setup m_setup;
    Prefs* m_prefs;
    QNetworkAccessManager* m_net;
    std::optional<UpdateManifest> m_available;
    std::optional<QDateTime> m_lastChecked;
    Phase m_phase;
    QString m_checkError;
    QPointer<QTimer> m_timer;
    QString m_work; // the running install's private working folder
};

} // namespace nv
