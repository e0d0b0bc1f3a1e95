// An installed engine with a healthy day under way: the stand-in on a free
// port with its stateful world, for tests of what the person sees, and the
// options of a store that looks only when the test asks it to.
#pragma once

#include "core/base/Clock.h"
#include "core/protection/GuardState.h"
#include "support/EngineStateFixture.h"
#include "support/Patience.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/SimWorld.h"

#include <memory>

namespace nv::test {

struct SimDay {
    SimEngine engine;
    sim::SimWorld world;

    explicit SimDay(qint64 version = 54) : engine(version), world(engine.folder().path())
    {
        world.install(engine.sim());
        world.setInstalled(true);
        world.setHealth(healthyReport(Clock::nowSeconds()));
    }

    static GuardState::Options lookWhenAsked()
    {
        GuardState::Options options;
        options.intervalMs = 0;
        return options;
    }

    // The run script's day: the starter day with YouTube used up to its minute,
    // read into a store that looks when asked; null when it was never read.
    std::unique_ptr<GuardState> youTubeUsedUp()
    {
        world.writeStarterDay();
        world.setStory(std::nullopt);
        world.useUp(QStringLiteral("yt"));
        auto g = std::make_unique<GuardState>(GuardState::Backend::live(), GuardState::Neighbours{}, lookWhenAsked());
        const bool read = nv::test::waitUntil([&] {
            g->refresh();
            return g->installed() && g->ytResetAt().has_value();
        }, 5000);
        return read ? std::move(g) : nullptr;
    }
};

} // namespace nv::test
