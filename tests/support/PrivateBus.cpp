/*
 * Runs a dbus-daemon from a configuration written to a temporary folder and reads the address it
 * prints. Every early return leaves that address empty, which is how started() tells failure.
 * Connections are remembered by name, so that the destructor can drop them before it stops the
 * daemon.
 */
#include "support/PrivateBus.h"
#include "Patience.h"

#include <QFile>

namespace nv::test {

PrivateBus::PrivateBus()
{
    const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QStringLiteral(
        "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
        " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
        "<busconfig><type>session</type><listen>unix:dir=%1</listen><auth>EXTERNAL</auth>"
        "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
        "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                   .arg(m_dir.path())
                   .toUtf8());
    file.close();
    // Without forking, the daemon stays this QProcess's own child, so terminate() in the
    // destructor reaches it.
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    if (!m_daemon.waitForStarted(nv::test::patient(5000)))
        return;
    // Output may arrive in pieces, so this waits for a whole line; a timeout or the daemon's exit
    // ends the loop.
    while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(nv::test::patient(5000))) {
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
}

PrivateBus::~PrivateBus()
{
    for (const QString& name : m_names)
        QDBusConnection::disconnectFromBus(name);
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        m_daemon.waitForFinished(nv::test::patient(3000));
    }
}

QDBusConnection PrivateBus::connect(const QString& name) const
{
    // Connection names are process-wide; the address keeps two tests' apart.
    const QString unique = name + QLatin1Char('@') + m_address;
    // QtDBus holds a named connection until it is disconnected, so the name is kept for the
    // destructor.
    m_names << unique;
    return QDBusConnection::connectToBus(m_address, unique);
}

} // namespace nv::test
