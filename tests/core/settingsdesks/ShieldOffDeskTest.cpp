#include "core/settingsdesks/ShieldOffDesk.h"
#include "support/Patience.h"

#include "core/kit/NVToastCenter.h"
#include "core/l10n/NVText.h"
#include "core/protection/GuardState.h"
#include "support/QuietGuard.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/ShieldEngine.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// A store over the stand-in's own folder: an installed engine with its shield on.
std::unique_ptr<GuardState> storeOver(test::SimEngine& engine)
{
    engine.folder().file(QStringLiteral("norvale_filter.py"), "# add-on").version(QStringLiteral("54"));
    engine.folder().file(QStringLiteral("removal-shield"), "");
    return test::quietGuard();
}

int shieldRequests(test::SimEngine& engine)
{
    int n = 0;
    for (const auto& r : engine->requests())
        n += r.action == u"removal";
    return n;
}

} // namespace

TEST(ShieldOffDeskTest, TurningOffWaitsAndKeepingOnTakesTheWaitAway)
{
    test::SimEngine engine(54);
    sim::installShieldReplies(engine.sim(), engine.folder().path(), 86400);
    auto state = storeOver(engine);
    ASSERT_TRUE(state->removalShield());
    ASSERT_FALSE(state->removalShieldOffAt());
    ShieldOffDesk desk;

    desk.turnOff(*state);
    desk.turnOff(*state); // a second press while the first runs
    EXPECT_TRUE(desk.busy());
    ASSERT_TRUE(nv::test::waitUntil([&] { return !desk.busy(); }, 20000));
    EXPECT_EQ(shieldRequests(engine), 1);
    ASSERT_TRUE(state->removalShieldOffAt());
    const auto toast = NVToastCenter::shared().current();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->glyph, NVStateGlyphKind::pending);
    EXPECT_EQ(toast->lead, tr(QStringLiteral("mac.shield.offAskedLead")));

    desk.keepOn(*state);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !desk.busy(); }, 20000));
    EXPECT_FALSE(state->removalShieldOffAt());
    EXPECT_EQ(NVToastCenter::shared().current()->glyph, NVStateGlyphKind::check);
}

TEST(ShieldOffDeskTest, ARefusalOrNoAnswerIsToldAsAWarning)
{
    test::SimEngine engine(54);
    auto state = storeOver(engine);
    engine->setReply(QStringLiteral("removal"), QStringLiteral("shield-off"),
                     {{QStringLiteral("ok"), false},
                      {QStringLiteral("error"), QJsonObject{{QStringLiteral("message"), QStringLiteral("Not now.")}}}});
    ShieldOffDesk desk;
    desk.turnOff(*state);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !desk.busy(); }, 20000));
    EXPECT_EQ(NVToastCenter::shared().current()->glyph, NVStateGlyphKind::warning);
    EXPECT_EQ(NVToastCenter::shared().current()->text, u"Not now.");

    engine->stop();
    desk.keepOn(*state);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !desk.busy(); }, 20000));
    EXPECT_EQ(NVToastCenter::shared().current()->text, tr(QStringLiteral("mac.shield.failed")));
}
