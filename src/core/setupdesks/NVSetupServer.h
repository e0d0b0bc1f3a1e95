// The direct road to the setup facts, for engines older than version 41:
// the maker's server answers "location", "regions" and "setup". A setup
// table counts only when its signature header ("X-NV-Setup-JWS", ES256, typ
// "nv-setup", a server key) names the body's exact size, SHA-256 digest and
// version, and any layers it claims fit the asked audience. Every refusal is
// silent: the caller gets nothing.
#pragma once

#include "core/setup/NVSetupAudience.h"
#include "core/setup/NVSetupLocation.h"
#include "core/setup/NVSetupRegions.h"
#include "core/setup/NVSetupTable.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace nv::NVSetupServer {

inline constexpr int kTimeoutMs = 8000;
inline constexpr qsizetype kMaxSignature = 8192;

// Which server and which key set; `live()` is the build's.
struct Server {
    QString baseURL;
    QString keysJWKS;
    static Server live();
};

template <typename T>
using Done = std::function<void(const std::optional<T>&)>;

// `done` runs on the GUI thread, unless `context` is gone by then.
void location(const Server& server, QObject* context, Done<NVSetupLocation> done);
void regions(const Server& server, const QString& country, QObject* context, Done<NVSetupRegions> done);
void resolvedTable(const Server& server, const NVSetupAudience& audience, QObject* context, Done<NVSetupTable> done);

std::optional<NVSetupTable> verify(const QByteArray& raw, const std::optional<QString>& jws,
                                   const QMap<QString, QByteArray>& keys, const NVSetupAudience& audience);

} // namespace nv::NVSetupServer
