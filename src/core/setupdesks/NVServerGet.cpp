/*
 * Performs a single GET and reports its outcome through one callback. The URL is built first, then
 * a manager made for this request sends it, and the finished handler turns the answer into a reply
 * or nothing. A network error, a status other than 200 and an oversized body all look the same to
 * the caller. Header names are stored in lower case, which is why the lookup lowers the name it is
 * given.
 */
#include "core/setupdesks/NVServerGet.h"

#include "core/engine/NVNamespace.h"
#include "core/install/BuildConfig.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace nv::NVServerGet {

std::optional<QString> Reply::header(const QByteArray& name) const
{
    const auto it = headers.constFind(name.toLower());
    return it == headers.constEnd() ? std::nullopt : std::optional(QString::fromLatin1(*it));
}

QByteArray encode(const Query& query)
{
    QByteArray out;
    for (const auto& [name, value] : query) {
        if (!out.isEmpty())
            out += '&';
        out += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return out.replace("+", "%2B");
}

void get(const QString& base, const QString& path, const Query& query, int timeoutMs, QObject* context, Done done)
{
    QPointer<QObject> guard(context);
    // The request does not belong to `context` and can outlive it, so the guard is tested when the
    // answer arrives, not when the request starts.
    auto finish = [guard, done = std::move(done)](const std::optional<Reply>& reply) {
        if (guard)
            done(reply);
    };
    QUrl url(base + u'/' + path);
    if (base.isEmpty() || !url.isValid()) {
        // Even an unusable address is reported from the event loop, so `done` does not run before
        // this function has returned.
        QTimer::singleShot(0, context, [finish] { finish(std::nullopt); });
        return;
    }
    if (!query.isEmpty())
        url.setQuery(QString::fromLatin1(encode(query)), QUrl::StrictMode);

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setTransferTimeout(timeoutMs);
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("User-Agent", "Norvale-mac/" + BuildConfig::appVersion().toUtf8());
    if (NVNamespace::channel == u"test")
        request.setRawHeader("NV-Realm", "test");

    auto* manager = new QNetworkAccessManager();
    QNetworkReply* reply = manager->get(request);
    // Stop a body that grows past the limit before it is read.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        // `total` is -1 while the length is unknown, so the received count has to be tested too.
        // Aborting still leads to the finished handler, which then sees an error and reports
        // nothing.
        if (received > kMaxBody || total > kMaxBody)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, manager, [reply, manager, finish] {
        std::optional<Reply> out;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() == QNetworkReply::NoError && status == 200) {
            // One byte more than the limit is read, so a body that is too long shows up as 262145
            // bytes and fails the size test below.
            Reply r{reply->read(kMaxBody + 1), {}};
            for (const auto& [name, value] : reply->rawHeaderPairs())
                r.headers.insert(name.toLower(), value);
            if (r.body.size() <= kMaxBody)
                out = std::move(r);
        }
        // This runs inside a signal of the reply, so both objects are deleted later from the event
        // loop, not on the spot.
        reply->deleteLater();
        manager->deleteLater();
        finish(out);
    });
}

} // namespace nv::NVServerGet
