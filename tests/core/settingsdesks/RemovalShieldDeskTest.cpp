// Turning the removal shield on against the engine stand-in, and the offer's
// not now that outlives the desk.
#include "core/settingsdesks/RemovalShieldDesk.h"
#include "support/Patience.h"

#include "core/base/Prefs.h"
#include "core/kit/NVToastCenter.h"
#include "core/l10n/NVText.h"
#include "core/protection/GuardState.h"
#include "core/settingsdesks/EngineRemovalShield.h"
#include "support/QuietGuard.h"
#include "support/SimEngine.h"
#include "support/TempDir.h"
#include "tools/engine-sim/ShieldEngine.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

TEST(RemovalShieldDeskTest, TurningOnSendsOneRequestAndHidesTheOffer)
{
    test::TempDir dir;
    test::SimEngine engine(54);
    sim::installShieldReplies(engine.sim(), engine.folder().path());
    engine.folder().file("norvale_filter.py", "# add-on").version("54");
    auto state = test::quietGuard();
    ASSERT_FALSE(state->removalShield());
    Prefs prefs(dir.filePath("prefs.json"));
    RemovalShieldDesk desk(prefs, [] { return Engine::removalShieldOn(); });
    desk.turnOn(*state);
    desk.turnOn(*state);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !desk.busy(); }, 20000));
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
    auto state = test::quietGuard();
    Prefs prefs(dir.filePath("prefs.json"));
    RemovalShieldDesk desk(prefs, [] { return Engine::removalShieldOn(); });
    engine->setReply("removal", "shield-on",
                     {{"ok", false}, {"error", QJsonObject{{"message", "The engine is busy."}}}});
    desk.turnOn(*state);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !desk.busy(); }, 20000));
    EXPECT_EQ(NVToastCenter::shared().current()->text, "The engine is busy.");
    EXPECT_EQ(NVToastCenter::shared().current()->glyph, NVStateGlyphKind::warning);
    engine->stop();
    desk.turnOn(*state);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !desk.busy(); }, 20000));
    EXPECT_EQ(NVToastCenter::shared().current()->text, tr("mac.shield.failed"));
    EXPECT_FALSE(desk.hidden());

    desk.notNow();
    EXPECT_TRUE(RemovalShieldDesk(prefs, {}).hidden());
}
