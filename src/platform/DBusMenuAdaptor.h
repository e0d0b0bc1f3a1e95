// The exported-menu interface of the tray item's menu on the bus: the
// host reads the layout and properties and sends the person's choices.
#pragma once

#include "platform/DBusMenuTypes.h"

#include <QDBusAbstractAdaptor>

namespace nv::platform {

// Declares the bus face of a DBusMenu: Qt exports the properties, slots and signals below under
// the interface name in Q_CLASSINFO. Their names and argument types form the wire contract, so
// renaming one changes what hosts can call.
class DBusMenu;

class DBusMenuAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)
public:
    explicit DBusMenuAdaptor(DBusMenu* menu);

    uint version() const { return 3; }
    QString textDirection() const;
    QString status() const { return QStringLiteral("normal"); }
    QStringList iconThemePath() const { return {}; }

public Q_SLOTS:
    // Qt sends the return value as the first output and the non-const reference as the second:
    // revision, then layout. The record types must be registered with Qt's D-Bus layer before the
    // object is exported.
    uint GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                   nv::platform::DBusMenuLayoutItem& layout);
    nv::platform::DBusMenuItems GetGroupProperties(const QList<int>& ids, const QStringList& propertyNames);
    QDBusVariant GetProperty(int id, const QString& name);
    void Event(int id, const QString& eventId, const QDBusVariant& data, uint timestamp);
    QList<int> EventGroup(const nv::platform::DBusMenuEvents& events);
    bool AboutToShow(int id);
    QList<int> AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors);

Q_SIGNALS:
    void ItemsPropertiesUpdated(const nv::platform::DBusMenuItems& updated,
                                const nv::platform::DBusMenuItemKeysList& removed);
    void LayoutUpdated(uint revision, int parent);
    void ItemActivationRequested(int id, uint timestamp);

private:
    // Also the QObject parent, so the adaptor is deleted along with the menu.
    DBusMenu* m_menu;
};

} // namespace nv::platform
