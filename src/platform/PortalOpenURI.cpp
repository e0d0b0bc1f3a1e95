/*
 * Asks the desktop portal over D-Bus to open an address and passes the outcome to a callback once.
 * open() makes an object that owns itself, subscribes it to the Response signal, then sends the
 * call. A Response, a failed call and the timeout all end in finish(), which reports the result
 * and schedules the deletion.
 */
#include "platform/PortalOpenURI.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>
#include <QUuid>

namespace nv::platform {

namespace {
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
// The chooser may stay open while the person thinks; an answer never given counts as not opened.
constexpr int kAnswerMs = 120'000;
} // namespace

bool PortalOpenURI::available()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The connection is tested first because a bus that is not connected has no interface object
    // to ask.
    return bus.isConnected() && bus.interface()
        && bus.interface()->isServiceRegistered(QString::fromLatin1(kService)).value();
}

PortalOpenURI::PortalOpenURI(std::function<void(bool)> done) : m_done(std::move(done)) {}

void PortalOpenURI::open(const QUrl& url, std::function<void(bool opened)> done)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    auto* request = new PortalOpenURI(std::move(done));
    // The answer's object is known before asking (the sender and a token of
    // ours), so the Response cannot come before we listen for it.
    const QString token = QStringLiteral("norvale") + QUuid::createUuid().toString(QUuid::Id128);
    // The unique name loses its colon and its dots become underscores, as object paths allow
    // neither: ":1.42" gives ".../request/1_42/<token>".
    QString sender = bus.baseService().mid(1);
    sender.replace(u'.', u'_');
    request->m_path = kPath + QStringLiteral("/request/") + sender + u'/' + token;
    bus.connect(QString::fromLatin1(kService), request->m_path, kRequest, QStringLiteral("Response"), request,
                SLOT(response(uint, QVariantMap)));
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(kService), kPath,
                                                       QStringLiteral("org.freedesktop.portal.OpenURI"),
                                                       QStringLiteral("OpenURI"));
    call << QString() << url.toString(QUrl::FullyEncoded) << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), request);
    connect(watcher, &QDBusPendingCallWatcher::finished, request, [request](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        // A successful reply says just that the request was accepted; whether the address was
        // opened comes with the Response.
        if (QDBusPendingReply<QDBusObjectPath>(*w).isError())
            request->finish(false);
    });
    // With the request as context, the timer dies with it and cannot reach a deleted object.
    QTimer::singleShot(kAnswerMs, request, [request] { request->finish(false); });
}

void PortalOpenURI::response(uint code, const QVariantMap&)
{
    finish(code == 0);
}

void PortalOpenURI::finish(bool opened)
{
    // An empty m_done marks a request already answered, so a late Response or timeout does
    // nothing.
    if (!m_done)
        return;
    QDBusConnection::sessionBus().disconnect(QString::fromLatin1(kService), m_path, kRequest, QStringLiteral("Response"),
                                             this, SLOT(response(uint, QVariantMap)));
    // Moved out and cleared before the call, so the callback runs once even if finish() is entered
    // again meanwhile.
    const auto done = std::move(m_done);
    m_done = nullptr;
    deleteLater();
    done(opened);
}

} // namespace nv::platform
