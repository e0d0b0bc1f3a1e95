/*
 * Drives Engine::opAction against a simulated engine and checks both sides of the exchange: the
 * request the simulator recorded and the ControlReply handed back. One refusal note stays
 * installed through the calls and appends to a local list, so their order matters: the accepted
 * call has to leave the list empty before two refused ones fill it, and the engine is stopped
 * last.
 */
#include "core/engine/EngineOpAction.h"
#include "support/SimEngine.h"

#include <gtest/gtest.h>

using namespace nv;

TEST(EngineOpActionTest, SendsTheOpAndAlwaysGivesAReply)
{
    test::SimEngine engine;
    engine->setReply("deep", "get", {{"ok", true}, {"state", "idle"}});

    QStringList refused;
    Engine::setRefusalNote([&](const QString& action, const QString& op, const ControlReply& reply) {
        refused << action + "/" + op + "/" + reply.errorCode().value_or("-");
    });

    const ControlReply reply = Engine::opAction("get", {{"op", "other"}, {"fresh", "1"}}, "deep", 8);
    EXPECT_TRUE(reply.ok());
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.json.value("state"), "idle");
    ASSERT_EQ(engine->requests().size(), 1);
    EXPECT_EQ(engine->requests()[0].op, "get"); // the caller's own op is replaced
    EXPECT_EQ(engine->requests()[0].items.value("fresh"), "1");
    EXPECT_EQ(engine->requests()[0].host, "www.youtube.com");
    EXPECT_TRUE(refused.isEmpty());

    // A refusal is noted; a body that is not an object reads as an empty object.
    EXPECT_FALSE(Engine::opAction("nope", {}, "deep", 8).ok());
    engine->setHandler("deep", "text", [](const sim::Request&) { return sim::Answer{500, {}, QByteArray("oops")}; });
    const ControlReply text = Engine::opAction("text", {}, "deep", 8);
    EXPECT_EQ(text.status, 500);
    EXPECT_TRUE(text.json.isEmpty());
    EXPECT_EQ(refused, (QStringList{"deep/nope/unknown_op", "deep/text/-"}));

    // No engine: status 0 and an empty object.
    engine->stop();
    const ControlReply none = Engine::opAction("get", {}, "deep", 2);
    EXPECT_EQ(none, ControlReply{});
    // The note captures a local list by reference and is set through a static call, so it is
    // cleared before that list goes out of scope.
    Engine::setRefusalNote({});
}
