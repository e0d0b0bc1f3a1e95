#include "core/crypto/Crypto.h"
#include "core/crypto/P256.h"
#include "core/install/NVRelease.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace nv;

namespace {

QString b64u(const QByteArray& bytes)
{
    return QString::fromLatin1(crypto::base64Url(bytes));
}

QJsonObject jwk(const QByteArray& point, const QString& kid)
{
    return {{"kty", "EC"}, {"crv", "P-256"}, {"kid", kid}, {"x", b64u(point.mid(1, 32))}, {"y", b64u(point.mid(33, 32))}};
}

QString set(const QJsonArray& keys)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"keys", keys}}).toJson());
}

QString jws(const QJsonObject& header, const QJsonObject& payload, const QByteArray& key)
{
    const QByteArray input = crypto::base64Url(QJsonDocument(header).toJson(QJsonDocument::Compact)) + '.'
        + crypto::base64Url(QJsonDocument(payload).toJson(QJsonDocument::Compact));
    return QString::fromLatin1(input + '.' + crypto::base64Url(*crypto::p256::sign(key, input)));
}

} // namespace

TEST(NVReleaseTest, KeySetsGiveOnlyPublicP256Keys)
{
    const QByteArray key = crypto::p256::newPrivateKey();
    const QByteArray point = *crypto::p256::publicKey(key);
    QJsonObject withPrivate = jwk(point, "b");
    withPrivate["d"] = "secret";
    QJsonObject otherCurve = jwk(point, "c");
    otherCurve["crv"] = "P-384";
    QJsonObject shortX = jwk(point, "d");
    shortX["x"] = b64u(point.mid(1, 31));
    QJsonObject noKid = jwk(point, "e");
    noKid.remove("kid");

    const auto keys = NVRelease::keys(set({jwk(point, "a"), withPrivate, otherCurve, shortX, noKid, 7}));
    EXPECT_EQ(keys.keys(), QStringList{"a"});
    EXPECT_EQ(keys.value("a"), point);
    EXPECT_TRUE(NVRelease::keys("not json").isEmpty());
}

TEST(NVReleaseTest, OnlyAWellFormedSignatureByAKnownKeyGivesThePayload)
{
    const QByteArray key = crypto::p256::newPrivateKey();
    const auto keys = NVRelease::keys(set({jwk(*crypto::p256::publicKey(key), "k1")}));
    const QJsonObject header{{"alg", "ES256"}, {"typ", "nv-test"}, {"kid", "k1"}};
    const QJsonObject payload{{"a", 1}};
    const QString good = jws(header, payload, key);
    EXPECT_EQ(NVRelease::verifyJWS(good, "nv-test", keys, 4096), payload);

    QJsonObject noneAlg = header;
    noneAlg["alg"] = "none";
    QJsonObject unknownKid = header;
    unknownKid["kid"] = "k2";
    QString tampered = good;
    tampered[good.indexOf(u'.') + 2] = tampered[good.indexOf(u'.') + 2] == u'A' ? u'B' : u'A';
    const struct {
        const char* what;
        QString text;
        QString typ;
        qsizetype max;
    } refused[] = {
        {"other typ", good, "nv-pack", 4096},
        {"too long", good, "nv-test", good.size() - 1},
        {"alg none", jws(noneAlg, payload, key), "nv-test", 4096},
        {"unknown kid", jws(unknownKid, payload, key), "nv-test", 4096},
        {"other signer", jws(header, payload, crypto::p256::newPrivateKey()), "nv-test", 4096},
        {"changed payload", tampered, "nv-test", 4096},
        {"two parts", good.section(u'.', 0, 1), "nv-test", 4096},
        {"four parts", good + ".x", "nv-test", 4096},
    };
    for (const auto& c : refused)
        EXPECT_FALSE(NVRelease::verifyJWS(c.text, c.typ, keys, c.max)) << c.what;
}
