// Signed documents from the maker: P-256 signing keys read from a JSON Web Key
// Set, and the check of a compact JWS (ES256) against them. Used for the
// release manifest, the engine's configuration and the setup packs.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>

#include <optional>

namespace nv::NVRelease {

// Key id → the 65-byte uncompressed public point. Entries of type "EC" on
// "P-256" with a "kid" and two 32-byte coordinates; any entry that also
// carries a private part is left out. Empty when the text holds none.
QMap<QString, QByteArray> keys(const QString& jwks);

// The payload object of a JWS of at most `maxLength` characters, with three
// parts, alg "ES256", the expected "typ", a "kid" among `keys` and a valid
// signature over the first two parts; nothing on any failure.
std::optional<QJsonObject> verifyJWS(const QString& jws, const QString& typ, const QMap<QString, QByteArray>& keys,
                                     qsizetype maxLength);

} // namespace nv::NVRelease
