/*
 * Turns signed text into values the program can act on. keys() reads the public keys, checkJWS()
 * uses them to check a signed text and returns its payload, and verify() reads a release manifest
 * out of such a payload, claim by claim. No claim is looked at before the signature has passed,
 * and the first claim that fails decides the error. bucket() then places an install within a
 * partial rollout.
 */
#include "core/install/NVRelease.h"

#include "core/crypto/Crypto.h"
#include "core/crypto/P256.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTimeZone>

#include <cmath>

namespace nv::NVRelease {

namespace {

// Bytes in one P-256 coordinate; with the leading 0x04 byte a point is 1 + 32 + 32 = 65 bytes.
constexpr qsizetype kCoordinate = 32;

std::optional<QJsonObject> objectOf(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

} // namespace

QMap<QString, QByteArray> keys(const QString& jwks)
{
    QMap<QString, QByteArray> out;
    // Text that is not JSON gives an empty document, so the loop has nothing to visit and the map
    // stays empty.
    const QJsonDocument doc = QJsonDocument::fromJson(jwks.trimmed().toUtf8());
    for (const QJsonValue& entry : doc.object().value(QStringLiteral("keys")).toArray()) {
        const QJsonObject k = entry.toObject();
        if (k.value(QStringLiteral("kty")) != QStringLiteral("EC") || k.value(QStringLiteral("crv")) != QStringLiteral("P-256")
            || k.value(QStringLiteral("kid")).toString().isEmpty() || k.contains(QStringLiteral("d")))
            continue;
        const auto x = crypto::fromBase64Url(k.value(QStringLiteral("x")).toString().toLatin1());
        const auto y = crypto::fromBase64Url(k.value(QStringLiteral("y")).toString().toLatin1());
        if (!x || !y || x->size() != kCoordinate || y->size() != kCoordinate)
            continue;
        // An entry off the curve must not push out a good key of the same kid.
        const QByteArray point = QByteArray(1, '\x04') + *x + *y;
        if (!crypto::p256::isPublicPoint(point))
            continue;
        // A later valid entry with the same kid replaces an earlier one.
        out.insert(k.value(QStringLiteral("kid")).toString(), point);
    }
    return out;
}

std::optional<QJsonObject> verifyJWS(const QString& jws, const QString& typ, const QMap<QString, QByteArray>& keys,
                                     qsizetype maxLength)
{
    auto checked = checkJWS(jws, typ, keys, maxLength);
    if (!checked)
        return std::nullopt;
    return std::move(checked).value();
}

// Faults in the structure (length, parts, encoding, JSON) give badManifest; a wrong alg, typ or
// kid, or a failed signature, gives badSignature.
Result<QJsonObject, NVReleaseError> checkJWS(const QString& jws, const QString& typ, const Keys& keys,
                                             qsizetype maxLength)
{
    using E = NVReleaseError;
    // The length is tested first, so an oversized text is neither split nor decoded.
    if (jws.size() > maxLength)
        return err(E::badManifest);
    const QList<QByteArray> parts = jws.toLatin1().split('.');
    if (parts.size() != 3)
        return err(E::badManifest);
    const auto headerBytes = crypto::fromBase64Url(parts[0]);
    const auto payloadBytes = crypto::fromBase64Url(parts[1]);
    const auto signature = crypto::fromBase64Url(parts[2]);
    if (!headerBytes || !payloadBytes || !signature)
        return err(E::badManifest);
    const auto header = objectOf(*headerBytes);
    const auto payload = header ? objectOf(*payloadBytes) : std::nullopt;
    if (!header || !payload)
        return err(E::badManifest);
    const QJsonValue kid = header->value(QStringLiteral("kid"));
    // The algorithm is fixed here and not taken from the header; the header's kid merely selects
    // among the keys the caller passed in.
    if (header->value(QStringLiteral("alg")) != QStringLiteral("ES256") || !header->value(QStringLiteral("typ")).isString()
        || header->value(QStringLiteral("typ")).toString() != typ || !kid.isString() || !keys.contains(kid.toString()))
        return err(E::badSignature);
    // An ES256 signature is r and s at 32 bytes each, hence 64. It covers the two parts in their
    // encoded form, so the text as received is verified, not the decoded bytes.
    if (signature->size() != 64 || !crypto::p256::verify(keys.value(kid.toString()), parts[0] + '.' + parts[1], *signature))
        return err(E::badSignature);
    return *payload;
}

namespace {

// A JSON number (never a boolean or a text), when it is one.
std::optional<double> number(const QJsonValue& v)
{
    if (!v.isDouble() || !std::isfinite(v.toDouble()))
        return std::nullopt;
    return v.toDouble();
}

bool urlAllowed(const QJsonValue& v, bool allowLoopbackHTTP)
{
    if (!v.isString())
        return false;
    // Strict parsing refuses malformed addresses instead of repairing them. A name or password
    // before the host is refused too, since it can make an address look like another host's.
    const QUrl url(v.toString(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userName().isEmpty() || !url.password().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QStringLiteral("https"))
        return true;
    return allowLoopbackHTTP && scheme == QStringLiteral("http")
        && (url.host() == QStringLiteral("127.0.0.1") || url.host() == QStringLiteral("localhost"));
}

} // namespace

bool isInstallID(const QString& id)
{
    // \A and \z bind the whole text; a closing $ would also accept an identifier followed by a
    // line break.
    static const QRegularExpression pattern(QStringLiteral("\\A[A-Za-z0-9._-]{8,64}\\z"));
    return pattern.match(id).hasMatch();
}

Result<std::optional<UpdateManifest>, NVReleaseError> verify(const QJsonObject& document, const Keys& keys,
                                                             const QString& channel, const QDateTime& now,
                                                             const std::optional<QString>& installID,
                                                             const std::optional<QString>& highestSeen,
                                                             bool allowLoopbackHTTP)
{
    using E = NVReleaseError;
    const QJsonValue jws = document.value(QStringLiteral("jws"));
    if (!jws.isString())
        return err(E::badManifest);
    auto checked = checkJWS(jws.toString(), QStringLiteral("nv-release"), keys, 8192);
    if (!checked)
        return err(checked.error());
    const QJsonObject p = std::move(checked).value();

    // An absent or non-numeric "v" gives an empty optional, which is unequal to 1.0 and so fails
    // here as well.
    if (number(p.value(QStringLiteral("v"))) != 1.0)
        return err(E::badManifest);
    if (p.value(QStringLiteral("platform")) != QStringLiteral("mac"))
        return err(E::wrongPlatform);
    if (!p.value(QStringLiteral("channel")).isString() || p.value(QStringLiteral("channel")).toString() != channel)
        return err(E::wrongChannel);
    static const QRegularExpression versionPattern(QStringLiteral("\\A[0-9]+(\\.[0-9]+){0,3}\\z"));
    const QJsonValue version = p.value(QStringLiteral("version"));
    if (!version.isString() || !versionPattern.match(version.toString()).hasMatch())
        return err(E::badManifest);
    const auto iat = number(p.value(QStringLiteral("iat")));
    if (!iat || !urlAllowed(p.value(QStringLiteral("url")), allowLoopbackHTTP))
        return err(E::badManifest);
    static const QRegularExpression hexPattern(QStringLiteral("\\A[0-9a-f]{64}\\z"));
    const QJsonValue sha = p.value(QStringLiteral("sha256"));
    if (!sha.isString() || !hexPattern.match(sha.toString().toLower()).hasMatch())
        return err(E::badManifest);
    const auto treeSignature = crypto::fromBase64Url(p.value(QStringLiteral("tree_signature")).toString().toLatin1());
    if (!treeSignature || treeSignature->size() != 64)
        return err(E::badManifest);
    const auto size = number(p.value(QStringLiteral("size")));
    // The upper bound is 2^32 bytes, 4 GiB; checking it here keeps the later cast to qint64 in
    // range.
    if (!size || *size < 1 || *size > 4294967296.0)
        return err(E::badManifest);
    const auto rollout = number(p.value(QStringLiteral("rollout_percent")));
    if (!rollout || *rollout < 0 || *rollout > 100)
        return err(E::badManifest);
    const double nowSeconds = double(now.toMSecsSinceEpoch()) / 1000.0;
    // An issue time up to 300 seconds ahead is accepted, which allows for a clock that runs slow.
    if (*iat > nowSeconds + 300)
        return err(E::badManifest);
    // 34,560,000 seconds are 400 days; an older manifest is refused even though its signature
    // holds.
    if (nowSeconds - *iat > 34'560'000)
        return err(E::stale);
    // Refuses a release older than the highest version already seen, so an old but genuine
    // manifest cannot lead back to it. Both builds are passed as 0, which leaves the version texts
    // to decide.
    if (highestSeen && UpdateManifest::isNewer(*highestSeen, 0, version.toString(), 0))
        return err(E::notNewer);

    UpdateManifest m;
    m.version = version.toString();
    m.channel = channel;
    m.url = QUrl(p.value(QStringLiteral("url")).toString());
    m.sha256 = sha.toString().toLower();
    m.size = qint64(*size);
    m.treeSignature = *treeSignature;
    // The fraction is dropped: 12.9 becomes 12, and 0.5 becomes 0, which reaches no install.
    m.rolloutPercent = int(*rollout);
    m.notes = p.value(QStringLiteral("notes")).toString().left(2000);
    const QString minOS = p.value(QStringLiteral("min_os_version")).toString();
    m.minOS = minOS.isEmpty() ? QStringLiteral("13.0") : minOS;
    if (const auto released = number(p.value(QStringLiteral("released_at"))))
        m.releasedAt = QDateTime::fromMSecsSinceEpoch(qint64(*released * 1000), Qt::UTC);
    m.issuedAt = QDateTime::fromMSecsSinceEpoch(qint64(*iat * 1000), Qt::UTC);

    // A full rollout skips the bucket, so it also reaches an install that has no identifier or an
    // unusable one.
    if (m.rolloutPercent >= 100)
        return std::optional(m);
    // The comparison is strict: at 25 percent a bucket of 24.9 is in and one of exactly 25 is out.
    // Raising the percentage keeps everyone who was already in.
    if (m.rolloutPercent > 0 && installID && isInstallID(*installID)
        && m.rolloutPercent > bucket(*installID, channel, m.version))
        return std::optional(m);
    return std::optional<UpdateManifest>();
}

double bucket(const QString& installID, const QString& channel, const QString& version)
{
    // The version is part of the hashed text, so each release spreads the installs afresh.
    // Changing the layout or the order of the fields would move installs between buckets in the
    // middle of a rollout.
    const QByteArray text = QStringLiteral("release\nmac\n%1\n%2\n%3").arg(channel, version, installID).toUtf8();
    const QByteArray digest = crypto::sha256(text);
    // The first four digest bytes, highest first, form the number: 40 00 00 00 is 1,073,741,824, a
    // quarter of 2^32, so the bucket is 25. The quint8 casts keep bytes above 0x7f from turning
    // negative.
    const quint32 n = (quint32(quint8(digest[0])) << 24) | (quint32(quint8(digest[1])) << 16)
        | (quint32(quint8(digest[2])) << 8) | quint32(quint8(digest[3]));
    return double(n) / 4294967296.0 * 100.0;
}

} // namespace nv::NVRelease
