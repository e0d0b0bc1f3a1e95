// Downloads the setup pack of a country from the maker's server and accepts it
// only with a valid signature (header "X-NV-Pack-JWS", ES256, typ "nv-pack")
// whose claims name the exact size and SHA-256 digest of the body. Every
// refusal is silent: the first run then goes on without a pack.
#pragma once

#include "core/setup/NVSetupPack.h"
#include "core/setupdesks/NVServerGet.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace nv::NVSetupPackServer {

inline constexpr qint64 kMaxBody = NVServerGet::kMaxBody;
inline constexpr qsizetype kMaxSignature = 8192;
inline constexpr int kTimeoutMs = 8000;

using Done = std::function<void(const std::optional<NVSetupPack>&)>;

// Asks the build's server with the build's pack key. `done` runs on the GUI
// thread, unless `context` is gone by then.
void fetch(const QString& country, QObject* context, Done done);
// The same against another server and key set (tests).
void fetch(const QString& country, const QString& baseURL, const QString& keysJWKS, QObject* context, Done done);

std::optional<NVSetupPack> verify(const QByteArray& raw, const std::optional<QString>& jws,
                                  const QMap<QString, QByteArray>& keys, const QString& country);

} // namespace nv::NVSetupPackServer
