/*
 * Checks how a signed release description is accepted or refused, from the key set up to the
 * finished manifest. A key set becomes a map from key id to public point, that map checks a
 * compact signed text, and the claims inside are then read against a fixed clock, a channel, an
 * install id and the highest version seen. The keys are made fresh in each test, so no signature
 * is stored here. The last test covers version order and the minimum system, which need no
 * signature.
 */
#include "core/crypto/Crypto.h"
#include "core/crypto/P256.h"
#include "core/install/NVRelease.h"
#include "core/install/ReleaseSigning.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace nv;

using namespace nv::test;

// Every entry but the first has one defect, and each carries its own kid, so the list of kids that
// come back shows exactly which entry got through.
TEST(NVReleaseTest, KeySetsGiveOnlyPublicP256Keys)
{
    const QByteArray key = crypto::p256::newPrivateKey();
    const QByteArray point = *crypto::p256::publicKey(key);
    QJsonObject withPrivate = jwk(point, "b");
    // An entry that also carries the private part is dropped whole, not stripped down to its
    // public half.
    withPrivate["d"] = "secret";
    QJsonObject otherCurve = jwk(point, "c");
    otherCurve["crv"] = "P-384";
    QJsonObject shortX = jwk(point, "d");
    // x is cut to 31 bytes where a P-256 coordinate has 32.
    shortX["x"] = b64u(point.mid(1, 31));
    QJsonObject noKid = jwk(point, "e");
    noKid.remove("kid");

    // The bare 7 is an entry that is no object at all; it is skipped without spoiling the rest of
    // the set.
    const auto keys = NVRelease::keys(keySet({jwk(point, "a"), withPrivate, otherCurve, shortX, noKid, 7}));
    EXPECT_EQ(keys.keys(), QStringList{"a"});
    EXPECT_EQ(keys.value("a"), point);
    EXPECT_TRUE(NVRelease::keys("not json").isEmpty());
}

// A later entry of the same kid replaces an earlier one only when it is a
// point on the curve: a bad entry neither pushes out the good key nor stands alone.
TEST(NVReleaseTest, AnEntryOffTheCurveIsSkipped)
{
    const QByteArray key = crypto::p256::newPrivateKey();
    const QByteArray point = *crypto::p256::publicKey(key);
    QByteArray off = point;
    // The point is 65 bytes: a prefix, 32 bytes of x and 32 of y. Index 64 is the last byte of y,
    // so x stays and y moves by one, which takes the point off the curve. The assert below
    // confirms it before the test relies on it.
    off[64] = char(off.at(64) ^ 0x01);
    ASSERT_FALSE(crypto::p256::isPublicPoint(off));
    const QByteArray later = *crypto::p256::publicKey(crypto::p256::newPrivateKey());

    // The bad entry comes last on purpose: a plain overwrite by kid would lose the good key here.
    const auto kept = NVRelease::keys(keySet({jwk(point, "k1"), jwk(off, "k1")}));
    EXPECT_EQ(kept.value("k1"), point);
    const QJsonObject header{{"alg", "ES256"}, {"typ", "nv-test"}, {"kid", "k1"}};
    EXPECT_TRUE(NVRelease::verifyJWS(jws(header, QJsonObject{{"a", 1}}, key), "nv-test", kept, 4096));

    // Alone, the bad entry leaves an empty map; two good entries of one kid leave the later one.
    EXPECT_TRUE(NVRelease::keys(keySet({jwk(off, "k1")})).isEmpty());
    EXPECT_EQ(NVRelease::keys(keySet({jwk(point, "k1"), jwk(later, "k1")})).value("k1"), later);
}

