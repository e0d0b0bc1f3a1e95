/*
 * Checks Engine::deepGet against a simulated engine: at version 42 it fails before anything is
 * sent, and at 43 it sends a get, with the fresh item only when asked for.
 */
#include "core/focus/EngineDeep.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/SimWorld.h"

#include <gtest/gtest.h>

using namespace nv;

TEST(EngineDeepTest, VersionGateAndFreshFlag)
{
    test::SimEngine engine(42);
    sim::SimWorld world(engine.folder().path());
    world.install(engine.sim());

    const auto outdated = Engine::deepGet(false);
    ASSERT_FALSE(outdated.ok());
    EXPECT_EQ(outdated.error().code, "engine_outdated");
    EXPECT_TRUE(engine->requests().isEmpty());

    engine.folder().version("43");
    ASSERT_TRUE(Engine::deepGet(true).ok());
    EXPECT_EQ(engine->requests().last().items, (QMap<QString, QString>{{"fmt", "json"}, {"op", "get"}, {"fresh", "1"}}));
    const auto state = Engine::deepGet(false);
    ASSERT_TRUE(state.ok());
    EXPECT_FALSE(state.value().active);
    EXPECT_EQ(engine->requests().last().items, (QMap<QString, QString>{{"fmt", "json"}, {"op", "get"}}));

    // A reply that arrives but says ok false must also come back as an error, carrying the
    // engine's own code.
    engine->setReply("deep", "get", {{"ok", false}, {"code", "server_unreachable"}});
    const auto refused = Engine::deepGet(false);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().code, "server_unreachable");
}
