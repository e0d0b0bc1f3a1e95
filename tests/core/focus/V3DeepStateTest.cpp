/*
 * Reads Deep Focus state from engine replies, first from hand-written JSON with wrongly typed
 * values, then from a session on the simulated engine. The second test starts a session, reads it
 * back, compares that with the reply to the start, and cancels it. Both the action replies and the
 * later reads go through the same V3DeepState type.
 */
#include "core/engine/EngineDeepAction.h"
#include "core/focus/EngineDeep.h"
#include "core/focus/V3DeepState.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/SimWorld.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace nv;

TEST(V3DeepStateTest, ReadsLeniently)
{
    // An empty reply must equal the default state, so a caller needs no special case for it.
    EXPECT_EQ(V3DeepState::fromReply({}), V3DeepState{});
    // A value of the wrong type is converted where that makes sense: "1" is true, 42 becomes "42",
    // "12.7" becomes 12, "no" is false. Otherwise it is dropped: the object in the site list, the
    // text given for the tips, and a fee of 1e300, which no integer field can hold. Times may be
    // epoch seconds or ISO text.
    const V3DeepState state = V3DeepState::fromReply(
        {{"active", "1"},
         {"engine_id", 42},
         {"offline", true},
         {"allowed_sites", QJsonArray{"docs.example.org", 3, QJsonObject()}},
         {"tips", "deep_shorter"},
         {"session", QJsonObject{{"id", "d1"}, {"status", "active"}, {"ends_at", 1800000000},
                                 {"cancel_until", "2027-01-15T10:00:00Z"}, {"hold_seconds", "12.7"},
                                 {"fee_minor", 1e300}, {"paid_payable", "no"}}}});
    EXPECT_TRUE(state.active);
    EXPECT_EQ(state.engineId, "42");
    EXPECT_TRUE(state.offline);
    EXPECT_EQ(state.allowedSites, (QStringList{"docs.example.org", "3"}));
    EXPECT_TRUE(state.tips.isEmpty());
    ASSERT_TRUE(state.session);
    EXPECT_EQ(state.session->endsAt, QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC));
    EXPECT_EQ(state.session->cancelUntil, QDateTime(QDate(2027, 1, 15), QTime(10, 0), Qt::UTC));
    EXPECT_EQ(state.session->holdSeconds, 12);
    EXPECT_FALSE(state.session->feeMinor);
    EXPECT_EQ(state.session->paidPayable, false);
    // A session without its id is no session.
    EXPECT_FALSE(V3DeepState::fromReply({{"session", QJsonObject{{"status", "active"}}}}).session);
}

TEST(V3DeepStateTest, ASessionStartsIsReadBackAndIsCancelled)
{
    test::SimEngine engine;
    sim::SimWorld world(engine.folder().path());
    // The simulated world must be installed before the first action, since it provides the
    // answers.
    world.install(engine.sim());

    const ControlReply started = Engine::deepAction("start", {{"duration", "45"}});
    ASSERT_TRUE(started.ok());
    const auto read = Engine::deepGet(false);
    ASSERT_TRUE(read.ok());
    const V3DeepState running = read.value();
    EXPECT_TRUE(running.active);
    ASSERT_TRUE(running.session);
    EXPECT_EQ(running.session->status, "active");
    EXPECT_EQ(running.engineId, running.session->id);
    ASSERT_TRUE(running.session->startedAt && running.session->endsAt);
    EXPECT_EQ(running.session->startedAt->secsTo(*running.session->endsAt), 45 * 60);
    // The reply to the start already carries the full state, equal to what a separate read
    // returns.
    EXPECT_EQ(V3DeepState::fromReply(started.json), running);

    const ControlReply cancelled = Engine::deepAction("cancel", {});
    ASSERT_TRUE(cancelled.ok());
    const V3DeepState after = Engine::deepGet(true).value();
    EXPECT_FALSE(after.active);
    // Cancelling ends the active state but keeps the session readable with its last status, so
    // `active` and `session` must be checked separately.
    ASSERT_TRUE(after.session);
    EXPECT_EQ(after.session->status, "cancelled");
    // Nothing is running any more, so a second cancel is refused.
    EXPECT_FALSE(Engine::deepAction("cancel", {}).ok());
}
