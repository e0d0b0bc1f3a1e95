// Signed documents from the maker: P-256 signing keys read from a JSON Web Key
// Set, and the check of a compact JWS (ES256) against them. Used for the
// release manifest, the engine's configuration and the setup packs.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>

#include "core/base/Result.h"
#include "core/install/UpdateManifest.h"

#include <optional>

namespace nv {

enum class NVReleaseError { badManifest, badSignature, wrongPlatform, wrongChannel, stale, notNewer };

namespace NVRelease {

using Keys = QMap<QString, QByteArray>;

// Key id → the 65-byte uncompressed public point. Entries of type "EC" on
// "P-256" with a "kid" and two 32-byte coordinates; any entry that also
// carries a private part is left out. Empty when the text holds none.
QMap<QString, QByteArray> keys(const QString& jwks);

// The payload object of a JWS of at most `maxLength` characters, with three
// parts, alg "ES256", the expected "typ", a "kid" among `keys` and a valid
// signature over the first two parts; nothing on any failure.
std::optional<QJsonObject> verifyJWS(const QString& jws, const QString& typ, const QMap<QString, QByteArray>& keys,
                                     qsizetype maxLength);
// The same check, telling a malformed document from a bad signature.
Result<QJsonObject, NVReleaseError> checkJWS(const QString& jws, const QString& typ, const Keys& keys,
                                             qsizetype maxLength);

// A release feed reply checked claim by claim. Nothing (and no error) when the
// release is genuine but this install is not in its rollout yet.
Result<std::optional<UpdateManifest>, NVReleaseError> verify(const QJsonObject& document, const Keys& keys,
                                                             const QString& channel, const QDateTime& now,
                                                             const std::optional<QString>& installID,
                                                             const std::optional<QString>& highestSeen,
                                                             bool allowLoopbackHTTP);

// Where this install falls in a staged rollout: stable per install, channel and version, in [0, 100).
double bucket(const QString& installID, const QString& channel, const QString& version);

// An install identifier the server accepts.
bool isInstallID(const QString& id);

} // namespace NVRelease
} // namespace nv
