// Where the writers of the person's own files (preferences, the feedback
// queue, the widget snapshot, the widget places) report a save that failed
// or a file of theirs that cannot be read. The old file stays as it was; the
// application tells the person once while the trouble lasts, in plain words,
// and the log keeps every failure.
// A store whose save failed owes it: the save is tried again until it goes
// through, soon after another save of the person's succeeds (room came back),
// on a timer that waits longer each time, at quit, and at an end short of a
// quit (AtExit). Lives on the GUI thread;
// `report` and `owe` may be called from any thread.
#pragma once

#include "core/base/FileWrite.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>

namespace nv {

class SaveTrouble : public QObject {
    Q_OBJECT
public:
    // The first wait before a failed save is tried again, and the longest.
    static constexpr int kFirstRetryMs = 5000;
    static constexpr int kLongestRetryMs = 60000;

    static SaveTrouble& shared();
    explicit SaveTrouble(QObject* parent = nullptr);

    // Any thread. `firstFailure` follows on this object's thread, once while anything is owed.
    void report(const FileWrite::Failure& failure);
    // Any thread: a file of the person's is there but could not be read
    // (`reason` in plain words); it is kept, and nothing is saved over it.
    // `unreadable` follows on this object's thread, once a session for each file.
    void reportUnreadable(const QString& path, const QString& reason);
    // Any thread: a save of the person's files went through, so there may be room again.
    void saved();

    // Any thread. `store` owes a save: `retry` runs on this object's thread
    // until it gives true. A store that owes again replaces its retry; a
    // store that is destroyed owes nothing. With the `file` it writes, its
    // folder and those above it on the same disk are watched meanwhile: a
    // change there that leaves room or other entries tries it again at once.
    void owe(QObject* store, std::function<bool()> retry, const QString& file = {});
    // The store's save went through by itself.
    void settle(QObject* store);
    bool owes() const;
    bool owes(const QObject* store) const;
    // Tries every owed save now (at quit, and when room came back); true when none is owed after.
    bool retryOwed();

    bool told() const { return m_told; }
    // Tests start a new session; `noClock`: no owed save is tried on the
    // retry timer meanwhile, so a test sees what else tries it.
    void resetForTests(bool noClock = false);

Q_SIGNALS:
    // `holds` is what the failed file holds, for the words the person reads;
    // `folderInPlace`: a folder stands where the file goes.
    void firstFailure(bool diskFull, nv::FileWrite::Holds holds, bool folderInPlace);
    void unreadable(const QString& path);
    // Every save that was owed went through.
    void paid();

private:
    void armRetry(bool soon);
    // `ending`: the program ends short of its quit; the stores tell no one.
    bool retryOwed(bool ending);
    // What an owed file's folder looks like: its disk's room and its entries.
    struct Look {
        quint64 blocks = 0, inodes = 0;
        QStringList entries;
        bool operator==(const Look&) const = default;
    };
    static Look lookAt(const QString& folder);
    // The file's folder, or the nearest one above it that is there.
    static QString nearestFolder(const QString& file);
    // Watches an owed file's folder, as it looked after the failed save (on this object's thread).
    void watch(const QString& folder, const Look& look);
    // Nothing is owed: no change of a folder tries anything.
    void forgetLooks();
    void folderChanged();

    std::atomic<bool> m_told = false;
    mutable QMutex m_lock;
    QHash<QObject*, std::function<bool()>> m_owed;
    QHash<QObject*, QMetaObject::Connection> m_watch;
    QStringList m_unreadTold;
    QTimer m_retry;
    std::atomic<int> m_waitMs = kFirstRetryMs;
    bool m_retrying = false;
    bool m_noClock = false;
    QFileSystemWatcher* m_folders = nullptr;
    // Each owed file's folder as it looked after the last try that failed.
    QHash<QString, Look> m_looks;
};

} // namespace nv
