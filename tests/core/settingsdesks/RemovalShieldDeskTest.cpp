// The removal shield offer: when it is due, turning the shield on against the
// engine stand-in, and not now that outlives the desk.
#include "core/settingsdesks/RemovalShieldDesk.h"

#include "core/base/Prefs.h"
#include "core/kit/NVToastCenter.h"
#include "core/l10n/NVText.h"
#include "core/protection/GuardState.h"
#include "core/settingsdesks/EngineRemovalShield.h"
#include "core/settingsdesks/NVRemovalShield.h"
#include "support/SimEngine.h"
#include "support/TempDir.h"
#include "tools/engine-sim/ShieldEngine.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

namespace {

std::unique_ptr<GuardState> stateOver()
{
    GuardState::Backend b;
    b.ping = [] { return EngineResult{true, {}, ControlReply{200, QJsonObject{{QStringLiteral("ok"), true}}}}; };
    b.fetchCustomDomains = [] { return std::optional<QList<Engine::CustomDomain>>(); };
    GuardState::Options o;
    o.intervalMs = 0;
    return std::make_unique<GuardState>(b, GuardState::Neighbours{}, o);
}

} // namespace

TEST(RemovalShieldDayTest, DaysOfUseCountFromTheFirstDay)
{
    struct Case {
        const char* first;
        const char* today;
        std::optional<int> day;
    };
    const Case cases[] = {
        {"2024-03-01", "2024-03-03", 3},
        {"2024-03-01", "2024-03-02", 2},
        {"2024-02-28", "2024-03-01", 3}, // 29 February counts
        {"2024-03-05", "2024-03-01", 1},
        {"2024-03-01", "2024-03-01", 1},
        {"1000-01-01", "2024-03-01", 100000},
        // An unreadable first day says nothing: no offer, and no long walk.
        {"0000-garbage", "2024-03-01", std::nullopt},
        {"", "2024-03-01", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NVRemovalShield::dayNumber(c.first, c.today), c.day) << c.first << " " << c.today;
}

TEST(RemovalShieldDeskTest, TheOfferIsDueFromTheThirdDayUntilItIsAnswered)
{
    test::SimEngine engine(54);
    engine.folder().file("norvale_filter.py", "# add-on").version("54");
    const auto history = [&](const char* first) {
        const QJsonObject state{{"history", QJsonObject{{first, QJsonObject{}}, {"2024-03-03", QJsonObject{}}}}};
        engine.folder().json("state.json", state).dataJson("state.json", state);
    };
    history("2024-03-01");
    auto state = stateOver();
    const QString today = "2024-03-03";
    EXPECT_TRUE(NVRemovalShield::offerDue(*state, false, today, "real"));
    EXPECT_FALSE(NVRemovalShield::offerDue(*state, true, today, "real"));
    EXPECT_FALSE(NVRemovalShield::offerDue(*state, false, today, "test"));
    EXPECT_FALSE(NVRemovalShield::offerDue(*state, false, "2024-03-02", "real"));
    history("+garbage");
    state->refresh();
    EXPECT_FALSE(NVRemovalShield::offerDue(*state, false, today, "real"));
    history("2024-03-01");
    engine.folder().file("removal-shield", "");
    state->refresh();
    EXPECT_FALSE(NVRemovalShield::offerDue(*state, false, today, "real"));
}

TEST(RemovalShieldDeskTest, TurningOnSendsOneRequestAndHidesTheOffer)
{
    test::TempDir dir;
    test::SimEngine engine(54);
    sim::installShieldReplies(engine.sim(), engine.folder().path());
    engine.folder().file("norvale_filter.py", "# add-on").version("54");
    auto state = stateOver();
    ASSERT_FALSE(state->removalShield());
    Prefs prefs(dir.filePath("prefs.json"));
    RemovalShieldDesk desk(prefs, [] { return Engine::removalShieldOn(); });
    desk.turnOn(*state);
    desk.turnOn(*state);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !desk.busy(); }, 20000));
    int sent = 0;
    for (const auto& r : engine->requests())
        sent += r.op == u"shield-on";
    EXPECT_EQ(sent, 1);
    EXPECT_TRUE(state->removalShield());
    EXPECT_TRUE(desk.hidden());
    EXPECT_EQ(NVToastCenter::shared().current()->lead, tr("mac.shield.onLead"));
    EXPECT_TRUE(RemovalShieldDesk(prefs, {}).hidden());
}

TEST(RemovalShieldDeskTest, ARefusalOrSilenceLeavesTheOfferAndNotNowLasts)
{
    test::TempDir dir;
    test::SimEngine engine(54);
    auto state = stateOver();
    Prefs prefs(dir.filePath("prefs.json"));
    RemovalShieldDesk desk(prefs, [] { return Engine::removalShieldOn(); });
    engine->setReply("removal", "shield-on",
                     {{"ok", false}, {"error", QJsonObject{{"message", "The engine is busy."}}}});
    desk.turnOn(*state);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !desk.busy(); }, 20000));
    EXPECT_EQ(NVToastCenter::shared().current()->text, "The engine is busy.");
    EXPECT_EQ(NVToastCenter::shared().current()->glyph, NVStateGlyphKind::warning);
    engine->stop();
    desk.turnOn(*state);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !desk.busy(); }, 20000));
    EXPECT_EQ(NVToastCenter::shared().current()->text, tr("mac.shield.failed"));
    EXPECT_FALSE(desk.hidden());

    desk.notNow();
    EXPECT_TRUE(RemovalShieldDesk(prefs, {}).hidden());
}
