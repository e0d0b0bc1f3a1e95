#include "core/install/NVRelease.h"

#include "core/crypto/Crypto.h"
#include "core/crypto/P256.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace nv::NVRelease {

namespace {

constexpr qsizetype kCoordinate = 32;

std::optional<QJsonObject> objectOf(const QByteArray& part)
{
    const auto bytes = crypto::fromBase64Url(part);
    if (!bytes)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(*bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

} // namespace

QMap<QString, QByteArray> keys(const QString& jwks)
{
    QMap<QString, QByteArray> out;
    const QJsonDocument doc = QJsonDocument::fromJson(jwks.toUtf8());
    for (const QJsonValue& entry : doc.object().value(QStringLiteral("keys")).toArray()) {
        const QJsonObject k = entry.toObject();
        if (k.value(QStringLiteral("kty")) != QStringLiteral("EC") || k.value(QStringLiteral("crv")) != QStringLiteral("P-256")
            || !k.value(QStringLiteral("kid")).isString() || k.contains(QStringLiteral("d")))
            continue;
        const auto x = crypto::fromBase64Url(k.value(QStringLiteral("x")).toString().toLatin1());
        const auto y = crypto::fromBase64Url(k.value(QStringLiteral("y")).toString().toLatin1());
        if (!x || !y || x->size() != kCoordinate || y->size() != kCoordinate)
            continue;
        out.insert(k.value(QStringLiteral("kid")).toString(), QByteArray(1, '\x04') + *x + *y);
    }
    return out;
}

std::optional<QJsonObject> verifyJWS(const QString& jws, const QString& typ, const QMap<QString, QByteArray>& keys,
                                     qsizetype maxLength)
{
    if (jws.size() > maxLength)
        return std::nullopt;
    const QList<QByteArray> parts = jws.toLatin1().split('.');
    if (parts.size() != 3)
        return std::nullopt;
    const auto header = objectOf(parts[0]);
    if (!header || header->value(QStringLiteral("alg")) != QStringLiteral("ES256") || header->value(QStringLiteral("typ")) != typ)
        return std::nullopt;
    const QJsonValue kid = header->value(QStringLiteral("kid"));
    if (!kid.isString() || !keys.contains(kid.toString()))
        return std::nullopt;
    const auto signature = crypto::fromBase64Url(parts[2]);
    if (!signature || !crypto::p256::verify(keys.value(kid.toString()), parts[0] + '.' + parts[1], *signature))
        return std::nullopt;
    return objectOf(parts[1]);
}

} // namespace nv::NVRelease
