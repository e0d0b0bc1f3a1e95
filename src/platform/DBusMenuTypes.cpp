/*
 * Converts the menu records to and from D-Bus arguments. In each pair of operators the fields must
 * be written and read in the same order, as that order is the wire signature. The list types need
 * no operators here, because Qt builds them from those of their elements.
 */
#include "platform/DBusMenuTypes.h"

#include <QDBusMetaType>

namespace nv::platform {

namespace {
// A host could send a layout nested without end; nothing of ours is deeper.
constexpr int kDeepest = 8;

// Calls itself for each child with depth one higher. The outermost item has depth 0, so items down
// to depth 8 are kept and the children of those are dropped.
void readLayout(const QDBusArgument& in, DBusMenuLayoutItem& item, int depth)
{
    in.beginStructure();
    in >> item.id >> item.properties;
    in.beginArray();
    while (!in.atEnd()) {
        QDBusVariant wrapped;
        in >> wrapped;
        // Taken out of the array even when it is then dropped; otherwise atEnd() would not be
        // reached.
        const QVariant v = wrapped.variant();
        if (depth < kDeepest && v.canConvert<QDBusArgument>()) {
            DBusMenuLayoutItem child;
            readLayout(v.value<QDBusArgument>(), child, depth + 1);
            item.children << child;
        }
    }
    in.endArray();
    in.endStructure();
}
} // namespace

// Qt looks up each type by itself, so a list needs its own registration besides that of its
// element.
void registerDBusMenuTypes()
{
    qDBusRegisterMetaType<DBusMenuLayoutItem>();
    qDBusRegisterMetaType<DBusMenuItem>();
    qDBusRegisterMetaType<DBusMenuItems>();
    qDBusRegisterMetaType<DBusMenuItemKeys>();
    qDBusRegisterMetaType<DBusMenuItemKeysList>();
    qDBusRegisterMetaType<DBusMenuEvent>();
    qDBusRegisterMetaType<DBusMenuEvents>();
}

QDBusArgument& operator<<(QDBusArgument& out, const DBusMenuLayoutItem& item)
{
    out.beginStructure();
    out << item.id << item.properties;
    // The element type is given up front so that an item without children still sends a correctly
    // typed empty array.
    out.beginArray(qMetaTypeId<QDBusVariant>());
    for (const DBusMenuLayoutItem& child : item.children)
        out << QDBusVariant(QVariant::fromValue(child));
    out.endArray();
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, DBusMenuLayoutItem& item)
{
    readLayout(in, item, 0);
    return in;
}

// Travels as (ia{sv}): the id, then a map from names to variants.
QDBusArgument& operator<<(QDBusArgument& out, const DBusMenuItem& item)
{
    out.beginStructure();
    out << item.id << item.properties;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, DBusMenuItem& item)
{
    in.beginStructure();
    in >> item.id >> item.properties;
    in.endStructure();
    return in;
}

// Travels as (ias): here the properties are names without values.
QDBusArgument& operator<<(QDBusArgument& out, const DBusMenuItemKeys& keys)
{
    out.beginStructure();
    out << keys.id << keys.properties;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, DBusMenuItemKeys& keys)
{
    in.beginStructure();
    in >> keys.id >> keys.properties;
    in.endStructure();
    return in;
}

// Travels as (isvu): id, event name, data, timestamp.
QDBusArgument& operator<<(QDBusArgument& out, const DBusMenuEvent& event)
{
    out.beginStructure();
    out << event.id << event.eventId << event.data << event.timestamp;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, DBusMenuEvent& event)
{
    in.beginStructure();
    in >> event.id >> event.eventId >> event.data >> event.timestamp;
    in.endStructure();
    return in;
}

} // namespace nv::platform
