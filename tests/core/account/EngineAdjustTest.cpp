#include "core/account/EngineAdjust.h"
#include "support/SimEngine.h"

#include <gtest/gtest.h>

using namespace nv;

TEST(EngineAdjustTest, ReadsTheSwitchAndItsDecision)
{
    test::SimEngine engine;
    engine->setReply("account", "adjustments",
                     {{"ok", true}, {"adjustments", QJsonObject{{"enabled", true}, {"off_at", 1800000100}}}});
    const auto read = Engine::adjustSwitch(100);
    ASSERT_TRUE(read.ok());
    EXPECT_TRUE(read.value().enabled);
    // The server's time is shifted onto this machine's clock.
    EXPECT_EQ(read.value().offAt, QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC));
    EXPECT_EQ(engine->requests().last().items, (QMap<QString, QString>{{"fmt", "json"}, {"op", "adjustments"}}));

    const auto changed = Engine::adjustAnswer(ControlReply{200, {{"ok", true}, {"enabled", false}, {"decision", "off"}}}, 0);
    ASSERT_TRUE(changed.ok());
    EXPECT_EQ(changed.value(), (NVAdjustAnswer{NVAdjustSwitch{}, QStringLiteral("off")}));
    EXPECT_FALSE(Engine::adjustAnswer(ControlReply{200, {{"ok", true}, {"enabled", true}}}, 0).value().decision);
}

TEST(EngineAdjustTest, Failures)
{
    test::SimEngine engine;
    engine->setReply("account", "adjustments", {{"ok", true}, {"decision", "on"}});
    const auto unreadable = Engine::adjustSwitch(0);
    ASSERT_FALSE(unreadable.ok());
    EXPECT_EQ(unreadable.error().code, "unexpected");
    EXPECT_EQ(unreadable.error().message, "The setting did not change. Try again in a minute.");

    engine->setReply("account", "adjustments", {{"ok", false}, {"code", "not_signed_in"}});
    EXPECT_EQ(Engine::adjustSwitch(0).error(), ControlReply({200, {{"ok", false}, {"code", "not_signed_in"}}}).failure(false));
}
