/*
 * Stands in for the notification service on a bus, keeping each notice with the id it answered,
 * which a test can then pass to click.
 */
#include "support/FakeNotificationServer.h"

namespace nv::test {

bool FakeNotificationServer::serveOn(QDBusConnection bus)
{
    return bus.registerService(QStringLiteral("org.freedesktop.Notifications"))
        && bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                              QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
}

void FakeNotificationServer::click(uint id)
{
    Q_EMIT ActionInvoked(id, QStringLiteral("default"));
}

QStringList FakeNotificationServer::GetCapabilities()
{
    return capabilities;
}

uint FakeNotificationServer::Notify(const QString& app, uint replaces, const QString&, const QString& summary,
                                    const QString& body, const QStringList& actions, const QVariantMap& hints, int)
{
    // A replacement keeps its id and leaves the counter alone: new, new, replace 1, new gives 1,
    // 2, 1, 3. Zero means no replacement, so the counter starts at 1.
    const uint id = replaces != 0 ? replaces : m_next++;
    notices << Notice{app, replaces, summary, body, hints, id, actions};
    return id;
}

} // namespace nv::test
