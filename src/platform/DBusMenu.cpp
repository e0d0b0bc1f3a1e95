/*
 * Holds the entries and answers the adaptor's calls from them. An entry's id is its position plus
 * one and id 0 is the menu itself, so ids are valid only for the current list. New titles raise
 * the revision and emit layoutChanged(), which the adaptor passes to the bus.
 */
#include "platform/DBusMenu.h"

#include "platform/DBusMenuAdaptor.h"

#include <QTimer>

const QString nv::platform::DBusMenu::kInterface = QStringLiteral("com.canonical.dbusmenu");
const QString nv::platform::DBusMenu::kPath = QStringLiteral("/MenuBar");

namespace nv::platform {

DBusMenu::DBusMenu(QObject* parent) : QObject(parent)
{
    registerDBusMenuTypes();
    // Owned by this object as its child, which is also how ExportAdaptors finds it.
    new DBusMenuAdaptor(this);
}

DBusMenu::~DBusMenu()
{
    if (m_exported)
        m_bus.unregisterObject(kPath);
}

bool DBusMenu::exportOn(const QDBusConnection& bus)
{
    // Once exported, a later call keeps the first bus, whichever one it is given; after a refusal
    // a new attempt is possible.
    if (m_exported)
        return true;
    m_bus = bus;
    m_exported = m_bus.registerObject(kPath, this, QDBusConnection::ExportAdaptors);
    return m_exported;
}

void DBusMenu::setEntries(const QList<Entry>& entries)
{
    const bool same = titles() == [&] {
        QStringList t;
        for (const Entry& e : entries)
            t << e.title;
        return t;
    }();
    // Stored even when the titles are the same, because the callbacks may differ.
    m_entries = entries;
    if (same)
        return;
    ++m_revision;
    Q_EMIT layoutChanged(m_revision, 0);
}

QStringList DBusMenu::titles() const
{
    QStringList out;
    for (const Entry& e : m_entries)
        out << e.title;
    return out;
}

QVariantMap DBusMenu::propertiesOf(int id, const QStringList& names) const
{
    QVariantMap all;
    if (id == 0) {
        all.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    } else if (knows(id)) {
        // An underscore marks the access key in this protocol; a title shows its own as they are.
        QString label = m_entries[id - 1].title;
        // "my_file" is sent as "my__file", which the host shows with one underscore.
        all.insert(QStringLiteral("label"), label.replace(u'_', QStringLiteral("__")));
    }
    // An empty list of names asks for every property.
    if (names.isEmpty())
        return all;
    QVariantMap asked;
    for (const QString& name : names)
        if (all.contains(name))
            asked.insert(name, all.value(name));
    return asked;
}

DBusMenuLayoutItem DBusMenu::layout(int parentId, int depth, const QStringList& names) const
{
    DBusMenuLayoutItem item{parentId, propertiesOf(parentId, names), {}};
    // The entries are the root's only children; depth 0 asks for the item alone.
    if (parentId == 0 && depth != 0)
        for (int id = 1; id <= int(m_entries.size()); ++id)
            item.children << DBusMenuLayoutItem{id, propertiesOf(id, names), {}};
    return item;
}

DBusMenuItems DBusMenu::properties(const QList<int>& ids, const QStringList& names) const
{
    DBusMenuItems out;
    for (int id : ids)
        if (knows(id))
            out << DBusMenuItem{id, propertiesOf(id, names)};
    return out;
}

void DBusMenu::hostChose(int id, const QString& eventId)
{
    // Id 0 is known but has no entry, and would index position -1 below.
    if (eventId != QLatin1String("clicked") || id <= 0 || !knows(id))
        return;
    // Quitting or opening a window inside the host's call would answer it late, or never.
    const std::function<void()> chosen = m_entries[id - 1].chosen;
    // The timer holds a copy of the callback, so replacing the entries before it runs does not
    // change the choice; destroying the menu cancels it.
    if (chosen)
        QTimer::singleShot(0, this, chosen);
}

} // namespace nv::platform
