// A protection state over the current engine paths that reads them only when
// told (no timer), with a ping that always answers ok.
#pragma once

#include "core/protection/GuardState.h"

#include <functional>
#include <memory>

namespace nv::test {

// `onPing` runs at every ping, for tests that count the state's reads.
inline std::unique_ptr<GuardState> quietGuard(std::function<void()> onPing = {})
{
    GuardState::Backend b;
    b.ping = [onPing] {
        if (onPing)
            onPing();
        return EngineResult{true, {}, ControlReply{200, QJsonObject{{QStringLiteral("ok"), true}}}};
    };
    b.fetchCustomDomains = [] { return std::optional<QList<Engine::CustomDomain>>(); };
    GuardState::Options o;
    o.intervalMs = 0;
    return std::make_unique<GuardState>(b, GuardState::Neighbours{}, o);
}

} // namespace nv::test
