#include "core/setupdesks/NVSetupPackServer.h"

#include "core/base/NVStudy.h"
#include "core/crypto/Crypto.h"
#include "core/engine/NVNamespace.h"
#include "core/install/BuildConfig.h"
#include "core/install/NVRelease.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>
#include <QUrlQuery>

namespace nv::NVSetupPackServer {

void fetch(const QString& country, QObject* context, Done done)
{
    fetch(country, BuildConfig::serverBaseURL(), BuildConfig::packKeysJWKS(), context, std::move(done));
}

void fetch(const QString& country, const QString& baseURL, const QString& keysJWKS, QObject* context, Done done)
{
    QPointer<QObject> guard(context);
    auto finish = [guard, done](const std::optional<NVSetupPack>& pack) {
        if (guard)
            done(pack);
    };
    const auto keys = NVRelease::keys(keysJWKS);
    QUrl url(baseURL + QStringLiteral("/setup/pack"));
    if (keys.isEmpty() || baseURL.isEmpty() || !url.isValid()) {
        finish(std::nullopt);
        return;
    }
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("country"), country.toUpper());
    query.addQueryItem(QStringLiteral("platform"), QStringLiteral("mac"));
    url.setQuery(query);

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setTransferTimeout(kTimeoutMs);
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("User-Agent", "Norvale-mac/" + BuildConfig::appVersion().toUtf8());
    if (NVNamespace::channel == u"test")
        request.setRawHeader("NV-Realm", "test");

    // A manager of its own: no cache, cookies or credentials kept between fetches.
    auto* manager = new QNetworkAccessManager();
    QNetworkReply* reply = manager->get(request);
    // Stop a body that grows past the limit before it is read.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        if (received > kMaxBody || total > kMaxBody)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, manager, [reply, manager, keys, country, finish] {
        std::optional<NVSetupPack> pack;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() == QNetworkReply::NoError && status == 200) {
            const QByteArray body = reply->read(kMaxBody + 1);
            const std::optional<QString> jws = reply->hasRawHeader("X-NV-Pack-JWS")
                ? std::optional<QString>(QString::fromLatin1(reply->rawHeader("X-NV-Pack-JWS")))
                : std::nullopt;
            pack = verify(body, jws, keys, country);
        }
        reply->deleteLater();
        manager->deleteLater();
        finish(pack);
    });
}

std::optional<NVSetupPack> verify(const QByteArray& raw, const std::optional<QString>& jws,
                                  const QMap<QString, QByteArray>& keys, const QString& country)
{
    if (raw.isEmpty() || raw.size() > kMaxBody || !jws || keys.isEmpty())
        return std::nullopt;
    const auto claims = NVRelease::verifyJWS(*jws, QStringLiteral("nv-pack"), keys, kMaxSignature);
    if (!claims)
        return std::nullopt;
    const QJsonValue digest = claims->value(QStringLiteral("sha256"));
    const auto size = NVStudy::int_(claims->value(QStringLiteral("size")));
    if (!digest.isString() || !size)
        return std::nullopt;
    if (QString::fromLatin1(crypto::sha256(raw).toHex()) != digest.toString() || raw.size() != *size)
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(raw);
    const auto pack = doc.isObject() ? NVSetupPack::fromJson(doc.object()) : std::nullopt;
    if (!pack)
        return std::nullopt;
    const QJsonValue claimedCountry = claims->value(QStringLiteral("country"));
    if (claimedCountry.isString() && claimedCountry.toString() != country.toUpper())
        return std::nullopt;
    const QJsonValue claimedPlatform = claims->value(QStringLiteral("platform"));
    if (claimedPlatform.isString() && claimedPlatform.toString() != u"mac")
        return std::nullopt;
    if (pack->platform && *pack->platform != u"mac")
        return std::nullopt;
    return pack;
}

} // namespace nv::NVSetupPackServer
