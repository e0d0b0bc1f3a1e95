#include "core/base/SaveTrouble.h"

#include "core/base/AtExit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QSignalBlocker>
#include <QThread>

#include <algorithm>

#include <sys/stat.h>
#include <sys/statvfs.h>

Q_LOGGING_CATEGORY(lcSave, "nv.save")

namespace nv {

SaveTrouble& SaveTrouble::shared()
{
    static SaveTrouble trouble;
    return trouble;
}

SaveTrouble::SaveTrouble(QObject* parent) : QObject(parent), m_retry(this)
{
    // Made by whichever thread reports first; it works where the timers run.
    if (auto* app = QCoreApplication::instance(); app && !parent && thread() != app->thread())
        moveToThread(app->thread());
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, [this] {
        if (retryOwed())
            return;
        m_waitMs = std::min(m_waitMs * 2, kLongestRetryMs);
        armRetry(false);
    });
}

void SaveTrouble::report(const FileWrite::Failure& failure)
{
    qCWarning(lcSave).noquote() << "A file of the person's could not be saved:" << failure.reason
                                << (failure.diskFull ? "(the disk is full)" : "");
    if (m_told.exchange(true))
        return;
    // Queued, so whoever listens never runs inside the writer's lock.
    QMetaObject::invokeMethod(
        this,
        [this, full = failure.diskFull, holds = failure.holds, folder = failure.folderInPlace] {
            Q_EMIT firstFailure(full, holds, folder);
        },
        Qt::QueuedConnection);
}

void SaveTrouble::reportUnreadable(const QString& path, const QString& reason)
{
    qCWarning(lcSave).noquote() << "A file of the person's is kept as it is, since it cannot be read:" << path
                                << "(" + reason + ")";
    {
        QMutexLocker locker(&m_lock);
        if (m_unreadTold.contains(path))
            return;
        m_unreadTold << path;
    }
    QMetaObject::invokeMethod(this, [this, path] { Q_EMIT unreadable(path); }, Qt::QueuedConnection);
}

void SaveTrouble::saved()
{
    if (!owes())
        return;
    QMetaObject::invokeMethod(this, [this] { armRetry(true); }, Qt::QueuedConnection);
}

void SaveTrouble::owe(QObject* store, std::function<bool()> retry, const QString& file)
{
    {
        QMutexLocker locker(&m_lock);
        m_owed.insert(store, std::move(retry));
        if (!m_watch.contains(store)) {
            m_watch.insert(store, connect(store, &QObject::destroyed, this, [this, store] { settle(store); },
                                          Qt::DirectConnection));
            // A program that ends without its quit (its display went away) still
            // pays; armed now, it runs before the store's own end at exit.
            AtExit::add(this, [this] { retryOwed(true); });
        }
    }
    // Looked at now, right after the failed save: room made before the watch is
    // set up is a change all the same.
    const QString folder = file.isEmpty() ? QString() : nearestFolder(file);
    QMetaObject::invokeMethod(this, [this, folder, look = folder.isEmpty() ? Look() : lookAt(folder)] {
        if (!folder.isEmpty())
            watch(folder, look);
        armRetry(false);
    }, Qt::QueuedConnection);
}

SaveTrouble::Look SaveTrouble::lookAt(const QString& folder)
{
    Look look;
    struct statvfs room {};
    if (::statvfs(QFile::encodeName(folder).constData(), &room) == 0) {
        look.blocks = room.f_bavail;
        look.inodes = room.f_favail;
    }
    look.entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return look;
}

QString SaveTrouble::nearestFolder(const QString& file)
{
    QString folder = QFileInfo(file).absolutePath();
    while (!QFileInfo(folder).isDir() && folder != QDir::rootPath())
        folder = QFileInfo(folder).path();
    return folder;
}

