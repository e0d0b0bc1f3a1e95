// The desktop portal's Settings interface for tests: answers ReadAll from a
// table the test fills, and sends SettingChanged as the portal would.
#pragma once

#include <QDBusConnection>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace nv::test {

class FakeAppearancePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    using Table = QMap<QString, QVariantMap>;

    bool serveOn(QDBusConnection bus);
    // Sends the change signal from the portal's own connection.
    bool change(const QString& group, const QString& key, const QVariant& value);

    Table table;

public Q_SLOTS:
    nv::test::FakeAppearancePortal::Table ReadAll(const QStringList& groups);

private:
    std::optional<QDBusConnection> m_bus;
};

} // namespace nv::test
