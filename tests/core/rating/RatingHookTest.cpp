// The rating hook: the facts lent for one ask only, the gate's calm moments
// and good days, and nothing ever shown in a Linux build.
#include "core/rating/NVRatingHook.h"
#include "core/rating/RatingGate.h"
#include "core/rating/StoreRating.h"

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Keeps the three times in plain members, so a test can set them beforehand and see what was
// written. An empty value means nothing has been recorded.
class FakeMemory final : public RatingMemory {
public:
    std::optional<double> installed, asked, paid;
    std::optional<double> installedAt() override { return installed; }
    void setInstalledAt(double at) override { installed = at; }
    std::optional<double> askedAt() override { return asked; }
    void setAskedAt(double at) override { asked = at; }
    std::optional<double> lastPaymentAt() override { return paid; }
    void setLastPaymentAt(double at) override { paid = at; }
};

} // namespace

TEST(RatingHookTest, GateAndGoodDays)
{
    // A set of facts that passes the gate. Each check below changes one thing, so a failure points
    // to a single condition.
    RatingFacts calm;
    calm.goodDays = 4;
    calm.mayAsk = true;
    const double now = 100 * 86400.0;
    RatingGate::Context c{RatingMoment::improvement, calm, now, now - 30 * 86400.0, std::nullopt, std::nullopt};
    EXPECT_TRUE(RatingGate::shouldAsk(c));
    auto with = [&](auto change) {
        // A fresh copy for each call keeps one change from carrying over into the next.
        RatingGate::Context d = c;
        change(d);
        return RatingGate::shouldAsk(d);
    };
    EXPECT_FALSE(with([](auto& d) { d.facts.mayAsk = false; }));
    EXPECT_FALSE(with([](auto& d) { d.facts.sheetOpen = true; }));
    EXPECT_FALSE(with([](auto& d) { d.facts.goodDays = 2; }));
    EXPECT_FALSE(with([](auto& d) { d.moment = RatingMoment::setup; }));
    EXPECT_FALSE(with([&](auto& d) { d.askedAt = now - 86400.0; }));
    EXPECT_FALSE(with([&](auto& d) { d.installedAt = now - 86400.0; }));

    EXPECT_EQ(RatingGate::goodDays(std::nullopt), 0);
    NVStatsGrid grid;
    grid.today = "2026-12-19";
    // Odd days are within their limits. The 11th is one of them but lies before the seven days
    // counted.
    for (int d = 10; d <= 19; ++d)
        grid.days << NVGridDay{QString("2026-12-%1").arg(d), d % 2 ? NVGridStatus::within : NVGridStatus::over};
    EXPECT_EQ(RatingGate::goodDays(grid), 3); // 12..18 hold 13, 15, 17; today left out
}

TEST(RatingHookTest, HookLendsFactsForOneAskAndNeverAsksHere)
{
    EXPECT_FALSE(StoreRating::mayAsk(false, false));
    EXPECT_FALSE(NVRatingHook::mayAsk());

    NVRatingHook hook;
    // The prompter takes ownership below. The raw pointer stays usable for as long as the hook
    // keeps that prompter.
    auto* memory = new FakeMemory;
    std::optional<RatingFacts> seen;
    int shown = 0;
    // The facts source reads pending() during the ask and keeps a copy in seen. That shows the
    // facts were there while asking, and the check after the call shows they are gone again.
    hook.setPrompterForTests(std::make_unique<RatingPrompter>(
        std::unique_ptr<RatingMemory>(memory), [&] { return seen = hook.pending(); }, [&] { ++shown; },
        [] { return 50 * 86400.0; }));
    RatingFacts facts;
    facts.paymentOpen = true;
    facts.mayAsk = NVRatingHook::mayAsk();
    hook.maybeAsk(RatingMoment::payment, facts);
    EXPECT_EQ(seen, facts);
    EXPECT_FALSE(hook.pending());
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(memory->paid); // mayAsk false: nothing recorded

    // Where a store may ask, the prompter records the payment and then the ask.
    facts.mayAsk = true;
    hook.maybeAsk(RatingMoment::payment, facts);
    EXPECT_TRUE(memory->paid);
    // The payment sheet is still open in these facts, so the payment is noted without an ask.
    EXPECT_FALSE(memory->asked);
    RatingFacts good;
    good.goodDays = 5;
    good.mayAsk = true;
    // Puts the install and the payment almost fifty days before the prompter's fixed clock, so
    // neither is recent. The call above had just recorded a payment at the current time.
    memory->installed = 1.0;
    memory->paid = 1.0;
    hook.maybeAsk(RatingMoment::improvement, good);
    // One showing in all three calls together.
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(memory->asked);
}
