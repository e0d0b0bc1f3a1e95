// The tray item: the status label painted into the icon at the tray's sizes
// and densities, its spoken summary as the tooltip, refreshed as the label
// changes. A click opens the panel by the item; the menu opens the window or quits.
#pragma once

#include "gui/shell/StatusItemLabel.h"

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>

#include <functional>

namespace nv {

class GuardState;

class TrayItem : public QObject {
    Q_OBJECT
public:
    // `deep` tells a running deep-focus session, which the label puts first.
    TrayItem(const GuardState& state, std::function<void()> open, StatusItemLabel::DeepSource deep = {},
             QObject* parent = nullptr);

    QSystemTrayIcon& tray() { return m_tray; }
    // What a click does, given the item's rectangle on the screen (empty
    // when the tray does not say); without it a click opens the window.
    void setActivate(std::function<void(const QRect&)> activate) { m_activate = std::move(activate); }
    const StatusItemLabel& label() const { return m_label; }

    // The icon for a record, drawn at one and two times density in a colour
    // that reads on the tray.
    static QIcon iconOf(const StatusItemModel& model, const QColor& tint);

    // Shows the item when the desktop has a tray; false when it has none.
    bool show();
    void refresh();

private:
    StatusItemLabel m_label;
    QSystemTrayIcon m_tray;
    QMenu m_menu;
    std::function<void()> m_open;
    std::function<void(const QRect&)> m_activate;
    StatusItemModel m_shown;
    bool m_hasShown = false;
};

} // namespace nv
