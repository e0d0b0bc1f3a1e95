// The menu-bar panel's two homes: a frameless popup that drops from the
// tray item (closing when the person clicks elsewhere or leaves for the
// main window), and an ordinary window that takes exactly the panel's size
// up to the room its frame leaves on its screen (the panel scrolls beyond).
#pragma once

#include "gui/shell/MenuBarPanel.h"

#include <QRect>
#include <QWidget>

namespace nv {

class MenuBarPanelWindow : public QWidget {
    Q_OBJECT
public:
    enum class Mode { popup, window };

    MenuBarPanelWindow(Mode mode, GuardState& state, DoorDesk& doors, Updater& updater,
                       MenuBarPanel::Sources sources = {}, MenuBarPanel::Actions actions = {},
                       QWidget* parent = nullptr);

    MenuBarPanel* panel() const { return m_panel; }
    Mode mode() const { return m_mode; }

    // Where a popup of `size` stands: under the tray item when it sits in
    // the screen's upper half, above it otherwise, kept on the screen; the
    // screen's top-right corner when the tray gives no geometry.
    static QPoint placement(const QSize& size, const QRect& tray, const QRect& screen);
    // Shows the popup by the tray item's rectangle (empty: none known).
    void popUpAt(const QRect& tray);
    // Shows the window, or brings it forward when already open.
    void showScene();

protected:
    bool event(QEvent* event) override;

private:
    Mode m_mode;
    MenuBarPanel* m_panel;
    int m_room = 0;
};

} // namespace nv
