// The tray item with the menu-bar panel it drops, the same panel as a window
// of its own, and the desktop notices that fall back to the tray's balloon.
// Lives from the window's start to the end of the run; the panels go first,
// as they read the state.
#pragma once

#include "gui/shell/MenuBarPanelWindow.h"
#include "gui/shell/TrayItem.h"

#include <QPointer>

namespace nv {

struct AppParts;

class AppTray {
public:
    explicit AppTray(AppParts& parts);
    ~AppTray();
    AppTray(const AppTray&) = delete;
    AppTray& operator=(const AppTray&) = delete;

    TrayItem& item() { return m_item; }
    // The panel as a window of its own (Ctrl+Shift+M in the main window).
    void showPanelWindow();

private:
    MenuBarPanelWindow* makePanel(MenuBarPanelWindow::Mode mode);

    GuardState& m_guard;
    TrayItem m_item;
    QPointer<MenuBarPanelWindow> m_popup;
    QPointer<MenuBarPanelWindow> m_window;
};

} // namespace nv
