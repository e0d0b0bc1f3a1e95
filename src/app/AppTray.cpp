#include "app/AppTray.h"

#include "app/AppParts.h"
#include "core/focus/FocusDesk.h"
#include "core/install/Updater.h"
#include "core/todaydesks/DoorDesk.h"
#include "gui/shell/AppDelegate.h"
#include "platform/DesktopNotificationCenter.h"
#include "platform/NotificationCenter.h"

#include <QApplication>
#include <QDBusConnection>
#include <QLoggingCategory>
#include <QSystemTrayIcon>

namespace nv {

namespace {
Q_LOGGING_CATEGORY(lcTray, "nv.tray")
} // namespace

AppTray::AppTray(AppParts& parts)
    : m_guard(parts.guard)
    , m_item(parts.guard, [] { AppDelegate::showDashboard(); }, [] { return FocusDesk::shared().deep(); })
{
    // A session started or ended shows at once, not at the label's next tick.
    QObject::connect(&FocusDesk::shared(), &FocusDesk::changed, &m_item, &TrayItem::refresh);
    m_item.setActivate([this](const QRect& where) {
        if (!m_popup)
            m_popup = makePanel(MenuBarPanelWindow::Mode::popup);
        m_popup->popUpAt(where);
    });
    if (!m_item.show()) {
        // Without a tray nothing would be left to reach the application by,
        // so closing the last window asks to quit.
        qCInfo(lcTray) << "no tray on this desktop: closing the window quits";
        AppDelegate::quitsWithLastWindow = true;
    } else {
        qCInfo(lcTray) << "tray item shown: closing the window leaves it";
    }
    // Notices go to the desktop's notification service, else to the tray's
    // balloon; a click on either brings the main window back.
    auto centre = std::make_unique<platform::DesktopNotificationCenter>(
        QDBusConnection::sessionBus(), platform::DesktopNotificationCenter::trayMessage(&m_item.tray()));
    QObject::connect(centre.get(), &platform::NotificationCenter::activated, &parts.app,
                     [] { AppDelegate::showDashboard(); });
    QObject::connect(&m_item.tray(), &QSystemTrayIcon::messageClicked, &parts.app,
                     [] { AppDelegate::showDashboard(); });
    platform::NotificationCenter::setLive(std::move(centre));
}

AppTray::~AppTray()
{
    AppDelegate::quitsWithLastWindow = false;
    delete m_popup.data();
    delete m_window.data();
    platform::NotificationCenter::setLive(nullptr);
}

void AppTray::showPanelWindow()
{
    if (!m_window) {
        m_window = makePanel(MenuBarPanelWindow::Mode::window);
        m_window->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_window->showScene();
}

MenuBarPanelWindow* AppTray::makePanel(MenuBarPanelWindow::Mode mode)
{
    // The focus desk says when a sector's lock is a deep-focus session.
    MenuBarPanel::Sources sources;
    sources.deep = [] { return FocusDesk::shared().deep(); };
    auto* made = new MenuBarPanelWindow(mode, m_guard, DoorDesk::shared(), Updater::shared(), sources);
    QObject::connect(&FocusDesk::shared(), &FocusDesk::changed, made->panel(), &MenuBarPanel::redrawSoon);
    return made;
}

} // namespace nv
