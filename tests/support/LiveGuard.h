// The protection state over the test's engine stand-in, without its own
// timer, refreshed once before the test gets it. Header only.
#pragma once

#include "core/protection/GuardState.h"
#include "Patience.h"

#include <QTest>

#include <memory>

namespace nv::test {

// One whole refresh; false when it did not end within ten seconds.
inline bool refreshOnce(GuardState& state)
{
    bool done = false;
    QObject context;
    QObject::connect(&state, &GuardState::refreshed, &context, [&done] { done = true; });
    state.refresh();
    return nv::test::waitUntil([&] { return done; }, 10000);
}

inline std::unique_ptr<GuardState> liveGuard()
{
    GuardState::Options o;
    o.intervalMs = 0;
    o.builtInKeyCount = 1;
    auto state = std::make_unique<GuardState>(GuardState::Backend::live(), GuardState::Neighbours{}, o);
    refreshOnce(*state);
    return state;
}

} // namespace nv::test