void SaveTrouble::watch(const QString& folder, const Look& look)
{
    if (!owes())
        return;
    if (!m_folders) {
        m_folders = new QFileSystemWatcher(this);
        connect(m_folders, &QFileSystemWatcher::directoryChanged, this, &SaveTrouble::folderChanged);
    }
    m_looks.insert(folder, look);
    // The folder and those above it on the same disk: room is often made beside it.
    struct stat first {};
    if (::stat(QFile::encodeName(folder).constData(), &first) != 0)
        return;
    for (QString at = folder;; at = QFileInfo(at).path()) {
        struct stat st {};
        if (::stat(QFile::encodeName(at).constData(), &st) != 0 || st.st_dev != first.st_dev)
            break;
        if (!m_folders->directories().contains(at))
            m_folders->addPath(at);
        if (at == QDir::rootPath())
            break;
    }
    // Changed already while the watch was being set up.
    if (lookAt(folder) != m_looks.value(folder))
        folderChanged();
}

void SaveTrouble::forgetLooks()
{
    // The folders stay watched: one watched again soon after it was let go
    // may miss its first change. Without a look to compare, a change does nothing.
    m_looks.clear();
}

void SaveTrouble::folderChanged()
{
    // A failed try writes and removes a file of its own in the folder: that
    // leaves it as it looked, and is not tried again, or it would never stop.
    const bool changed = std::any_of(m_looks.keyBegin(), m_looks.keyEnd(),
                                     [this](const QString& folder) { return lookAt(folder) != m_looks.value(folder); });
    if (!changed || !owes())
        return;
    qCInfo(lcSave) << "A folder of the person's files changed; trying the owed saves again";
    if (retryOwed())
        return;
    for (auto it = m_looks.begin(); it != m_looks.end(); ++it)
        *it = lookAt(it.key());
}

void SaveTrouble::settle(QObject* store)
{
    QMetaObject::Connection watch;
    bool none = false;
    {
        QMutexLocker locker(&m_lock);
        if (!m_owed.remove(store))
            return;
        watch = m_watch.take(store);
        none = m_owed.isEmpty();
    }
    disconnect(watch);
    // Nothing owed any more: a later failure waits the first wait again.
    if (!none)
        return;
    m_waitMs = kFirstRetryMs;
    QMetaObject::invokeMethod(this, [this] {
        if (!owes())
            forgetLooks();
        Q_EMIT paid();
    }, Qt::QueuedConnection);
}

bool SaveTrouble::owes() const
{
    QMutexLocker locker(&m_lock);
    return !m_owed.isEmpty();
}

bool SaveTrouble::owes(const QObject* store) const
{
    QMutexLocker locker(&m_lock);
    return m_owed.contains(const_cast<QObject*>(store));
}

bool SaveTrouble::retryOwed()
{
    return retryOwed(false);
}

bool SaveTrouble::retryOwed(bool ending)
{
    if (m_retrying)
        return !owes();
    m_retrying = true;
    QList<QObject*> stores;
    {
        QMutexLocker locker(&m_lock);
        stores = m_owed.keys();
    }
    for (QObject* store : stores) {
        std::function<bool()> retry;
        {
            QMutexLocker locker(&m_lock);
            retry = m_owed.value(store);
        }
        // Each store takes its own lock inside; ours is not held meanwhile.
        // At the program's end nobody is told: the windows may be gone with their display.
        const QSignalBlocker quiet(ending ? store : nullptr);
        if (retry && retry())
            settle(store);
    }
    m_retrying = false;
    if (owes())
        return false;
    qCInfo(lcSave) << "Every file of the person's that was owed is saved";
    m_waitMs = kFirstRetryMs;
    m_retry.stop();
    // A later failure is a new one, and the person hears of it again.
    m_told = false;
    return true;
}

void SaveTrouble::armRetry(bool soon)
{
    if (!owes() || (m_noClock && !soon)) {
        m_retry.stop();
        return;
    }
    if (soon)
        m_retry.start(0);
    else if (!m_retry.isActive() || m_retry.remainingTime() > m_waitMs)
        m_retry.start(m_waitMs);
}

void SaveTrouble::resetForTests(bool noClock)
{
    m_noClock = noClock;
    {
        QMutexLocker locker(&m_lock);
        m_unreadTold.clear();
    }
    const QList<QObject*> stores = [this] {
        QMutexLocker locker(&m_lock);
        return m_owed.keys();
    }();
    for (QObject* store : stores)
        settle(store);
    m_retry.stop();
    forgetLooks();
    m_waitMs = kFirstRetryMs;
    m_told = false;
}

} // namespace nv