// A text that verifies is the starting point; each refused row then changes one thing about it, so
// a row that fails points at a single check.
TEST(NVReleaseTest, OnlyAWellFormedSignatureByAKnownKeyGivesThePayload)
{
    const QByteArray key = crypto::p256::newPrivateKey();
    const auto keys = NVRelease::keys(keySet({jwk(*crypto::p256::publicKey(key), "k1")}));
    const QJsonObject header{{"alg", "ES256"}, {"typ", "nv-test"}, {"kid", "k1"}};
    const QJsonObject payload{{"a", 1}};
    const QString good = jws(header, payload, key);
    EXPECT_EQ(NVRelease::verifyJWS(good, "nv-test", keys, 4096), payload);

    QJsonObject noneAlg = header;
    noneAlg["alg"] = "none";
    QJsonObject unknownKid = header;
    unknownKid["kid"] = "k2";
    QString tampered = good;
    // Changes the second character of the payload part. Choosing B when it is already A makes sure
    // the text really differs. The signature covers the encoded text, so one character is enough
    // to break it.
    tampered[good.indexOf(u'.') + 2] = tampered[good.indexOf(u'.') + 2] == u'A' ? u'B' : u'A';
    const struct {
        const char* what;
        QString text;
        QString typ;
        // The longest text accepted, in characters. The "too long" row sets it one below the
        // length of the good text.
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

namespace {

// A fixed clock, so the limits on iat can be tested to the second whenever the test runs.
constexpr qint64 kNow = 1'767'225'600;
const QDateTime kNowDate = QDateTime::fromSecsSinceEpoch(kNow, Qt::UTC);

} // namespace

// Each row signs a payload that differs from the good one in one claim, so the expected error
// belongs to that claim and not to the signature.
TEST(NVReleaseTest, ReleaseClaimsAreCheckedInOrder)
{
    const ReleaseKey signer;
    const auto keys = NVRelease::keys(signer.jwks());
    using E = NVReleaseError;
    // Gives the good payload with one claim replaced. An undefined value removes the claim, so a
    // missing claim fits into the same table as a wrong one.
    const auto with = [](const char* claim, const QJsonValue& value) {
        QJsonObject p = releasePayload("1.4.2", kNow);
        if (value.isUndefined())
            p.remove(QString::fromLatin1(claim));
        else
            p[QString::fromLatin1(claim)] = value;
        return p;
    };
    const struct {
        const char* what;
        QJsonObject payload;
        // Without an error the row must be accepted. Several limits are tested from both sides: a
        // size of 4294967296 (2^32) passes and one more fails; an iat 300 s ahead passes and 301 s
        // fails.
        std::optional<E> error;
    } cases[] = {
        {"good", releasePayload("1.4.2", kNow), std::nullopt},
        {"v true", with("v", true), E::badManifest},
        {"v text", with("v", "1"), E::badManifest},
        {"v 1.0", with("v", 1.0), std::nullopt},
        {"no platform", with("platform", QJsonValue::Undefined), E::wrongPlatform},
        {"other channel", with("channel", "test"), E::wrongChannel},
        {"four numbers", with("version", "1.2.3.4"), std::nullopt},
        {"five numbers", with("version", "1.2.3.4.5"), E::badManifest},
        {"letter first", with("version", "v1.2"), E::badManifest},
        {"user in url", with("url", "https://me@dl.example.org/a.tar.gz"), E::badManifest},
        {"loopback http", with("url", "http://127.0.0.1/a.tar.gz"), E::badManifest},
        {"short digest", with("sha256", QString(63, u'a')), E::badManifest},
        {"upper digest", with("sha256", QString(64, u'A')), std::nullopt},
        {"size 0", with("size", 0), E::badManifest},
        {"size too big", with("size", 4294967297.0), E::badManifest},
        {"size at limit", with("size", 4294967296.0), std::nullopt},
        {"size as text", with("size", "1000"), E::badManifest},
        {"rollout 101", with("rollout_percent", 101), E::badManifest},
        {"iat 300 s ahead", with("iat", double(kNow + 300)), std::nullopt},
        {"iat 301 s ahead", with("iat", double(kNow + 301)), E::badManifest},
        {"iat too old", with("iat", double(kNow - 34'560'001)), E::stale},
    };
    for (const auto& c : cases) {
        // A success can still hold no manifest, as when the rollout leaves an install out, so a
        // good row needs both the result and the value inside it.
        const auto r = NVRelease::verify(signer.feed(c.payload), keys, "real", kNowDate, std::nullopt, std::nullopt, false);
        if (c.error)
            EXPECT_EQ(r, (Result<std::optional<UpdateManifest>, E>(err(*c.error)))) << c.what;
        else
            EXPECT_TRUE(r && r.value()) << c.what;
    }

    // An upper-case digest is accepted but stored in lower case, so later comparisons with a
    // lower-case hex digest work.
    const auto upper = NVRelease::verify(signer.feed(with("sha256", QString(64, u'A'))), keys, "real", kNowDate,
                                         std::nullopt, std::nullopt, false);
    EXPECT_EQ(upper.value()->sha256, QString(64, u'a'));
    // The same loopback address that the table refuses passes once the last argument is true.
    const auto loopback = NVRelease::verify(signer.feed(with("url", "http://127.0.0.1/a.tar.gz")), keys, "real",
                                            kNowDate, std::nullopt, std::nullopt, true);
    EXPECT_TRUE(loopback && loopback.value());
    // A jws that is no text is a malformed manifest, not a bad signature.
    EXPECT_EQ(NVRelease::verify({{"jws", 3}}, keys, "real", kNowDate, {}, {}, false).error(), E::badManifest);
    // The stranger uses the same kid as the signer. A key is therefore found for it, and it is the
    // signature itself that fails.
    const ReleaseKey stranger;
    EXPECT_EQ(NVRelease::verify(stranger.feed(releasePayload("1.4.2", kNow)), keys, "real", kNowDate, {}, {}, false).error(),
              E::badSignature);
}

// Two errors are kept apart: text that cannot be taken apart is badManifest, while text of the
// right form that does not verify is badSignature. A wrong typ counts as the second kind.
TEST(NVReleaseTest, AMalformedCompactTextIsNotASignatureProblem)
{
    const ReleaseKey signer;
    const auto keys = NVRelease::keys(signer.jwks());
    const QString good = signer.feed(releasePayload("1.0", kNow)).value("jws").toString();
    EXPECT_EQ(NVRelease::checkJWS(good + "=", "nv-release", keys, 8192).error(), NVReleaseError::badManifest);
    EXPECT_EQ(NVRelease::checkJWS(good + ".x", "nv-release", keys, 8192).error(), NVReleaseError::badManifest);
    EXPECT_EQ(NVRelease::checkJWS(good, "nv-pack", keys, 8192).error(), NVReleaseError::badSignature);
    // A DER signature is refused: only raw r‖s counts.
    const QString der = good.section(u'.', 0, 1) + u'.' + b64u(QByteArray(72, '\x30'));
    // The signature part decodes to 72 bytes, while r‖s for P-256 is 64 (32 + 32).
    EXPECT_EQ(NVRelease::checkJWS(der, "nv-release", keys, 8192).error(), NVReleaseError::badSignature);
}

// One payload is changed step by step, so the order matters: each rollout check uses the
// percentage set just above it.
TEST(NVReleaseTest, ManifestFieldsAndRollout)
{
    const ReleaseKey signer;
    const auto keys = NVRelease::keys(signer.jwks());
    QJsonObject p = releasePayload("1.4.2", kNow);
    p["notes"] = QString(2500, u'n');
    p["min_os_version"] = "";
    p["rollout_percent"] = 99.9;
    p["released_at"] = double(kNow - 60);
    // Without a highest version nothing is compared, so only the calls that pass one can end in
    // notNewer.
    const auto verify = [&](const QJsonObject& payload, const std::optional<QString>& id,
                            const std::optional<QString>& highest = std::nullopt) {
        return NVRelease::verify(signer.feed(payload), keys, "real", kNowDate, id, highest, false);
    };
    // The rollout is 99 here and this id's bucket is about 87.6, so the manifest is given.
    const auto m = verify(p, QString("ABCDEFGH12")).value();
    ASSERT_TRUE(m);
    // Odd values are brought into range instead of refused: 2500 characters of notes are cut to
    // 2000, an empty minimum system becomes 13.0, and 99.9 percent loses its fraction.
    EXPECT_EQ(m->notes.size(), 2000);
    EXPECT_EQ(m->minOS, "13.0");
    EXPECT_EQ(m->rolloutPercent, 99);
    EXPECT_EQ(m->releasedAt, QDateTime::fromSecsSinceEpoch(kNow - 60, Qt::UTC));
    EXPECT_EQ(m->issuedAt, kNowDate);

    // The bucket is a fixed number for an id, channel and version. An install gets the release
    // when its bucket lies below the percentage.
    EXPECT_NEAR(NVRelease::bucket("ABCDEFGH12", "real", "1.4.2"), 87.608, 0.001);
    EXPECT_NEAR(NVRelease::bucket("install-0001", "real", "1.4.2"), 17.471, 0.001);
    p["rollout_percent"] = 87;
    // 87.608 is not below 87, so this install waits; 17.471 is. Waiting is a success with an empty
    // value, not an error.
    EXPECT_FALSE(verify(p, QString("ABCDEFGH12")).value());
    EXPECT_TRUE(verify(p, QString("install-0001")).value());
    p["rollout_percent"] = 50;
    EXPECT_FALSE(verify(p, QString("ABCDEFG")).value());
    p["rollout_percent"] = 0;
    EXPECT_FALSE(verify(p, QString("install-0001")).value());
    // At 100 percent an install without an id gets the release too.
    EXPECT_TRUE(verify(releasePayload("1.4.2", kNow), std::nullopt).value());

    // A version below the highest seen is refused, but the same version again is accepted.
    EXPECT_EQ(verify(releasePayload("1.4.9", kNow), std::nullopt, QString("1.5")).error(), NVReleaseError::notNewer);
    EXPECT_TRUE(verify(releasePayload("1.5", kNow), std::nullopt, QString("1.5")));
}

TEST(NVReleaseTest, VersionOrderAndMinimumSystem)
{
    const struct {
        const char* a;
        qint64 aBuild;
        const char* b;
        qint64 bBuild;
        bool newer;
    } cases[] = {
        {"1.10", 0, "1.9", 0, true},
        {"2", 0, "2.0.0", 0, false},
        {"2.0.0", 0, "2", 0, false},
        {"1.2", 5, "1.2.0", 4, true},
        {"1.02", 0, "1.1", 0, true},
        {"1.a", 0, "1.0", 0, false},
        // Longer than any machine number: still ordered by value.
        {"1.100000000000000000000000000001", 0, "1.99999999999999999999999999999", 0, true},
        {"1.0000000000000000000000000000009", 0, "1.10", 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UpdateManifest::isNewer(c.a, c.aBuild, c.b, c.bBuild), c.newer) << c.a << " vs " << c.b;

    // A manifest with nothing set already runs on 13.0.0.
    UpdateManifest m;
    EXPECT_TRUE(m.runs({13, 0, 0}));
    m.minOS = "14";
    EXPECT_FALSE(m.runs({13, 6, 1}));
    // A part that is no number does not shut out the system: 13.0.1 still passes.
    m.minOS = "13.x.1";
    EXPECT_TRUE(m.runs({13, 0, 1}));
}
