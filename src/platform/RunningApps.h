// The person's running programs, and asking one of them to quit or starting
// one again: what a desktop's workspace offers. Linux has no list of
// applications, so this reads the user's own processes under /proc (name,
// program file, parent, start moment), asks a process to quit with SIGTERM
// (the polite quit that lets a browser save its session), and starts a
// program again from its desktop entry.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace nv::platform {

struct RunningProcess {
    qint64 pid = 0;
    qint64 parent = 0;
    QString name;       // the kernel's short name (at most 15 characters)
    QString executable; // the program file's own name, when readable
    std::optional<QDateTime> started;
    bool operator==(const RunningProcess&) const = default;
};

class RunningApps {
public:
    virtual ~RunningApps() = default;
    // This user's processes, lowest id first.
    virtual QList<RunningProcess> list() = 0;
    virtual bool isRunning(qint64 pid) = 0;
    // SIGTERM; false when the process is gone or not ours.
    virtual bool politeQuit(qint64 pid) = 0;
    // Starts the first desktop entry of these file names found in the
    // applications folders; false when none is found or it cannot start.
    virtual bool openEntry(const QStringList& entryNames) = 0;
    // Whether openEntry would find one that it can run.
    virtual bool hasEntry(const QStringList& entryNames) = 0;

    static RunningApps& shared();
    static void setShared(RunningApps* apps);
};

class ProcRunningApps final : public RunningApps {
public:
    // Tests give another /proc and other applications folders.
    explicit ProcRunningApps(QString procRoot = QStringLiteral("/proc"), QStringList entryFolders = {});

    QList<RunningProcess> list() override;
    bool isRunning(qint64 pid) override;
    bool politeQuit(qint64 pid) override;
    bool openEntry(const QStringList& entryNames) override;
    bool hasEntry(const QStringList& entryNames) override;

    // The program and its arguments of a desktop entry's Exec line, field
    // codes (%U, %f, ...) left out; empty when the entry cannot be run.
    static QStringList execOf(const QByteArray& entry);
    // One process from its stat line; none when it cannot be read.
    static std::optional<RunningProcess> parseStat(const QByteArray& stat, double uptime, const QDateTime& now,
                                                   qint64 ticksPerSecond);

private:
    // The first entry's command line; empty when none can be run.
    QStringList command(const QStringList& entryNames) const;

    QString m_proc;
    QStringList m_entryFolders;
};

} // namespace nv::platform
