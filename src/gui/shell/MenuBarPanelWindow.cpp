#include "gui/shell/MenuBarPanelWindow.h"

#include "core/install/DemoTestBuild.h"
#include "core/l10n/NVText.h"
#include "gui/design/NVRootModifier.h"
#include "gui/kit/NVOnScreen.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVToastHost.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>

#include <algorithm>

namespace nv {

MenuBarPanelWindow::MenuBarPanelWindow(Mode mode, GuardState& state, DoorDesk& doors, Updater& updater,
                                       MenuBarPanel::Sources sources, MenuBarPanel::Actions actions, QWidget* parent)
    : QWidget(parent, mode == Mode::popup ? Qt::Popup | Qt::FramelessWindowHint : Qt::Window), m_mode(mode)
{
    auto* column = nvVStack(0, {}, this);
    // The window takes exactly the panel's size, whatever it shows.
    column->setSizeConstraint(QLayout::SetFixedSize);
    // A window of its own is as tall as its frame leaves room for on the screen.
    if (mode == Mode::window && !sources.roomHeight)
        sources.roomHeight = [this] { return double(m_room = nvRoomFor(this).height()); };
    m_panel = new MenuBarPanel(state, doors, updater, std::move(sources), std::move(actions), this);
    column->addWidget(m_panel);
    if (mode == Mode::window) {
        setObjectName(QStringLiteral("panel"));
        setWindowTitle(nv::tr(QStringLiteral("panel.window.title"), DemoTestBuild::shownName()));
    } else {
        setObjectName(QStringLiteral("panelPopup"));
        // Leaving for the main window closes the popup.
        connect(m_panel, &MenuBarPanel::left, this, &QWidget::hide);
    }
    nvRoot(this);
    NVToastHost::attach(this);
}

QPoint MenuBarPanelWindow::placement(const QSize& size, const QRect& tray, const QRect& screen)
{
    const int right = screen.x() + screen.width() - size.width();
    const int bottom = screen.y() + screen.height() - size.height();
    if (!tray.isValid() || tray.isEmpty())
        return {std::max(screen.x(), right), screen.y()};
    const bool upper = tray.center().y() < screen.center().y();
    const int x = tray.center().x() - size.width() / 2;
    const int y = upper ? tray.bottom() + 1 : tray.top() - size.height();
    return {std::clamp(x, screen.x(), std::max(screen.x(), right)), std::clamp(y, screen.y(), std::max(screen.y(), bottom))};
}

void MenuBarPanelWindow::popUpAt(const QRect& tray)
{
    QScreen* screen = nullptr;
    if (tray.isValid())
        screen = QGuiApplication::screenAt(tray.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    m_panel->redraw();
    adjustSize();
    if (screen)
        move(placement(size(), tray, screen->availableGeometry()));
    show();
    raise();
    activateWindow();
}

bool MenuBarPanelWindow::event(QEvent* event)
{
    // A deferred delete ends this window inside the base's handling: nothing of it is read after.
    const QEvent::Type type = event->type();
    if (type == QEvent::DeferredDelete)
        return QWidget::event(event);
    const bool done = QWidget::event(event);
    if (m_mode != Mode::window)
        return done;
    // Shown, framed by the window manager or moved to another screen: the room may differ.
    if ((type == QEvent::Show || type == QEvent::Move || type == QEvent::ScreenChangeInternal)
        && nvRoomFor(this).height() != m_room)
        m_panel->redrawSoon();
    return done;
}

void MenuBarPanelWindow::showScene()
{
    show();
    raise();
    activateWindow();
}

} // namespace nv
