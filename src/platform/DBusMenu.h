// The tray item's menu as the desktop reads it over D-Bus (the exported-menu
// protocol the StatusNotifierItem's Menu property points at): a flat list of
// entries, each a title and what choosing it does. Hosts that show only an
// exported menu show this one; a choice runs after the host's call returns.
// GUI thread.
#pragma once

#include "platform/DBusMenuTypes.h"

#include <QDBusConnection>
#include <QObject>

#include <functional>

namespace nv::platform {

class DBusMenu : public QObject {
    Q_OBJECT
public:
    static const QString kInterface;
    static const QString kPath;

    struct Entry {
        QString title;
        std::function<void()> chosen;
    };

    explicit DBusMenu(QObject* parent = nullptr);
    ~DBusMenu() override;

    // Puts the menu on the bus at kPath; false when the bus refuses it.
    bool exportOn(const QDBusConnection& bus);

    // Replaces the entries; hosts are told to read the menu again when a title changed.
    void setEntries(const QList<Entry>& entries);
    QStringList titles() const;

    // What the protocol's calls read and do, through the adaptor.
    uint revision() const { return m_revision; }
    DBusMenuLayoutItem layout(int parentId, int depth, const QStringList& names) const;
    DBusMenuItems properties(const QList<int>& ids, const QStringList& names) const;
    // Whether the id names the menu or one of its entries.
    bool knows(int id) const { return id >= 0 && id <= int(m_entries.size()); }
    void hostChose(int id, const QString& eventId);

Q_SIGNALS:
    void layoutChanged(uint revision, int parentId);

private:
    QVariantMap propertiesOf(int id, const QStringList& names) const;

    QList<Entry> m_entries;
    uint m_revision = 1;
    QDBusConnection m_bus = QDBusConnection(QString());
    bool m_exported = false;
};

} // namespace nv::platform
