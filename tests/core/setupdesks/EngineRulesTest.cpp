/*
 * Calls Engine's category functions directly, without a desk, and checks the values sent to
 * SetupSim and how replies turn into results or refusals. The calls return their result at once,
 * so nothing has to be waited for.
 */
#include "SetupSim.h"
#include "core/setupdesks/EngineRules.h"

#include <gtest/gtest.h>

using namespace nv;
using test::SetupSim;

TEST(EngineRulesTest, LevelsAreCutIntoRangeAndGatedByVersion)
{
    // Version 45 takes levels but not choices: the two levels go out cut to 5 and 0, and the
    // choice is refused before sending, so the count stays at 2.
    SetupSim sim(45);
    ASSERT_TRUE(Engine::setCategoryLevel("news", 9).ok());
    ASSERT_TRUE(Engine::setCategoryLevel("social", -2).ok());
    const auto sent = sim.sent("rules", "category-level");
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].items.value("level"), "5");
    EXPECT_EQ(sent[1].items.value("level"), "0");
    EXPECT_EQ(sent[1].items.value("cat"), "social");

    const auto choice = Engine::setCategoryChoice("news", NVCategoryChoice::all().at(0));
    ASSERT_FALSE(choice.ok());
    EXPECT_EQ(choice.error(), (Engine::CategoryRefusal{"engine_outdated", {}, {}, {}}));
    EXPECT_EQ(sim.sent("rules", "category-level").size(), 2);

    RunningEngine::shared().setVersion(39); // the running engine's word wins over the file
    EXPECT_EQ(Engine::categories().error().code, "engine_outdated");
    // The running engine is shared by the whole process; left at 39, it would make later tests see
    // an outdated engine.
    RunningEngine::shared().setVersion(std::nullopt);
}

TEST(EngineRulesTest, RefusalsCarryTheCodeOrWhatTheStatusSays)
{
    const struct {
        ControlReply reply;
        Engine::CategoryRefusal refusal;
    } cases[] = {
        {{0, {}}, {"engine_unreachable", {}, {}, {}}},
        {{200, {{"ok", false}, {"error", QJsonObject{{"code", "too_soon"}, {"message", "Wait."}, {"next_at", 1760000000}}}}},
         {"too_soon", {}, QDateTime::fromSecsSinceEpoch(1760000000, Qt::UTC), QStringLiteral("Wait.")}},
        {{400, {{"ok", false}}}, {"unknown_op", {}, {}, {}}},
        {{500, {}}, {"failed", {}, {}, {}}},
        {{200, {{"ok", true}, {"categories", QJsonObject{}}}}, {"failed", {}, {}, {}}},
    };
    // An error code in the reply wins. Without one the status decides: 0 is unreachable, 400 an
    // unknown operation, and 500 a plain failure, as is an ok reply whose categories can't be
    // read.
    for (const auto& c : cases)
        EXPECT_EQ(Engine::refusal(c.reply), c.refusal) << c.refusal.code.toStdString();

    // A change the engine took is a success even when its table cannot be read.
    const auto took = Engine::categoryReply({200, {{"ok", true}, {"decision", "later"}, {"offline", "yes"}}});
    // The text "yes" counts as true for offline, and the missing table leaves list empty without
    // spoiling the result.
    ASSERT_TRUE(took.ok());
    EXPECT_FALSE(took.value().list);
    EXPECT_EQ(took.value().decision, "later");
    EXPECT_TRUE(took.value().offline);
}

TEST(EngineRulesTest, TheStandInsTableReadsWithTheShippedNames)
{
    SetupSim sim;
    const auto table = Engine::categories();
    ASSERT_TRUE(table.ok());
    EXPECT_EQ(table.value().items.size(), 6);
    EXPECT_EQ(table.value().item("betting")->name, "Betting & gambling");
    EXPECT_TRUE(table.value().signedIn);

    sim.setup.refuse("rules", "categories", "unknown_operation");
    EXPECT_EQ(Engine::categories().error().code, "unknown_operation");
}
