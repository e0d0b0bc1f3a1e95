// Signed documents from the maker's server (the release feed, the engine's
// configuration, the app packs, the setup server's table and pack, whose
// signature is the first line here) and the key sets they are checked against:
// every malformed part must be refused, never crash or read out of bounds.
#include "FuzzInput.h"
#include "core/install/NVRelease.h"
#include "core/install/UpdateManifest.h"
#include "core/scene/QuobiSoundCatalog.h"
#include "core/setupdesks/NVSetupPackServer.h"
#include "core/setupdesks/NVSetupServer.h"

#include <QDateTime>

namespace {

// One real P-256 key, so documents that name it reach the signature check.
const nv::NVRelease::Keys& someKeys()
{
    static const nv::NVRelease::Keys keys = nv::NVRelease::keys(nv::fuzz::someKeysJWKS());
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = nv::fuzz::bytesOf(data, size);
    const QString text = QString::fromUtf8(bytes);
    const QJsonObject o = nv::fuzz::objectOf(bytes);
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'767'268'800, Qt::UTC);

    (void)nv::NVRelease::keys(text);
    (void)nv::NVRelease::checkJWS(text, QStringLiteral("nv-release"), someKeys(), 65536);
    (void)nv::NVRelease::verifyJWS(text, QStringLiteral("nv-pack"), someKeys(), 65536);
    (void)nv::NVRelease::verify(o, someKeys(), QStringLiteral("stable"), now, QStringLiteral("abc"),
                                QStringLiteral("1.2.3"), false);
    (void)nv::NVRelease::isInstallID(text);
    (void)nv::QuobiSoundCatalog::shortSeconds(bytes);
    const qsizetype end = bytes.indexOf('\n');
    const QByteArray body = end < 0 ? bytes : bytes.mid(end + 1);
    const std::optional<QString> jws = end < 0 ? std::nullopt : std::optional<QString>(QString::fromUtf8(bytes.left(end)));
    const nv::NVSetupAudience audience{QStringLiteral("IN"), {}, QStringLiteral("45+"), {}};
    (void)nv::NVSetupServer::verify(body, jws, someKeys(), audience);
    (void)nv::NVSetupPackServer::verify(body, jws, someKeys(), QStringLiteral("IN"));

    // Version strings from the feed against each other and a fixed one.
    const QList<QByteArray> parts = bytes.split('\n');
    const QString a = QString::fromUtf8(parts.value(0));
    const QString b = QString::fromUtf8(parts.value(1));
    (void)nv::UpdateManifest::isNewer(a, qint64(size), b, 7);
    (void)nv::UpdateManifest::isNewer(a, 0, QStringLiteral("1.10.0"), 0);
    (void)nv::NVRelease::bucket(a, b, text);
    return 0;
}
