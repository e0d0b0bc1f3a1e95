// The keep banner's model: when it is drawn, and its texts with and
// without the tax wording.
#include "core/focus/KeepBannerModel.h"
#include "PassFixtures.h"

#include <gtest/gtest.h>

using namespace nv;
using test::passNow;

namespace {

const V3Words kKeepW{QStringLiteral("en")};

// The server's request for a banner: 50000 minor units, shown as ₹500.00. With show off, the rest
// stays the same, so the flag alone hides it.
V3PromptState asked(bool show = true)
{
    return V3PromptState::from(
        {{"banner", QJsonObject{{"show", show}, {"item", "topup.500"}, {"amount_minor", 50000}}}});
}

} // namespace

TEST(KeepBannerModelTest, DrawnOnlyWhileNothingHoldsItBack)
{
    const auto m = KeepBannerModel::make(asked(), test::passPricing(), {}, std::nullopt, passNow(), kKeepW);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->text, "Keep ₹500.00 in your wallet for moments that matter.");
    EXPECT_EQ(m->addTitle, "Add ₹500.00");
    EXPECT_EQ(m->hideLabel, "Hide");
    EXPECT_EQ(m->item, "topup.500");
    EXPECT_EQ(m->amountMinor, 50000);

    V3DeepState running;
    running.active = true;
    running.session = V3DeepSession{};
    V3DeepState idleFlag;
    // The flag and the session are separate fields, and only a present session holds the banner
    // back.
    idleFlag.active = true; // no session: nothing runs
    struct Case {
        const char* name;
        V3PromptState prompt;
        std::optional<V3Pricing> pricing;
        V3DeepState deep;
        std::optional<QDateTime> focusUntil;
        bool drawn;
    };
    // Each row changes one thing from the drawn banner above, so each reason has to work alone. A
    // lock ending in 60 seconds hides it, while one ending exactly now is already over. A missing
    // checkout is enough to hide it even with the wallet on.
    const QList<Case> cases{
        {"not asked", asked(false), test::passPricing(), {}, std::nullopt, false},
        {"focus lock runs", asked(), test::passPricing(), {}, passNow().addSecs(60), false},
        {"focus lock over", asked(), test::passPricing(), {}, passNow(), true},
        {"deep session", asked(), test::passPricing(), running, std::nullopt, false},
        {"deep flag without a session", asked(), test::passPricing(), idleFlag, std::nullopt, true},
        {"no price list", asked(), std::nullopt, {}, std::nullopt, false},
        {"wallet off", asked(), test::passPricing({{"wallet_active", false}}), {}, std::nullopt, false},
        {"no checkout", asked(), test::passPricing({{"checkout", QJsonValue()}}), {}, std::nullopt, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeepBannerModel::make(c.prompt, c.pricing, c.deep, c.focusUntil, passNow(), kKeepW).has_value(), c.drawn)
            << c.name;
}

// The tax words belong to the button, where the amount to pay is named; the sentence about keeping
// money in the wallet stays as it is.
TEST(KeepBannerModelTest, TaxWordingOnlyOnTheButtonAndOnlyForPlusTax)
{
    const auto plus = KeepBannerModel::make(asked(), test::passPricing({{"tax", QJsonObject{{"words", "plus_tax"}}}}), {},
                                            std::nullopt, passNow(), kKeepW);
    EXPECT_EQ(plus->addTitle, "Add ₹500.00 + tax");
    EXPECT_EQ(plus->text, "Keep ₹500.00 in your wallet for moments that matter.");
    // The value here has a trailing space. The match is exact, with no trimming, so any such near
    // miss falls back to the plain title.
    const auto other = KeepBannerModel::make(asked(), test::passPricing({{"tax", QJsonObject{{"words", "plus_tax "}}}}), {},
                                             std::nullopt, passNow(), kKeepW);
    EXPECT_EQ(other->addTitle, "Add ₹500.00");
}
