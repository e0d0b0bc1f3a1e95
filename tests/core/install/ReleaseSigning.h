// A release key made in the test, its key set, and documents signed with it.
#pragma once

#include "core/crypto/Crypto.h"
#include "core/crypto/P256.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace nv::test {

// Base64url is plain ASCII, so reading it as Latin-1 loses nothing.
inline QString b64u(const QByteArray& bytes)
{
    return QString::fromLatin1(crypto::base64Url(bytes));
}

// Expects the 65-byte uncompressed point: byte 0 is the prefix, bytes 1 to 32 are x and 33 to 64
// are y. Nothing is checked, so tests can also pass a point that is off the curve.
inline QJsonObject jwk(const QByteArray& point, const QString& kid)
{
    return {{"kty", "EC"}, {"crv", "P-256"}, {"kid", kid}, {"x", b64u(point.mid(1, 32))}, {"y", b64u(point.mid(33, 32))}};
}

inline QString keySet(const QJsonArray& keys)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"keys", keys}}).toJson());
}

// The signature covers the two encoded parts joined by a dot, not the JSON, so that exact text has
// to go into the result unchanged.
inline QString jws(const QJsonObject& header, const QJsonObject& payload, const QByteArray& key)
{
    const QByteArray input = crypto::base64Url(QJsonDocument(header).toJson(QJsonDocument::Compact)) + '.'
        + crypto::base64Url(QJsonDocument(payload).toJson(QJsonDocument::Compact));
    // The result of sign is used unchecked: the key must be a valid private key.
    return QString::fromLatin1(input + '.' + crypto::base64Url(*crypto::p256::sign(key, input)));
}

// Each object makes its own key but keeps the same kid, so two of them disagree only in the
// signature.
struct ReleaseKey {
    QByteArray key = crypto::p256::newPrivateKey();
    QString kid = QStringLiteral("rel-1");
    QString jwks() const { return keySet({jwk(*crypto::p256::publicKey(key), kid)}); }
    // The feed reply {"jws": …} for a release payload.
    QJsonObject feed(const QJsonObject& payload) const
    {
        return {{"jws", jws({{"alg", "ES256"}, {"typ", "nv-release"}, {"kid", kid}}, payload, key)}};
    }
};

// A release payload that passes every check at `now` (seconds since 1970).
inline QJsonObject releasePayload(const QString& version, qint64 now)
{
    // Tests change single claims of this. The tree signature has the length of a real one, 64
    // bytes, but signs nothing.
    return {{"v", 1},
            {"platform", "mac"},
            {"channel", "real"},
            {"version", version},
            {"iat", double(now)},
            {"url", QString("https://dl.example.org/norvale-" + version + ".tar.gz")},
            {"sha256", QString(64, u'a')},
            {"size", 1000},
            {"tree_signature", b64u(QByteArray(64, '\x01'))},
            {"rollout_percent", 100}};
}

} // namespace nv::test
