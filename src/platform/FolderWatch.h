// Whether some files of a folder changed since last asked, told by the
// system (inotify) instead of a stat of each file: asking costs one read of
// the watch, and a change is seen by the first ask after the write returned.
// Not thread-safe; one owner asks.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace nv::platform {

class FolderWatch {
public:
    // Watches `folder` for the files named `names` (plain names, no folders).
    FolderWatch(const QString& folder, const QStringList& names);
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // False where the system cannot watch the folder, and once the watch
    // can no longer tell (the folder was removed or moved).
    bool isValid() const { return m_fd >= 0; }
    // Whether any of the names was written, replaced, removed, created or
    // had its attributes changed since the watch began or was last asked.
    // Also true when the system dropped events, and when the watch stops
    // being valid.
    bool changed();

private:
    void close();

    int m_fd = -1;
    QList<QByteArray> m_names;
};

} // namespace nv::platform
