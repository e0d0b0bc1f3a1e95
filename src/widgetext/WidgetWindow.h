// One desktop widget of the widget program: a small frameless window kept
// below other windows, drawing its family from the current timeline entry.
// Dragging moves it; a right click offers another size, removing it, opening
// Focus Lock or opening Norvale; a click outside its buttons opens Norvale's
// Today page.
#pragma once

#include "gui/widgets/NVWidgetView.h"

#include <QWidget>

#include <functional>

class QMenu;

namespace nv {

class NVWidgetFrame;

class WidgetWindow : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void(const QUrl&)> open;
        std::function<void(NVWidgetFamily)> add;
        // The chooser with every size drawn from the gallery sample.
        std::function<void()> choose;
        std::function<void()> remove;
        std::function<void(const QPoint&)> moved;
    };
    WidgetWindow(NVWidgetView::Input input, Actions actions, QWidget* parent = nullptr);

    void setInput(const NVWidgetView::Input& input);
    NVWidgetFamily family() const { return m_family; }
    NVWidgetFrame* frame() const { return m_frame; }
    // Puts the widget at a point of the desktop. Where it was put, by the
    // program or by a drag, is what the program goes by: for a moment after
    // the window manager takes a window in, Qt may report it at 0,0.
    void place(const QPoint& at);
    QRect placed() const { return QRect(m_at, size()); }
    // The right-click menu's items, each handing its work to the actions, in
    // the widget's own look (dark where the widget is drawn dark).
    void fillMenu(QMenu& menu);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    NVWidgetFamily m_family;
    NVWidgetView::Input m_input;
    Actions m_actions;
    NVWidgetFrame* m_frame;
    QPoint m_at;
    QPoint m_grab;
    bool m_dragged = false;
};

} // namespace nv
