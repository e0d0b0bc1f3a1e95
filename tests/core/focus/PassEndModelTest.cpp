// The pass-end sheet's texts: the count, the lock line, and the price of
// another pass, from the wallet or at the checkout.
#include "core/focus/PassEndModel.h"
#include "PassFixtures.h"

#include <gtest/gtest.h>

using namespace nv;

namespace {

const V3Words kEndW{QStringLiteral("en")};

// A view after the second of three passes, offering 15 minutes for 3000 minor units, which is
// ₹30.00. Passing std::nullopt gives a view without an offer.
V3PassEndView endView(std::optional<V3PassEndView::Offer> offer = V3PassEndView::Offer{"pass.15", 15, 3000})
{
    V3PassEndView v;
    v.n = 2;
    v.max = 3;
    v.buyAnother = offer;
    return v;
}

} // namespace

TEST(PassEndModelTest, CountAndWhatFollows)
{
    const PassEndModel m = PassEndModel::make(endView(), test::passPricing(), std::nullopt, QTimeZone::utc(), kEndW);
    EXPECT_EQ(m.title, "Pass over");
    EXPECT_EQ(m.count, "Pass 2 of 3 today");
    EXPECT_EQ(m.text, "Your pass has ended. Shorts and Reels are closed again.");
    EXPECT_EQ(m.stopTitle, "Stop here");
    EXPECT_EQ(m.buyAnotherItem, "pass.15");

    V3PassEndView locked = endView(std::nullopt);
    // 00:30 UTC is 06:00 in Kolkata, which is Saturday 7 March in both zones.
    locked.lockedOpenAt = QDateTime(QDate(2026, 3, 7), QTime(0, 30), QTimeZone::utc());
    locked.hiddenReason = "locked";
    const PassEndModel l = PassEndModel::make(locked, test::passPricing(), std::nullopt, QTimeZone("Asia/Kolkata"), kEndW);
    EXPECT_EQ(l.text, "Passes open again on Saturday 7 Mar.");
    EXPECT_FALSE(l.buyAnotherTitle);
    EXPECT_FALSE(l.buyAnotherItem);

    // A reason to hold it back wins over an offer.
    V3PassEndView hidden = endView();
    // The offer is still set here, so the missing title can only come from the reason.
    hidden.hiddenReason = "spend_cap";
    EXPECT_FALSE(PassEndModel::make(hidden, test::passPricing(), std::nullopt, QTimeZone::utc(), kEndW).buyAnotherTitle);
}

TEST(PassEndModelTest, WalletPriceOnlyWhenTheMoneyCoversIt)
{
    // The dollar rail writes the checkout price apart from the wallet's.
    const V3Pricing usd = test::passPricing(
        {{"items", QJsonArray{QJsonObject{{"item", "pass.15"}, {"kind", "pass"}, {"minutes", 15}, {"amount_minor", 3000},
                                          {"exact_rail", "paddle-usd"}, {"exact_usd_minor", 99}}}}});
    const QString wallet = "Buy another for ₹30.00";
    // With no limits given, the title must show the checkout price. value() throws if there is no
    // title, so a lost offer can't pass unseen.
    const QString checkout = PassEndModel::make(endView(), usd, std::nullopt, QTimeZone::utc(), kEndW).buyAnotherTitle.value();
    // The table tells wallet from checkout by the title alone, so it proves something only while
    // the two differ.
    ASSERT_NE(checkout, wallet);
    struct Case {
        const char* name;
        std::optional<V3Limits> limits;
        QString title;
    };
    // The price is 3000. A spendable figure decides when there is one: 3000 pays from the wallet
    // although the balance is 100, and 2999 doesn't although the balance is 100000. Without it the
    // balance is compared in the same way, and with neither figure the checkout price is shown.
    const QList<Case> cases{
        {"spendable equal to the price", test::passLimits({}, 100, 3000), wallet},
        {"one less", test::passLimits({}, 100000, 2999), checkout},
        {"no spendable: the balance decides", test::passLimits({}, 3000), wallet},
        {"balance one less", test::passLimits({}, 2999), checkout},
        {"no money figure", test::passLimits({}, std::nullopt), checkout},
        {"no limits", std::nullopt, checkout},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PassEndModel::make(endView(), usd, c.limits, QTimeZone::utc(), kEndW).buyAnotherTitle, c.title) << c.name;
}
