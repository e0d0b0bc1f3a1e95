// The tray item: the day's glyph as a square icon, the short text beside it
// where the desktop shows labels, and the spoken summary as the tooltip,
// refreshed as the label changes. It speaks the StatusNotifierItem protocol
// itself when a host (a panel) answers on the session bus, so the text keeps
// its size as the item's label; elsewhere it falls back to Qt's tray icon,
// whose square shows the glyph alone. A click opens the panel by the item;
// the menu (exported over the bus for hosts that read it) opens the window
// or quits.
#pragma once

#include "gui/shell/StatusItemLabel.h"
#include "platform/DBusMenu.h"

#include <QDBusConnection>
#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>

namespace nv {

class GuardState;

namespace platform {
class StatusNotifierItem;
}

class TrayItem : public QObject {
    Q_OBJECT
public:
    // `deep` tells a running deep-focus session, which the label puts first.
    TrayItem(const GuardState& state, std::function<void()> open, StatusItemLabel::DeepSource deep = {},
             QObject* parent = nullptr);
    ~TrayItem() override;

    // Qt's tray icon: the item where no host answers, and the notices' balloon.
    QSystemTrayIcon& tray() { return m_tray; }
    // The item on the bus, once shown through a host; none otherwise.
    platform::StatusNotifierItem* notifierItem() const { return m_item.get(); }
    // What a click does, given the item's rectangle on the screen (empty
    // when the tray does not say); without it a click opens the window.
    void setActivate(std::function<void(const QRect&)> activate) { m_activate = std::move(activate); }
    const StatusItemLabel& label() const { return m_label; }
    // The bus to look for a host on; the session bus unless a test gives another.
    void setBus(const QDBusConnection& bus) { m_bus = bus; }

    // The square icon for a record, drawn at one and two times density in a
    // colour that reads on the tray.
    static QIcon iconOf(const StatusItemModel& model, const QColor& tint);

    // Shows the item when the desktop has a tray; false when it has none.
    bool show();
    void refresh();

private:
    QList<platform::DBusMenu::Entry> menuEntries() const;
    void buildMenu();
    void clicked(const QRect& where);

    StatusItemLabel m_label;
    QSystemTrayIcon m_tray;
    QMenu m_menu;
    QDBusConnection m_bus = QDBusConnection::sessionBus();
    std::unique_ptr<platform::StatusNotifierItem> m_item;
    std::function<void()> m_open;
    std::function<void(const QRect&)> m_activate;
    StatusItemModel m_shown;
    bool m_hasShown = false;
};

} // namespace nv
