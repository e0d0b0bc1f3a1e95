/*
 * Checks the picker's texts and the options it lets through, as SpendPickData works them out from
 * a wallet, a price list, an optional error and a language. Small builders make the input, with
 * amounts in minor units, 100 to the rupee, and the tests compare sentences and enabled flags with
 * the result. No engine, file or clock takes part. The limits test changes one wallet step by
 * step, so its later expectations rest on the lines above them.
 */
#include "core/wallet/SpendPickData.h"

#include <gtest/gtest.h>

#include <limits>

using namespace nv;

namespace {

PricedItem minutes(qint64 n, qint64 price, QStringList pay = {"wallet"}, std::optional<qint64> smallest = {})
{
    PricedItem i;
    i.item = QStringLiteral("minutes.%1").arg(n);
    i.kind = "minutes";
    i.minutes = n;
    i.amountMinor = price;
    i.pay = pay;
    i.exactSmallestMinor = smallest;
    return i;
}

// Balance and spendable amount are the same here, so these tests do not show which of the two a
// text is built from.
WalletInfo wallet(qint64 spendable)
{
    WalletInfo w;
    w.balanceMinor = spendable;
    w.spendableMinor = spendable;
    return w;
}

PricingInfo prices(QList<PricedItem> items)
{
    PricingInfo p;
    p.items = items;
    return p;
}

QList<bool> enabled(const SpendPickData& d)
{
    QList<bool> out;
    for (const SpendOptionData& o : d.options)
        out << o.enabled;
    return out;
}

} // namespace

TEST(SpendPickDataTest, WithoutAWalletThereIsNothingToPick)
{
    // Prices alone are not enough: without a wallet the list stays empty, and a given error's
    // message replaces the general sentence.
    const auto offline = SpendPickData::make("yt", "YouTube", std::nullopt, prices({minutes(10, 100)}), std::nullopt, "en");
    EXPECT_EQ(offline.heading, "How long should YouTube open?");
    EXPECT_EQ(offline.have, "The wallet can't be reached right now. Check your connection.");
    EXPECT_TRUE(offline.options.isEmpty());
    const auto refused = SpendPickData::make("yt", "YouTube", std::nullopt, std::nullopt,
                                             MoneyError("offline", "No network."), "en");
    EXPECT_EQ(refused.have, "No network.");
}

TEST(SpendPickDataTest, AnOptionIsEnabledWhenItCanBePaidWithinTheLimits)
{
    WalletInfo w = wallet(40000);
    const PricingInfo p = prices({minutes(10, 40000), minutes(15, 40100), minutes(30, 90000, {"exact"})});
    const auto d = SpendPickData::make("yt", "YouTube", w, p, std::nullopt, "en");
    ASSERT_EQ(d.options.size(), 3);
    EXPECT_EQ(d.have, "You have \u20B9400");
    EXPECT_EQ(d.options[0].label, "10 minutes");
    EXPECT_EQ(d.options[0].accessibleName, "10 minutes, \u20B9400");
    // Spendable equal to the price pays; one rupee more does not; exact always may.
    EXPECT_EQ(enabled(d), (QList<bool>{true, false, true}));
    EXPECT_EQ(d.floorNote, "Passes are paid from your wallet. Top it up on the web first.");
    EXPECT_FALSE(d.limitNote);

    // A daily limit of 1000 with 600 spent: 400 fits, 401 passes it.
    w = wallet(500000);
    w.limits.dayLimitMinor = 100000;
    w.limits.spentTodayMinor = 60000;
    const auto limited = SpendPickData::make("yt", "YouTube", w, p, std::nullopt, "en");
    // The third item is paid by exact checkout, yet 900 does not fit in the 400 left: the daily
    // limit holds for that way of paying too.
    EXPECT_EQ(enabled(limited), (QList<bool>{true, false, false}));
    EXPECT_EQ(limited.limitNote, "\u20B9400 left of your \u20B91,000 daily limit");

    // Spent equal to the limit already counts as reached.
    w.limits.spentTodayMinor = 100000;
    EXPECT_EQ(SpendPickData::make("yt", "YouTube", w, p, std::nullopt, "en").limitNote,
              "You reached today's spending limit (\u20B91,000).");

    w.limits.dayLimitMinor = 0; // no limit at all
    EXPECT_EQ(enabled(SpendPickData::make("yt", "YouTube", w, p, std::nullopt, "en")), (QList<bool>{true, true, true}));
    // The same wallet and prices open nothing for this site, so the choice of site is checked
    // apart from the money.
    EXPECT_EQ(enabled(SpendPickData::make("tiktok", "TikTok", w, p, std::nullopt, "en")),
              (QList<bool>{false, false, false}));
    w.enabled = false;
    EXPECT_EQ(enabled(SpendPickData::make("yt", "YouTube", w, p, std::nullopt, "en")),
              (QList<bool>{false, false, false}));
}

TEST(SpendPickDataTest, TheLineUnderThePickerAndTheRefusals)
{
    const auto d = SpendPickData::make("yt", "YouTube", wallet(40000), prices({minutes(10, 40000), minutes(15, 60000)}),
                                       std::nullopt, "en");
    EXPECT_EQ(SpendPickData::how(std::nullopt, wallet(40000), "en"), "How long?");
    EXPECT_EQ(SpendPickData::how(d.options[0], wallet(40000), "en"), "How long?");
    // The second option costs 60000 with 40000 spendable, so the line names both amounts, where
    // one that can be paid keeps the plain question.
    EXPECT_EQ(SpendPickData::how(d.options[1], wallet(40000), "en"), "You have \u20B9400; this costs \u20B9600.");

    const MoneyCurrency rupees;
    MoneyError cap("spend_cap_reached", "Cap.");
    cap.capMinor = 200000;
    cap.period = "month";
    EXPECT_EQ(SpendPickData::refusal(cap, rupees, "en"), "You reached your \u20B92,000 monthly limit. It resets on .");
    cap.period = "day";
    EXPECT_EQ(SpendPickData::refusal(cap, rupees, "en"), "You reached today's spending limit (\u20B92,000).");
    EXPECT_EQ(SpendPickData::refusal(MoneyError("exact_not_available", "No page."), rupees, "en"),
              "That didn't go through, and nothing was taken: No page.");
}

// Spent amounts come from the server: one far past the limit must not wrap the
// room that is left into a limit reached.
TEST(SpendPickDataTest, AHugeSpentAmountDoesNotWrapTheRoomLeft)
{
    WalletLimits l;
    l.dayLimitMinor = 10000;
    // 10000 less this value does not fit in a qint64; wrapped round it would be negative and read
    // as no room left. The note then has to be about the month, whose 50000 is below the 60000
    // price.
    l.spentTodayMinor = std::numeric_limits<qint64>::min();
    l.monthlyLimitMinor = 50000;
    const auto note = SpendPickData::limitNoteFor(l, MoneyCurrency(), {minutes(15, 60000)}, "en");
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->contains(QStringLiteral("\u20B9500"))) << note->toStdString();
    EXPECT_FALSE(note->contains(QStringLiteral("\u20B9100 daily"))) << note->toStdString();
}
