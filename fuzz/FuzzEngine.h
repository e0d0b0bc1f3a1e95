// The engine as the desk targets meet it: placed in a folder without a token,
// so any request that still goes out ends before a connection, and the fuzz
// bytes as the raw answer of a request.
#pragma once

#include "core/base/EnginePaths.h"
#include "core/engine/Engine.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QTemporaryDir>

#include <iterator>

namespace nv::fuzz {

inline void offlineEngine()
{
    static QTemporaryDir engine;
    static const bool placed = [] {
        nv::EnginePaths paths;
        paths.engineDir = engine.path();
        paths.port = 1;
        nv::EnginePaths::setCurrent(paths);
        return true;
    }();
    (void)placed;
}

// The bytes as the answer to a request: a body that starts as a JSON text
// does comes with 200; otherwise the first byte chooses one of the statuses
// the readers tell apart, and the rest is the body.
inline nv::Engine::RawReply rawReplyOf(const QByteArray& bytes)
{
    if (bytes.isEmpty() || QByteArrayView("{[ \t\r\n").contains(bytes.front()))
        return {200, bytes};
    static constexpr qint64 kStatuses[] = {0, 200, 204, 301, 400, 403, 404, 408, 409, 429, 500, 502, 503, 504};
    const qint64 status = kStatuses[uchar(bytes.front()) % std::size(kStatuses)];
    return {status, bytes.mid(1)};
}

} // namespace nv::fuzz
