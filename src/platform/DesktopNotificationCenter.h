// Notices through the desktop notification service (org.freedesktop.Notifications
// on the session bus). Where no such service answers, the notice goes to the
// fallback, normally the tray icon's message balloon. Every call is
// asynchronous: the GUI thread never waits for the bus. Each notice offers
// the service's default action, so a click on it comes back as `activated`.
#pragma once

#include "platform/NotificationCenter.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QList>

#include <functional>
#include <optional>

class QSystemTrayIcon;

namespace nv::platform {

class DesktopNotificationCenter final : public NotificationCenter {
    Q_OBJECT
public:
    using Fallback = std::function<void(const QString& title, const QString& body)>;

    static const QString kService;
    static const QString kPath;
    static const QString kInterface;

    explicit DesktopNotificationCenter(const QDBusConnection& bus = QDBusConnection::sessionBus(),
                                       Fallback fallback = {}, QObject* parent = nullptr);

    void show(const Request& request) override;
    void setFallback(Fallback fallback) { m_fallback = std::move(fallback); }

    // Shows the notice as the tray icon's message while the icon is visible.
    static Fallback trayMessage(QSystemTrayIcon* tray);
    // The body as the service must get it: markup-escaped when it reads markup.
    static QString bodyFor(const QString& body, bool serviceReadsMarkup);
    // The service's answers: whether it reads markup (GetCapabilities), and its
    // number for a notice (Notify); nothing for an error or an answer of another shape.
    static std::optional<bool> readsMarkup(const QDBusMessage& reply);
    static std::optional<uint> shownAs(const QDBusMessage& reply);

private Q_SLOTS:
    void actionInvoked(uint id, const QString& action);

private:
    void askCapabilities();
    void send(const Request& request);
    void fallBack(const Request& request);

    QDBusConnection m_bus;
    Fallback m_fallback;
    std::optional<bool> m_markup; // known once the service told its capabilities
    bool m_asking = false;
    QList<Request> m_waiting;
    QHash<QString, uint> m_shownAs; // our identifier → the service's
    QHash<QString, std::optional<Request>> m_inFlight; // and the newest waiting behind it
};

} // namespace nv::platform
