/*
 * Serves a test-filled settings table on a bus and sends change signals over the connection that
 * serveOn stored, so serveOn has to come first.
 */
#include "support/FakeAppearancePortal.h"

#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>

namespace nv::test {

bool FakeAppearancePortal::serveOn(QDBusConnection bus)
{
    // Qt D-Bus can only marshal the nested map ReadAll returns once its type is registered.
    qDBusRegisterMetaType<Table>();
    m_bus = bus;
    return bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))
        && bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), this, QDBusConnection::ExportAllSlots);
}

FakeAppearancePortal::Table FakeAppearancePortal::ReadAll(const QStringList& groups)
{
    Table answer;
    // Groups missing from the table are left out of the answer rather than returned empty.
    for (const QString& group : groups)
        if (table.contains(group))
            answer.insert(group, table.value(group));
    return answer;
}

bool FakeAppearancePortal::change(const QString& group, const QString& key, const QVariant& value)
{
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                     QStringLiteral("org.freedesktop.portal.Settings"),
                                                     QStringLiteral("SettingChanged"));
    signal << group << key << QVariant::fromValue(QDBusVariant(value));
    // False before serveOn. The table is not touched, so ReadAll keeps giving the old value until
    // the test changes it too.
    return m_bus && m_bus->send(signal);
}

} // namespace nv::test
