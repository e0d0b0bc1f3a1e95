// The records of the desktop's exported-menu protocol (com.canonical.dbusmenu)
// as they travel over D-Bus: a layout item is an id, its properties and its
// children, each child wrapped in a variant; the other records carry one
// item's properties, one item's removed property names, or one event.
#pragma once

#include <QDBusArgument>
#include <QDBusVariant>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace nv::platform {

struct DBusMenuLayoutItem {
    int id = 0;
    QVariantMap properties;
    QList<DBusMenuLayoutItem> children;
};

struct DBusMenuItem {
    int id = 0;
    QVariantMap properties;
};
using DBusMenuItems = QList<DBusMenuItem>;

struct DBusMenuItemKeys {
    int id = 0;
    QStringList properties;
};
using DBusMenuItemKeysList = QList<DBusMenuItemKeys>;

struct DBusMenuEvent {
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};
using DBusMenuEvents = QList<DBusMenuEvent>;

// Makes the records known to Qt's D-Bus layer; safe to call again.
void registerDBusMenuTypes();

QDBusArgument& operator<<(QDBusArgument& out, const DBusMenuLayoutItem& item);
const QDBusArgument& operator>>(const QDBusArgument& in, DBusMenuLayoutItem& item);
QDBusArgument& operator<<(QDBusArgument& out, const DBusMenuItem& item);
const QDBusArgument& operator>>(const QDBusArgument& in, DBusMenuItem& item);
QDBusArgument& operator<<(QDBusArgument& out, const DBusMenuItemKeys& keys);
const QDBusArgument& operator>>(const QDBusArgument& in, DBusMenuItemKeys& keys);
QDBusArgument& operator<<(QDBusArgument& out, const DBusMenuEvent& event);
const QDBusArgument& operator>>(const QDBusArgument& in, DBusMenuEvent& event);

} // namespace nv::platform

Q_DECLARE_METATYPE(nv::platform::DBusMenuLayoutItem)
Q_DECLARE_METATYPE(nv::platform::DBusMenuItem)
Q_DECLARE_METATYPE(nv::platform::DBusMenuItemKeys)
Q_DECLARE_METATYPE(nv::platform::DBusMenuEvent)
