#include "platform/InstalledApps.h"

#include <QDir>
#include <QMutexLocker>

namespace nv::platform {

InstalledApps& InstalledApps::shared()
{
    // Kept to the end: its watch must not outlive the application's loop.
    static auto* apps = new InstalledApps();
    return *apps;
}

InstalledApps::InstalledApps(QObject* parent) : QObject(parent)
{
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        {
            const QMutexLocker lock(&m_lock);
            m_entries.reset();
        }
        watch();
    });
    watch();
}

void InstalledApps::watch()
{
    // A folder made or removed since counts from the next read on.
    if (const QStringList old = m_watcher.directories(); !old.isEmpty())
        m_watcher.removePaths(old);
    QStringList present;
    for (const QString& folder : DesktopApps::folders())
        if (QDir(folder).exists())
            present << folder;
    if (!present.isEmpty())
        m_watcher.addPaths(present);
}

QList<DesktopApps::Entry> InstalledApps::entries()
{
    const QMutexLocker lock(&m_lock);
    if (!m_entries) {
        m_entries = DesktopApps::installed();
        ++m_reads;
    }
    return *m_entries;
}

int InstalledApps::reads() const
{
    const QMutexLocker lock(&m_lock);
    return m_reads;
}

} // namespace nv::platform
