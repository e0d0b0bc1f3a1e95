// The tray item as the desktop's StatusNotifierItem protocol carries it: a
// square picture, a short label where the desktop shows text beside tray
// icons (the XAyatanaLabel property, which the panels that show labels read),
// and a tooltip. A tray host draws an icon in a square, so the label cannot
// be painted into the picture and stay readable; this way it keeps its size.
// The item registers with the bus's StatusNotifierWatcher, and again whenever
// a new watcher takes its place (a panel restarting). Its menu is exported
// beside it, for hosts that show only a menu they read. GUI thread.
#pragma once

#include "platform/DBusMenu.h"
#include "platform/StatusNotifierTypes.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QPoint>

class QDBusServiceWatcher;

namespace nv::platform {

class StatusNotifierItem : public QObject {
    Q_OBJECT
public:
    static const QString kWatcher;
    static const QString kWatcherPath;
    static const QString kInterface;
    static const QString kPath;

    StatusNotifierItem(const QDBusConnection& bus, const QString& id, QObject* parent = nullptr);
    ~StatusNotifierItem() override;

    // Whether a watcher is on the bus and a host (a panel) is behind it.
    static bool hostAnswers(const QDBusConnection& bus);
    // The watcher's answer to that ask: whether a host is there.
    static bool hostRegistered(const QDBusMessage& reply);

    // Puts the item on the bus and asks the watcher to show it; false when
    // the bus takes neither the name nor the object.
    bool show();
    QString serviceName() const { return m_service; }

    void setTitle(const QString& title);
    void setIcon(const QImage& image);
    void setLabel(const QString& label, const QString& guide);
    void setToolTip(const QString& title, const QString& text);
    // The exported menu's entries (right click on hosts that read it).
    void setMenu(const QList<DBusMenu::Entry>& entries) { m_menu.setEntries(entries); }
    const DBusMenu& menu() const { return m_menu; }
    // The path the Menu property names: the exported menu once it is on the bus.
    QString menuPath() const;

    // What the protocol's properties read.
    QString id() const { return m_id; }
    QString title() const { return m_title; }
    const SniPictures& icon() const { return m_icon; }
    SniToolTip toolTip() const { return m_toolTip; }
    QString label() const { return m_label; }
    QString labelGuide() const { return m_guide; }

    // Called by the host, through the adaptor.
    void hostActivated(const QPoint& at) { Q_EMIT activated(at); }
    void hostAskedMenu(const QPoint& at) { Q_EMIT menuAsked(at); }

Q_SIGNALS:
    // A click on the item, at a point on the screen (0, 0 when the host does not say).
    void activated(const QPoint& at);
    void menuAsked(const QPoint& at);
    void iconChanged();
    void toolTipChanged();
    void titleChanged();
    void labelChanged(const QString& label, const QString& guide);

private:
    void registerWithWatcher();

    QDBusConnection m_bus;
    QString m_id;
    QString m_service;
    QString m_title;
    SniPictures m_icon;
    SniToolTip m_toolTip;
    QString m_label;
    QString m_guide;
    DBusMenu m_menu;
    bool m_menuExported = false;
    bool m_shown = false;
    QDBusServiceWatcher* m_watcher = nullptr;
};

} // namespace nv::platform
