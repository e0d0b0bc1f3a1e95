/*
 * Downloads a country's setup pack and passes it on only when a signed statement vouches for the
 * exact bytes received. The keys are read before the request, and the raw body goes to the check
 * together with its signature header. The check takes the signature first, then size and digest,
 * and parses the body only after that. Country and platform come last, and the first failure ends
 * it with nothing.
 */
#include "core/setupdesks/NVSetupPackServer.h"

#include "core/base/NVStudy.h"
#include "core/crypto/Crypto.h"
#include "core/install/BuildConfig.h"
#include "core/install/NVRelease.h"
#include "core/setupdesks/NVServerGet.h"

#include <QJsonDocument>
#include <QTimer>

namespace nv::NVSetupPackServer {

void fetch(const QString& country, QObject* context, Done done)
{
    fetch(country, BuildConfig::serverBaseURL(), BuildConfig::packKeysJWKS(), context, std::move(done));
}

void fetch(const QString& country, const QString& baseURL, const QString& keysJWKS, QObject* context, Done done)
{
    const auto keys = NVRelease::keys(keysJWKS);
    // No pack could be accepted without a key, so no request is made. The refusal still arrives
    // through the event loop, as a real answer would.
    if (keys.isEmpty()) {
        QTimer::singleShot(0, context, [done] { done(std::nullopt); });
        return;
    }
    const NVServerGet::Query query{{QStringLiteral("country"), country.toUpper()},
                                   {QStringLiteral("platform"), QStringLiteral("mac")}};
    NVServerGet::get(baseURL, QStringLiteral("setup/pack"), query, kTimeoutMs, context,
                     [keys, country, done](const std::optional<NVServerGet::Reply>& reply) {
                         done(reply ? verify(reply->body, reply->header("X-NV-Pack-JWS"), keys, country) : std::nullopt);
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
    // The hash covers the body as received, because parsing and writing the JSON again could
    // change its bytes. toHex() gives lower-case digits, so a digest claimed in capitals does not
    // match.
    if (QString::fromLatin1(crypto::sha256(raw).toHex()) != digest.toString() || raw.size() != *size)
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(raw);
    const auto pack = doc.isObject() ? NVSetupPack::fromJson(doc.object()) : std::nullopt;
    if (!pack)
        return std::nullopt;
    const QJsonValue claimedCountry = claims->value(QStringLiteral("country"));
    // `country` arrives here as the caller spelled it, so it is raised again before comparing: a
    // claim of "DE" fits a request for "de".
    if (claimedCountry.isString() && claimedCountry.toString() != country.toUpper())
        return std::nullopt;
    const QJsonValue claimedPlatform = claims->value(QStringLiteral("platform"));
    if (claimedPlatform.isString() && claimedPlatform.toString() != u"mac")
        return std::nullopt;
    // The pack can name a platform of its own, apart from the signed claim, and that one has to
    // fit as well.
    if (pack->platform && *pack->platform != u"mac")
        return std::nullopt;
    return pack;
}

} // namespace nv::NVSetupPackServer
