// The Today page's focus pass against the engine stand-in: what a signed-in
// and a signed-out person's pass asks of the engine, and what it hands on.
#include "core/todaydesks/FocusHousekeeping.h"
#include "core/focus/FocusEngine.h"
#include "core/focus/FocusRouter.h"
#include "core/focus/NVFocusGoals.h"
#include "core/protection/GuardState.h"
#include "core/shell/AppRouter.h"
#include "core/wallet/MoneyStore.h"
#include "core/focus/FocusSim.h"
#include "support/Patience.h"

#include <gtest/gtest.h>

using namespace nv;

namespace {

struct Today {
    test::FocusSim s;
    FocusRouter router;
    NVFocusGoals goals;
    std::unique_ptr<GuardState> state;

    explicit Today(bool linked, bool prices = false)
    {
        AppRouter::shared().resetForTests();
        s.world.setInstalled(true);
        s.world.setHistoryDay("2026-02-01", QJsonObject());
        QJsonObject account{{"linked", linked}, {"device_id", "M1"}, {"updated_at", 1.0}};
        if (prices)
            account.insert("pricing", FocusEngine::wallet("pricing", {}).json);
        s.world.setAccount(account);
        GuardState::Options options;
        options.intervalMs = 0;
        state = std::make_unique<GuardState>(GuardState::Backend::live(), GuardState::Neighbours{}, options);
        // Parts of the pass land from the pool: read until the account shows.
        EXPECT_TRUE(nv::test::waitUntil([&] {
            state->refresh();
            QTest::qWait(20);
            return state->account().present && state->account().linked == linked && state->firstDay()
                && bool(state->pricing()) == prices;
        }, 10000));
    }

    void pass() { FocusHousekeeping{*state, *s.desk, router, goals}.pass(s.clock.now()); }
};

} // namespace

TEST(FocusHousekeepingTest, SignedInPassReportsSetupHandsOnThePickedTopUpAndClosesOldGoals)
{
    Today t(true, true);
    t.s.desk->setTopupAfterSignIn(QString("topup.5"));
    t.router.setSheet(FocusSheet::emergency());
    t.goals.start({"Draft the letter"}, t.s.clock.now().addSecs(-60));
    t.goals.setDone(0, true);

    t.pass();
    ASSERT_TRUE(nv::test::waitUntil([&] { return t.s.desk->promptLoaded() && !t.s.desk->reloading(); }, 10000));
    EXPECT_EQ(t.s.sent("wallet", "prompt-event"), 1);
    EXPECT_EQ(t.s.sent("deep", "get"), 1);
    EXPECT_EQ(t.s.sent("wallet", "prompt-signed-out"), 0);

    EXPECT_FALSE(t.s.desk->topupAfterSignIn());
    EXPECT_FALSE(t.router.sheet());
    EXPECT_EQ(AppRouter::shared().tab(), NVDestination::wallet);
    EXPECT_EQ(AppRouter::shared().wantsRechargeItem(), QString("topup.5"));

    EXPECT_TRUE(t.goals.goals().isEmpty());
    EXPECT_TRUE(t.s.toast());

    // While a session runs, goals stay even past their time.
    ASSERT_TRUE(FocusEngine::deepStart(25).ok);
    ASSERT_TRUE(t.s.reload());
    t.goals.start({"Draft the letter"}, t.s.clock.now().addSecs(-60));
    t.pass();
    EXPECT_EQ(t.goals.goals().size(), 1);
}

TEST(FocusHousekeepingTest, APickedTopUpWaitsForAPriceList)
{
    Today t(true);
    ASSERT_FALSE(MoneyStore::shared().pricing());
    t.s.desk->setTopupAfterSignIn(QString("topup.5"));
    t.pass();
    EXPECT_EQ(t.s.desk->topupAfterSignIn(), QString("topup.5"));
    EXPECT_EQ(AppRouter::shared().tab(), NVDestination::today);
}

TEST(FocusHousekeepingTest, SignedOutPassAsksOnlyForTheSuggestionAndEndsGoals)
{
    Today t(false);
    t.goals.start({"Read"}, std::nullopt);
    ASSERT_TRUE(FocusEngine::deepStart(25).ok);

    t.pass();
    ASSERT_TRUE(nv::test::waitUntil([&] { return t.s.desk->signedOutPrompt(); }, 10000));
    EXPECT_EQ(t.s.engine->requests().last().items.value("day0"), "2026-02-01");
    // Signed out, nothing of Deep Focus is asked, and the desk shows no session...
    EXPECT_EQ(t.s.sent("deep", "get"), 0);
    EXPECT_EQ(t.s.sent("wallet", "prompt-event"), 0);
    // ...so goals end even though the engine still runs one.
    EXPECT_TRUE(t.goals.goals().isEmpty());
}
