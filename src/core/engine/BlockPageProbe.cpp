#include "core/engine/BlockPageProbe.h"

#include "core/base/EnginePaths.h"

const QString nv::Engine::kProbeHost = QStringLiteral("www.tiktok.com");
const QString nv::Engine::kProbeUrl = QStringLiteral("http://www.tiktok.com/__norvale_selftest");
const QByteArray nv::Engine::kBlockPageMark = QByteArrayLiteral("data-norvale-block-page");

namespace nv::Engine {

bool isBlockPage(const std::optional<EngineChannel::Reply>& reply)
{
    // The page may come with any status; the mark alone says it is the engine's.
    return reply && reply->body.contains(kBlockPageMark);
}

bool blockPageShows(int timeout)
{
    const EnginePaths paths = EnginePaths::current();
    return isBlockPage(EngineChannel::get(kProbeUrl, kProbeHost, paths.port, timeout, true));
}

} // namespace nv::Engine
