// A D-Bus message bus of our own for one test: a dbus-daemon on a socket in a
// temporary folder, so tests never touch the machine's session or system bus.
#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace nv::test {

class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();

    bool started() const { return !m_address.isEmpty(); }
    QString address() const { return m_address; }
    // A new connection to the bus under its own name (one per party of a test).
    QDBusConnection connect(const QString& name) const;

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    mutable QStringList m_names;
};

} // namespace nv::test
