// The relocation desk: once per launch it gathers where this copy runs and
// publishes the one offer that follows; when the person accepts, it carries
// it out (checks its own copy, asks the other copies to quit, copies itself
// into the applications folder as the user or through the administrator
// runner, and starts the new copy), switches to a newer copy, or sends the
// person to the folder. Declining is remembered for that copy and version.
// GUI thread; the slow steps run on the pool.
#pragma once

#include "core/engine/EngineResult.h"
#include "core/install/AdminRun.h"
#include "core/install/RelocateLook.h"

#include <QByteArray>
#include <QObject>

#include <functional>

namespace nv {

class Prefs;

class RelocateDesk : public QObject {
    Q_OBJECT
public:
    struct Stage {
        enum class Kind { offer, working, failed };
        Kind kind = Kind::offer;
        QString text;
        bool operator==(const Stage&) const = default;
    };

    struct Setup {
        RelocateLook::Where where;
        // The folder for this account alone, used instead of the shared one
        // when the person would rather not use an administrator's password.
        QString ownFolder;
        Prefs* prefs = nullptr;
        std::function<QList<RelocateLook::Other>()> others;
        // The single-instance socket of a copy that runs beside this one
        // (empty while this copy holds it): quit asks and hand-overs go there.
        QString socketPath;
        std::function<bool(const QString& program, const QStringList& arguments)> startDetached;
        std::function<void()> quit;
        std::function<void(const QString& folder)> openFolder;
        std::function<bool(qint64 pid)> alive;
        std::function<void(qint64 pid)> terminate;
        std::function<QString()> userName;
        std::function<EngineResult(const QString& command, const QList<AdminRun::Input>& inputs)> runAsAdmin;
        int askWaitMs = 10'000;
        int forceWaitMs = 3'000;
        int pollMs = 200;
        int quitDelayMs = 300;
    };
    static Setup buildSetup();
    // Whether a process's stat line says it has ended (a zombie not yet reaped).
    static bool endedByStat(const QByteArray& line);
    static RelocateDesk& shared();

    explicit RelocateDesk(Setup setup, QObject* parent = nullptr);

    inline static const QString kDeclineKey = QStringLiteral("nv.relocate.notNow");
    inline static const QString kFolderKey = QStringLiteral("nv.relocate.folder");

    const NVRelocate::Offer& offer() const { return m_offer; }
    const Stage& stage() const { return m_stage; }
    const NVRelocate::Facts& facts() const { return m_facts; }
    const std::optional<QString>& volume() const { return m_volume; }
    const QString& original() const { return m_original; }
    bool eject() const { return m_eject; }
    void setEject(bool eject);
    Setup& setup() { return m_setup; }

    // Whether this copy may get an offer at all: a built application folder
    // away from the target path. Such a copy may run beside the installed one.
    bool mayOffer() const;
    // Gathers the facts off the GUI thread and asks for the window when there
    // is an offer; nothing unless mayOffer().
    void checkAtLaunch();
    // Declined: remembers this copy (from an ordinary folder only), closes the window.
    void notNow();
    // Accepted: carries out the current offer.
    void go();
    // From now on the application lives in the account's own folder: the
    // offer is made again against it, and later starts expect it there.
    void useOwnFolder();

Q_SIGNALS:
    void changed();
    void showWanted();
    void closeWanted();

private:
    void publish(const RelocateLook::Look& look);
    void setStage(Stage stage);
    void fail(const QString& text);
    void relookThenShow();
    void openNewer(bool installed);
    void replace();
    void quitOthers(const QList<RelocateLook::Other>& others, std::function<void(bool)> done);
    void waitGone(QList<qint64> pids, int ms, std::function<void(bool)> done);
    void copy(const QString& digest, bool runningFromTarget);
    void relaunch(const std::optional<QString>& eject);
    QList<NVRelocate::Version> versions(const QList<RelocateLook::Other>& others) const;
    RelocateLook::Where where() const;

    Setup m_setup;
    NVRelocate::Offer m_offer;
    Stage m_stage;
    bool m_eject = true;
    NVRelocate::Facts m_facts;
    std::optional<QString> m_volume;
    QString m_original;
};

} // namespace nv
