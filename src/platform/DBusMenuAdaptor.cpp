/*
 * Translates bus calls into calls on DBusMenu, which holds the entries and decides what an id
 * means. Changes go the other way: the menu's layoutChanged() is relayed as the LayoutUpdated
 * signal.
 */
#include "platform/DBusMenuAdaptor.h"

#include "platform/DBusMenu.h"

#include <QGuiApplication>

namespace nv::platform {

DBusMenuAdaptor::DBusMenuAdaptor(DBusMenu* menu) : QDBusAbstractAdaptor(menu), m_menu(menu)
{
    connect(menu, &DBusMenu::layoutChanged, this, &DBusMenuAdaptor::LayoutUpdated);
}

QString DBusMenuAdaptor::textDirection() const
{
    return QGuiApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr");
}

uint DBusMenuAdaptor::GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                                DBusMenuLayoutItem& layout)
{
    // An unknown parent is answered with the whole menu: with two entries, parent 7 gives the
    // layout of id 0.
    layout = m_menu->layout(m_menu->knows(parentId) ? parentId : 0, recursionDepth, propertyNames);
    return m_menu->revision();
}

DBusMenuItems DBusMenuAdaptor::GetGroupProperties(const QList<int>& ids, const QStringList& propertyNames)
{
    return m_menu->properties(ids, propertyNames);
}

QDBusVariant DBusMenuAdaptor::GetProperty(int id, const QString& name)
{
    const DBusMenuItems items = m_menu->properties({id}, {name});
    // An unknown id or property gives an empty string, since an invalid QVariant cannot be sent
    // over D-Bus.
    return QDBusVariant(items.isEmpty() ? QVariant(QString()) : items.first().properties.value(name, QString()));
}

void DBusMenuAdaptor::Event(int id, const QString& eventId, const QDBusVariant&, uint)
{
    m_menu->hostChose(id, eventId);
}

// Known ids are handled even when others in the group are not. Id 0 counts as known, so it is
// ignored, not returned.
QList<int> DBusMenuAdaptor::EventGroup(const DBusMenuEvents& events)
{
    QList<int> unknown;
    for (const DBusMenuEvent& e : events) {
        if (m_menu->knows(e.id))
            m_menu->hostChose(e.id, e.eventId);
        else
            unknown << e.id;
    }
    return unknown;
}

bool DBusMenuAdaptor::AboutToShow(int) { return false; }

// The returned list would name menus to read again and stays empty; unknown ids go into idErrors.
QList<int> DBusMenuAdaptor::AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors)
{
    for (int id : ids)
        if (!m_menu->knows(id))
            idErrors << id;
    return {};
}

} // namespace nv::platform
