// An installed engine with a healthy day under way: the stand-in on a free
// port with its stateful world, for tests of what the person sees, and the
// options of a store that looks only when the test asks it to.
#pragma once

#include "core/base/Clock.h"
#include "core/protection/GuardState.h"
#include "support/EngineStateFixture.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/SimWorld.h"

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
};

} // namespace nv::test
