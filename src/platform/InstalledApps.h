// The installed applications for a caller that asks every few seconds: the
// desktop entries are read once, and again only after one of the application
// folders changed. Made on the GUI thread, which watches the folders;
// `entries()` may be called from any thread.
#pragma once

#include "platform/DesktopApps.h"

#include <QFileSystemWatcher>
#include <QList>
#include <QMutex>
#include <QObject>

#include <optional>

namespace nv::platform {

class InstalledApps : public QObject {
    Q_OBJECT
public:
    static InstalledApps& shared();
    explicit InstalledApps(QObject* parent = nullptr);

    QList<DesktopApps::Entry> entries();
    // How often the folders were read.
    int reads() const;

private:
    void watch();

    mutable QMutex m_lock;
    std::optional<QList<DesktopApps::Entry>> m_entries;
    int m_reads = 0;
    QFileSystemWatcher m_watcher;
};

} // namespace nv::platform
