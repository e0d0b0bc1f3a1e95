/*
 * Removes stored preferences and files at two depths. The account wipe drops the keys from keys()
 * and the queue file, then hands the registered emptier to onMain; the removal wipe runs that
 * first and goes on to every preference and the folder. The emptier is shared mutable state, so
 * its slot is read and written under one mutex.
 */
#include "core/today/NVLocalWipe.h"

#include "core/base/Async.h"
#include "core/base/Prefs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QStandardPaths>

namespace nv::NVLocalWipe {

namespace {

QMutex& emptierLock()
{
    static QMutex lock;
    return lock;
}

std::function<void()>& emptierSlot()
{
    static std::function<void()> slot;
    return slot;
}

} // namespace

const QStringList& keys()
{
    static const QStringList list = {
        QStringLiteral("nv.setup.answers"),     QStringLiteral("nv.setup.pending"),
        QStringLiteral("nv.setup.name"),        QStringLiteral("nv.setup.ageFromBirth"),
        QStringLiteral("nv.focus.goals"),       QStringLiteral("nv.onTrack.lastServer"),
        QStringLiteral("nv.onTrack.lastServerOwner"), QStringLiteral("nv.onTrack.ledger"),
    };
    return list;
}

QString appFolder()
{
    // Worked out once, on the first call, so the application and organisation names that Qt builds
    // this path from must be set before then.
    static const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder;
}

QString feedbackQueue()
{
    static const QString file = appFolder() + QStringLiteral("/feedback-queue.json");
    return file;
}

void afterAccountDeletion(Prefs& prefs)
{
    afterAccountDeletion(prefs, feedbackQueue());
}

void afterAccountDeletion(Prefs& prefs, const QString& queueFile)
{
    for (const QString& key : keys())
        prefs.remove(key);
    QFile::remove(queueFile);

    std::function<void()> emptier;
    {
        // The emptier is copied out and the lock released before it is passed on, so an emptier
        // that calls setQueueEmptier cannot deadlock on this non-recursive mutex.
        QMutexLocker locker(&emptierLock());
        emptier = emptierSlot();
    }
    if (emptier && QCoreApplication::instance())
        onMain(std::move(emptier));
}

void afterRemoval(Prefs& prefs)
{
    afterRemoval(prefs, appFolder());
}

void afterRemoval(Prefs& prefs, const QString& folder)
{
    afterAccountDeletion(prefs, folder + QStringLiteral("/feedback-queue.json"));
    prefs.removeAll();
    // An empty name would make the working folder the one removed.
    if (!folder.isEmpty())
        QDir(folder).removeRecursively();
}

void setQueueEmptier(std::function<void()> emptier)
{
    QMutexLocker locker(&emptierLock());
    emptierSlot() = std::move(emptier);
}

} // namespace nv::NVLocalWipe
