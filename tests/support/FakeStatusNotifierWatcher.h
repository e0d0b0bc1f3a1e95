// A StatusNotifierWatcher for tests: takes items' registrations on a bus
// connection and says a host is there (or not). It answers from a thread of
// its own, as a panel answers from its own process, so an item's blocking
// look for a host gets its answer.
#pragma once

#include <QDBusConnection>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QThread>

#include <atomic>

namespace nv::test {

class FakeStatusNotifierWatcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registered)
public:
    FakeStatusNotifierWatcher();
    ~FakeStatusNotifierWatcher() override;

    // Registers the watcher's name and object on the connection.
    bool serveOn(QDBusConnection bus);

    bool hostRegistered() const { return host; }
    QStringList registered() const;

    std::atomic<bool> host = true;

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString& service);
    void RegisterStatusNotifierHost(const QString&) {}

private:
    QThread m_thread;
    mutable QMutex m_lock;
    QStringList m_items;
};

} // namespace nv::test
