/*
 * Sends each notice over D-Bus in two steps: the service's capabilities are asked once and
 * remembered, then Notify is called for the notice. Notices that arrive before the capabilities
 * are known queue in m_waiting, and a later notice with an identifier whose Notify is unanswered
 * is parked in m_inFlight. The number the service returns is kept per identifier, both to replace
 * the earlier notice and to recognise clicks on it. A missing connection or a failed call sends
 * the notice to the fallback.
 */
#include "platform/DesktopNotificationCenter.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QVariantMap>

#include <algorithm>

const QString nv::platform::DesktopNotificationCenter::kService = QStringLiteral("org.freedesktop.Notifications");
const QString nv::platform::DesktopNotificationCenter::kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString nv::platform::DesktopNotificationCenter::kInterface = QStringLiteral("org.freedesktop.Notifications");

namespace nv::platform {

DesktopNotificationCenter::DesktopNotificationCenter(const QDBusConnection& bus, Fallback fallback, QObject* parent)
    : NotificationCenter(parent)
    , m_bus(bus)
    , m_fallback(std::move(fallback))
{
    // The string-based connect matches by signature, so the slot's (uint, QString) has to stay in
    // step with the arguments of the ActionInvoked signal.
    if (m_bus.isConnected())
        m_bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                      SLOT(actionInvoked(uint, QString)));
}

DesktopNotificationCenter::Fallback DesktopNotificationCenter::trayMessage(QSystemTrayIcon* tray)
{
    // The returned function may outlive the tray icon; the QPointer turns null when the icon is
    // destroyed, and the message is then dropped.
    return [tray = QPointer<QSystemTrayIcon>(tray)](const QString& title, const QString& body) {
        if (tray && tray->isVisible())
            tray->showMessage(title, body, QSystemTrayIcon::Information);
    };
}

QString DesktopNotificationCenter::bodyFor(const QString& body, bool serviceReadsMarkup)
{
    // Our texts carry names and domains from outside; they must never become markup.
    return serviceReadsMarkup ? body.toHtmlEscaped() : body;
}

void DesktopNotificationCenter::show(const Request& request)
{
    if (!m_bus.isConnected()) {
        fallBack(request);
        return;
    }
    if (m_markup) {
        send(request);
        return;
    }
    // Queued before asking, so the reply handler finds this request along with others that arrive
    // during the same question.
    m_waiting << request;
    askCapabilities();
}

void DesktopNotificationCenter::askCapabilities()
{
    // One question serves the whole queue: three notices shown before the answer cause a single
    // GetCapabilities call.
    if (m_asking)
        return;
    m_asking = true;
    const QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("GetCapabilities"));
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        m_asking = false;
        const std::optional<bool> markup = readsMarkup(w->reply());
        // The queue is emptied before the loops run, so a request added by a fallback lands in the
        // fresh list and not in the one being walked.
        const QList<Request> waiting = std::exchange(m_waiting, {});
        if (!markup) {
            // No service now; it may start later, so ask again next time.
            for (const Request& r : waiting)
                fallBack(r);
            return;
        }
        m_markup = markup;
        for (const Request& r : waiting)
            send(r);
    });
}

void DesktopNotificationCenter::send(const Request& request)
{
    // One call per identifier at a time: a newer notice waits for the service's
    // number of the one before, so it replaces it instead of standing beside it.
    if (m_inFlight.contains(request.id)) {
        // Only the newest is kept: if B and then C arrive while A is unanswered, C overwrites B
        // and B is never shown.
        m_inFlight[request.id] = request;
        return;
    }
    // An entry holding nullopt means a call is under way with nothing behind it.
    m_inFlight.insert(request.id, std::nullopt);
    QVariantMap hints;
    if (request.sound)
        hints.insert(QStringLiteral("sound-name"), QStringLiteral("message-new-instant"));
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // The default action is what a click on the notice runs; it needs no label.
    const QStringList actions{QStringLiteral("default"), QString()};
    // The second argument is the number of the notice to replace, 0 for a new one; the final -1
    // leaves the display time to the service.
    call << QCoreApplication::applicationName() << m_shownAs.value(request.id, 0u) << QString() << request.title
         << bodyFor(request.body, m_markup.value_or(false)) << actions << hints << -1;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, request](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const std::optional<uint> shown = shownAs(w->reply());
        // Taken out before the parked request is sent, since send() would otherwise find the
        // identifier still in flight and park it again.
        const std::optional<Request> next = m_inFlight.take(request.id);
        if (!shown) {
            // Forgetting the capabilities makes the next show() ask again, in case the service has
            // gone or been replaced.
            m_markup.reset();
            fallBack(request);
        } else {
            m_shownAs.insert(request.id, *shown);
        }
        if (next)
            send(*next);
    });
}

std::optional<bool> DesktopNotificationCenter::readsMarkup(const QDBusMessage& reply)
{
    // The typed reply checks the message's signature, so an answer with other argument types
    // counts as an error too.
    const QDBusPendingReply<QStringList> read = reply;
    if (read.isError() || !read.isValid())
        return std::nullopt;
    return read.value().contains(QStringLiteral("body-markup"));
}

std::optional<uint> DesktopNotificationCenter::shownAs(const QDBusMessage& reply)
{
    const QDBusPendingReply<uint> read = reply;
    if (read.isError() || !read.isValid())
        return std::nullopt;
    return read.value();
}

void DesktopNotificationCenter::actionInvoked(uint id, const QString& action)
{
    // The service tells every client of every click; only our own notices count.
    if (action == QLatin1String("default") && std::find(m_shownAs.cbegin(), m_shownAs.cend(), id) != m_shownAs.cend())
        Q_EMIT activated();
}

void DesktopNotificationCenter::fallBack(const Request& request)
{
    if (m_fallback)
        m_fallback(request.title, request.body);
}

} // namespace nv::platform
