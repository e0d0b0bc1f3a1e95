/*
 * Performs one asynchronous GET and reports through a single callback. Each request has its own
 * manager and reply; the redirect and progress handlers may abort the transfer, and an abort also
 * arrives at the finished handler, which judges the result, schedules both objects for deletion
 * and calls done.
 */
#include "core/growth/HouseAdsFetch.h"

#include "core/engine/NVNamespace.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace nv::HouseAdsFetch {

void get(const Request& request, QObject* context, std::function<void(std::optional<Reply>)> done)
{
    QPointer<QObject> guard(context);
    QNetworkRequest ask(request.url);
    ask.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    ask.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    ask.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // With this policy Qt waits at each redirect until redirectAllowed is emitted, which the
    // handler below does only for accepted addresses.
    ask.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    ask.setTransferTimeout(request.timeoutMs);
    if (!request.accept.isEmpty())
        ask.setRawHeader("Accept", request.accept);
    if (NVNamespace::channel == u"test")
        ask.setRawHeader("NV-Realm", "test");

    // A manager per request, so nothing one request learns outlives it.
    auto* manager = new QNetworkAccessManager();
    manager->setCookieJar(nullptr);
    QNetworkReply* reply = manager->get(ask);
    const qint64 cap = request.maxBytes;
    const auto redirects = request.redirects;
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, redirects](const QUrl& to) {
        if (redirects && redirects(to))
            Q_EMIT reply->redirectAllowed();
        else
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, cap](qint64 received, qint64 total) {
        // total is -1 while the length is unknown; then only the received count can trip the cap.
        if (received > cap || total > cap)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, manager, [reply, manager, guard, cap, done] {
        std::optional<Reply> out;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() == QNetworkReply::NoError && status == 200) {
            Reply r;
            // Reads one byte past the cap to tell a full body from a larger one: with a cap of
            // 65,536, a size of 65,537 is refused.
            r.body = reply->read(cap + 1);
            r.finalUrl = reply->url();
            r.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString().toLower();
            if (r.body.size() <= cap && reply->atEnd())
                out = std::move(r);
        }
        reply->deleteLater();
        manager->deleteLater();
        // The callback may use context, as the desk's lambdas do with this, so it is dropped once
        // that object is gone.
        if (guard)
            done(std::move(out));
    });
}

} // namespace nv::HouseAdsFetch
