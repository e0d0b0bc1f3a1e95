// The master key entry against the engine stand-in: what is sent, how each
// answer reads, and that an answer to a closed entry changes nothing.
#include "core/settingsdesks/RemovalKeyDesk.h"
#include "support/Patience.h"

#include "core/engine/RunningEngine.h"
#include "core/l10n/NVText.h"
#include "core/protection/GuardState.h"
#include "support/QuietGuard.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/ShieldEngine.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

namespace {

QStringList sentKeys(test::SimEngine& engine)
{
    QStringList keys;
    for (const auto& r : engine->requests()) {
        if (r.action == u"removal" && r.op == u"master-key")
            keys.append(r.items.value(QStringLiteral("key")));
    }
    return keys;
}

class RemovalKeyDeskTest : public ::testing::Test {
protected:
    test::SimEngine engine{54};
    int refreshes = 0;
    std::unique_ptr<GuardState> state = test::quietGuard([this] { ++refreshes; });
    RemovalKeyDesk desk;

    RemovalKeyDeskTest()
    {
        sim::installShieldReplies(engine.sim(), engine.folder().path());
        engine.folder().file(QStringLiteral("master-key"), "MK-7F3A-22");
        engine.folder().file(QStringLiteral("norvale_filter.py"), "# add-on").version(QStringLiteral("54"));
        desk.setRefreshDelays({0, 50, 100, 150});
    }

    std::optional<RemovalKeyDesk::Line> submit(const QString& key)
    {
        desk.open();
        desk.setKey(key);
        desk.use(*state);
        EXPECT_TRUE(nv::test::waitUntil([&] { return !desk.busy(); }, 20000));
        return desk.line();
    }
};

} // namespace

TEST_F(RemovalKeyDeskTest, ATrimmedKeyIsSentAndItsAcceptanceClosesTheEntry)
{
    engine.folder().file(QStringLiteral("uninstall.request"), "1700000000 259200 86400");
    const int before = refreshes;
    EXPECT_EQ(submit(" MK-7F3A-22\n"), (RemovalKeyDesk::Line{"The key was accepted.", true}));
    EXPECT_EQ(sentKeys(engine), QStringList{"MK-7F3A-22"});
    EXPECT_FALSE(desk.fieldShown());
    EXPECT_TRUE(desk.key().isEmpty());
    EXPECT_FALSE(QFile::exists(engine.folder().path() + "/uninstall.request"));
    // The state is read again at once and three more times.
    EXPECT_TRUE(nv::test::waitUntil([&] { return refreshes - before >= 4; }, 3000));

    // A refused key keeps the entry open for a correction.
    EXPECT_EQ(submit("MK-7F3A-22")->text, "That master key was already used on " + tr("mac.where.thisMac") + ".");
    EXPECT_TRUE(desk.fieldShown());
    EXPECT_EQ(desk.key(), "MK-7F3A-22");
}

TEST_F(RemovalKeyDeskTest, AnEmptyKeyNeverReachesTheEngineAndASecondSubmitWaits)
{
    EXPECT_EQ(submit(" \n\t ")->text, "That master key is not valid. Check that you copied all of it.");
    desk.setKey("wrong");
    desk.use(*state);
    desk.use(*state);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !desk.busy(); }, 20000));
    EXPECT_EQ(sentKeys(engine), QStringList{"wrong"});
    EXPECT_EQ(desk.line()->text, "That master key is not valid. Check that you copied all of it.");
}

TEST_F(RemovalKeyDeskTest, AnAnswerAfterTheEntryClosedIsDropped)
{
    desk.open();
    desk.setKey("MK-7F3A-22");
    desk.use(*state);
    desk.reset();
    desk.open();
    QTest::qWait(50);
    ASSERT_TRUE(nv::test::waitUntil([&] { return sentKeys(engine).size() == 1; }, 20000));
    QTest::qWait(300);
    EXPECT_TRUE(desk.fieldShown());
    EXPECT_FALSE(desk.busy());
    EXPECT_EQ(desk.line(), std::nullopt);
}

TEST_F(RemovalKeyDeskTest, AnOldOrSilentEngineIsToldApart)
{
    engine.folder().version(QStringLiteral("39"));
    RunningEngine::shared().setVersion(std::nullopt);
    EXPECT_EQ(Engine::useMasterKey("k"),
              Engine::MasterKeyAnswer::refused(
                  "engine_outdated", "The engine on this computer is older than the app. Update it in Settings › Advanced › Updates first."));
    EXPECT_TRUE(sentKeys(engine).isEmpty());
    engine.folder().version(QStringLiteral("54"));
    engine->stop();
    EXPECT_EQ(Engine::useMasterKey("k").words,
              "Norvale's engine did not answer. Nothing was changed. Try again in a minute.");
}

TEST(RemovalKeyAnswerTest, EveryReplyReadsAsOneSentence)
{
    const auto reply = [](QJsonObject json) { return ControlReply{200, json}; };
    const auto refused = [&](const char* code, const char* message = nullptr) {
        QJsonObject error{{"code", code}};
        if (message)
            error.insert("message", message);
        return reply({{"ok", false}, {"error", error}});
    };
    const QString invalid = "That master key is not valid.";
    struct Case {
        ControlReply reply;
        Engine::MasterKeyAnswer answer;
    };
    const Case cases[] = {
        {reply({{"ok", true}}), Engine::MasterKeyAnswer::accepted(false)},
        {reply({{"ok", true}, {"applied", true}}), Engine::MasterKeyAnswer::accepted(true)},
        {refused("expired"), {Engine::MasterKeyAnswer::refused("expired", "That master key has expired. Master keys work for 24 hours.")}},
        {refused("wrong_device"), Engine::MasterKeyAnswer::refused("wrong_device", "That master key was issued for another device.")},
        {refused("in_future"), Engine::MasterKeyAnswer::refused("in_future", invalid)},
        {refused("not_here", "Use the key on the device it was made for."),
         Engine::MasterKeyAnswer::refused("not_here", "Use the key on the device it was made for.")},
        {refused("not_here"), Engine::MasterKeyAnswer::refused("not_here", invalid)},
        {refused("unknown_op"), Engine::MasterKeyAnswer::refused(
                                    "unknown_op", "The engine on this computer is older than the app. Update it in Settings › Advanced › Updates first.")},
        {reply({{"ok", false}}), Engine::MasterKeyAnswer::refused("failed", invalid)},
        {ControlReply{}, Engine::MasterKeyAnswer::refused(
                             "engine_unreachable", "Norvale's engine did not answer. Nothing was changed. Try again in a minute.")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Engine::masterKeyAnswer(c.reply), c.answer) << c.answer.code.toStdString();
}
