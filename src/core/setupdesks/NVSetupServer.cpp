/*
 * Fetches the location, a country's regions and an audience's preset table straight from the
 * server. Location and regions are parsed as they come, while a table must first pass a signature
 * check over its raw bytes. All three hand their result to a callback, with nothing standing for
 * any kind of failure. The check moves from signature to size and digest, then to the parsed
 * table's version and its layers, so that the JSON is read only once its bytes are confirmed.
 */
#include "core/setupdesks/NVSetupServer.h"

#include "core/base/JSONRead.h"
#include "core/crypto/Crypto.h"
#include "core/install/BuildConfig.h"
#include "core/install/NVRelease.h"
#include "core/setupdesks/NVServerGet.h"

#include <QJsonDocument>
#include <QTimer>

#include <cmath>
#include <limits>

namespace nv::NVSetupServer {

namespace {

// A body that is not a JSON object becomes an empty object, which leaves it to the fromJson
// functions to decide what missing fields mean.
QJsonObject object(const std::optional<NVServerGet::Reply>& reply)
{
    const QJsonDocument doc = reply ? QJsonDocument::fromJson(reply->body) : QJsonDocument();
    return doc.isObject() ? doc.object() : QJsonObject();
}

// A number that fits a signed 64-bit integer, truncated toward zero.
std::optional<qint64> whole(const QJsonValue& v)
{
    const auto d = JSONRead::double_(v);
    // Converting a double outside the range of qint64 is undefined, so the bounds stay a little
    // inside its limit of about 9.22e18. Infinities and NaN are refused too; 3.9 gives 3 and -3.9
    // gives -3.
    if (!d || !std::isfinite(*d) || *d < -9.2e18 || *d > 9.2e18)
        return std::nullopt;
    return qint64(std::trunc(*d));
}

} // namespace

Server Server::live()
{
    return {BuildConfig::serverBaseURL(), BuildConfig::serverKeysJWKS()};
}

void location(const Server& server, QObject* context, Done<NVSetupLocation> done)
{
    NVServerGet::get(server.baseURL, QStringLiteral("location"), {}, kTimeoutMs, context,
                     [done](const std::optional<NVServerGet::Reply>& reply) {
                         done(reply ? NVSetupLocation::fromJson(object(reply)) : std::nullopt);
                     });
}

void regions(const Server& server, const QString& country, QObject* context, Done<NVSetupRegions> done)
{
    NVServerGet::get(server.baseURL, QStringLiteral("regions"), {{QStringLiteral("country"), country}}, kTimeoutMs,
                     context, [done, country](const std::optional<NVServerGet::Reply>& reply) {
                         // The parser also gets the country that was asked for. It is captured by
                         // value, because this callback runs after regions() has returned.
                         done(reply ? NVSetupRegions::fromJson(object(reply), country) : std::nullopt);
                     });
}

void resolvedTable(const Server& server, const NVSetupAudience& audience, QObject* context, Done<NVSetupTable> done)
{
    const auto keys = NVRelease::keys(server.keysJWKS);
    // Without keys no table could be accepted, and an empty audience leaves nothing to resolve, so
    // neither case sends a request.
    if (keys.isEmpty() || audience.empty()) {
        QTimer::singleShot(0, context, [done] { done(std::nullopt); });
        return;
    }
    NVServerGet::get(server.baseURL, QStringLiteral("setup"), audience.params(), kTimeoutMs, context,
                     [done, keys, audience](const std::optional<NVServerGet::Reply>& reply) {
                         done(reply ? verify(reply->body, reply->header("X-NV-Setup-JWS"), keys, audience)
                                    : std::nullopt);
                     });
}

std::optional<NVSetupTable> verify(const QByteArray& raw, const std::optional<QString>& jws,
                                   const QMap<QString, QByteArray>& keys, const NVSetupAudience& audience)
{
    if (raw.isEmpty() || raw.size() > NVServerGet::kMaxBody || !jws || keys.isEmpty())
        return std::nullopt;
    const auto claims = NVRelease::verifyJWS(*jws, QStringLiteral("nv-setup"), keys, kMaxSignature);
    if (!claims)
        return std::nullopt;
    const auto version = whole(claims->value(QStringLiteral("version")));
    const QJsonValue digest = claims->value(QStringLiteral("sha256"));
    const auto size = whole(claims->value(QStringLiteral("size")));
    // The version is tested after truncation, so a claim of 0.5 becomes 0 and is refused like a
    // missing one.
    if (!version || *version <= 0 || !digest.isString() || !size)
        return std::nullopt;
    if (QString::fromLatin1(crypto::sha256(raw).toHex()) != digest.toString() || *size != raw.size())
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(raw);
    const auto table = doc.isObject() ? NVSetupTable::fromJson(doc.object()) : std::nullopt;
    // The signed version must be the table's own: a claim of 12 over a table of version 11 gives
    // nothing.
    if (!table || table->version != *version)
        return std::nullopt;
    // Layers are tested only when the signature names them. The claim must then be a list of texts
    // that the audience allows.
    if (claims->contains(QStringLiteral("layers"))) {
        const auto signedLayers = JSONRead::strings(claims->value(QStringLiteral("layers")));
        if (!signedLayers || !audience.layersOK(*signedLayers))
            return std::nullopt;
        const QJsonValue bodyLayers = doc.object().value(QStringLiteral("layers"));
        // The body may leave its layers out. If it has them, they must be the same list as the
        // signed one, in the same order.
        if (!bodyLayers.isUndefined() && JSONRead::strings(bodyLayers) != signedLayers)
            return std::nullopt;
    }
    return table;
}

} // namespace nv::NVSetupServer
