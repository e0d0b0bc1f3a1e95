/*
 * Runs the Engine filter calls against a simulated engine and checks the parsed state, the
 * wording, the requests sent and the refusals. A SimEngine comes first and a FeatureEngine is then
 * built on its sim(), after which the static Engine calls are answered by that pair. The
 * FeatureEngine holds the simulated clock and turn-off delay, while the SimEngine records requests
 * and takes canned replies. The installed version is set through folder() and is separate from the
 * number given to the SimEngine constructor, so the two can be made to disagree.
 */
#include "core/engine/EFDay.h"
#include "core/settings/EngineFilters.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/FeatureEngine.h"

#include <gtest/gtest.h>

using namespace nv;

namespace {
const QString kOutdated = "Update the engine in Settings to use your account and wallet.";
}

TEST(EngineFiltersTest, TurnOffWaitsAndCanBeKept)
{
    test::SimEngine engine(40);
    sim::FeatureEngine features(engine.sim());
    // A fixed clock keeps the computed day stable. With the delay of 3 * 86400 = 259200 seconds,
    // the turn-off must land on 1767484800.
    const qint64 now = 1767225600;
    features.setNow([=] { return now; });
    features.setTurnOffDelay(3 * 86400);

    const auto status = Engine::filterStatus();
    ASSERT_TRUE(status) << status.error().message.toStdString();
    EXPECT_TRUE(status.value().adult);
    EXPECT_FALSE(status.value().strict);
    EXPECT_EQ(status.value().source, "engine");

    const QDateTime clock = QDateTime::fromSecsSinceEpoch(now, Qt::UTC);
    const auto off = Engine::changeFilter(NVFilter::adult, false);
    ASSERT_TRUE(off);
    const QDateTime day = QDateTime::fromSecsSinceEpoch(now + 3 * 86400, Qt::UTC);
    EXPECT_EQ(off.value().offAt(NVFilter::adult), day);
    EXPECT_EQ(off.value().outcome(NVFilter::adult, false, clock),
              (NVFilterOutcome{"The turn-off is set.", "The adult filter turns off on " + EFDay::dayOnly(day, clock)
                                                           + ". You can keep it on until then."}));
    // Asking again changes nothing.
    EXPECT_EQ(Engine::changeFilter(NVFilter::adult, false).value().outcome(NVFilter::adult, false, clock).lead,
              "The turn-off was already set.");

    // Needs the turn-off scheduled above: this first keep has something to cancel, while the
    // second one below finds nothing waiting and gets a different text.
    const auto kept = Engine::changeFilter(NVFilter::adult, true);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept.value().outcome(NVFilter::adult, true, clock),
              (NVFilterOutcome{"The adult filter stays on.", "The turn-off was cancelled."}));
    EXPECT_EQ(Engine::changeFilter(NVFilter::adult, true).value().outcome(NVFilter::adult, true, clock).text,
              "No turn-off was waiting.");

    const auto on = Engine::turnOnFilter(NVFilter::strict);
    ASSERT_TRUE(on);
    EXPECT_TRUE(on.value().strict);

    QStringList ops;
    for (const auto& request : engine->requests()) {
        EXPECT_EQ(request.action, "filters");
        EXPECT_EQ(request.items.size(), 2) << "fmt and op only";
        ops << request.op;
    }
    // Asking to turn a filter on through changeFilter sends "adult-keep", whereas turnOnFilter
    // sends "strict-on". The repeated off and keep are sent again too, so it is the engine's
    // answer, not a local check, that tells a repeat apart.
    EXPECT_EQ(ops, (QStringList{"status", "adult-off", "adult-off", "adult-keep", "adult-keep", "strict-on"}));
    EXPECT_EQ(Engine::filtersTimeout("status"), 8);
    for (const char* op : {"adult-keep", "strict-off", "adult-on"})
        EXPECT_EQ(Engine::filtersTimeout(op), 35);
}

TEST(EngineFiltersTest, OldEnginesAndBadAnswers)
{
    test::SimEngine engine(40);
    sim::FeatureEngine features(engine.sim());

    // The simulator was built with 40, yet the installed version 34 decides here: the call fails
    // before a request leaves, which the empty request list below confirms.
    engine.folder().version("34");
    const auto early = Engine::filterStatus();
    ASSERT_FALSE(early);
    EXPECT_EQ(early.error(), (AccountError{"engine_outdated", kOutdated, {}, {}, {}, {}}));
    EXPECT_TRUE(engine->requests().isEmpty());

    // Installed 35, but the engine answering does not know the op.
    engine.folder().version("35");
    // Three ways an engine can say it lacks the op: two different codes, and a message with no
    // code. Each must end in the same code and update text.
    for (const QJsonObject& answer : {QJsonObject{{"ok", false}, {"error", "unknown_operation"}},
                                      QJsonObject{{"ok", false}, {"error", "bad_op"}},
                                      QJsonObject{{"ok", false}, {"message", "engine does not support this"}}}) {
        engine->setReply("filters", "adult-on", answer);
        const auto result = Engine::turnOnFilter(NVFilter::adult);
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error().code, "engine_outdated");
        EXPECT_EQ(result.error().message, kOutdated);
    }
    // "strict" is missing from the answer. It must be reported as incomplete rather than read as
    // off.
    engine->setReply("filters", "status", {{"ok", true}, {"filters", QJsonObject{{"adult", true}}}});
    EXPECT_EQ(Engine::filterStatus().error(),
              (AccountError{"unexpected", "The answer about the filters was incomplete. Try again.", {}, {}, {}, {}}));
    // A refusal that is not about an unknown op keeps the engine's own code and message.
    engine->setReply("filters", "status", {{"ok", false}, {"error", "busy"}, {"message", "Busy."}});
    EXPECT_EQ(Engine::filterStatus().error(), (AccountError{"busy", "Busy.", {}, {}, {}, {}}));
}

TEST(EngineFiltersTest, TheStandInAnswersLikeAnOlderEngineBelow35)
{
    test::SimEngine engine(34);
    sim::FeatureEngine features(engine.sim());
    // The folder says 35 while the simulator behaves as 34, so the version check lets the call
    // through and the refusal comes from the answer. The single recorded request shows that it was
    // really sent.
    engine.folder().version("35");
    const auto result = Engine::changeFilter(NVFilter::strict, false);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().code, "engine_outdated");
    ASSERT_EQ(engine->requests().size(), 1);
    EXPECT_EQ(engine->requests()[0].op, "strict-off");
}
