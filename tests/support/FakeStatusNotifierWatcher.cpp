/*
 * Records item registrations arriving over a bus on the object's own thread, while the test reads
 * them from another under a shared lock.
 */
#include "support/FakeStatusNotifierWatcher.h"

#include <QMutexLocker>

namespace nv::test {

FakeStatusNotifierWatcher::FakeStatusNotifierWatcher()
{
    m_thread.start();
    // Slots called over the bus now run on m_thread, so a caller blocking the test's thread still
    // gets its reply.
    moveToThread(&m_thread);
}

FakeStatusNotifierWatcher::~FakeStatusNotifierWatcher()
{
    // The thread must have ended before its QThread member is destroyed.
    m_thread.quit();
    m_thread.wait();
}

bool FakeStatusNotifierWatcher::serveOn(QDBusConnection bus)
{
    return bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"))
        && bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), this,
                              QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties);
}

QStringList FakeStatusNotifierWatcher::registered() const
{
    QMutexLocker locker(&m_lock);
    return m_items;
}

void FakeStatusNotifierWatcher::RegisterStatusNotifierItem(const QString& service)
{
    QMutexLocker locker(&m_lock);
    m_items << service;
}

} // namespace nv::test
