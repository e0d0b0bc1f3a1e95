/*
 * Checks what the wallet slot shows for a target: nothing, a sign-in, a message, or a price with
 * the balance. Helpers build the priced items and the wallet's availability, and each row hands
 * them to NVWalletSlot::make with a target and a language. Expected messages come from the
 * translation table, so their wording can change without touching the rows, while amounts are
 * spelled out.
 */
#include "core/display/NVWalletSlot.h"

#include "core/l10n/NVText.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

using AK = WalletAvailability::Kind;

PricedItem minutes(qint64 m, qint64 amount, QStringList pay)
{
    PricedItem i;
    i.kind = QStringLiteral("minutes");
    i.minutes = m;
    i.amountMinor = amount;
    i.pay = pay;
    return i;
}

WalletAvailability plain(AK kind)
{
    WalletAvailability a;
    a.kind = kind;
    return a;
}

// The balance stays at 50000 minor units, shown as ₹500, and only the spendable part varies. A row
// can thus tell the amount that is displayed from the amount that decides whether a price can be
// paid.
WalletAvailability ready(qint64 spendable, std::optional<QStringList> targets = {})
{
    WalletInfo w;
    w.balanceMinor = 50000;
    w.spendableMinor = spendable;
    w.targets = targets;
    WalletAvailability a = plain(AK::Ready);
    a.wallet = w;
    return a;
}

TEST(NVWalletSlotTest, Rules)
{
    const QString en = QStringLiteral("en");
    PricingInfo pricing;
    // The longer item stands first, so an answer of ₹30 proves that the fewest minutes are chosen
    // and not the first entry.
    pricing.items = {minutes(30, 9000, {QStringLiteral("wallet")}), minutes(10, 3000, {QStringLiteral("wallet")})};
    const QString cantOpenSite = tr(QStringLiteral("mac.wallet.cantOpen"), QStringLiteral("news.example"), inLanguage(en));
    const QString loading = tr(QStringLiteral("wallet.x.loading"), inLanguage(en));

    struct Row {
        const char* name;
        WalletAvailability availability;
        std::optional<PricingInfo> pricing;
        QString target;
        NVWalletSlot want;
    };
    PricingInfo topupsOnly;
    PricedItem topup;
    topup.kind = QStringLiteral("topup");
    // A price list without any minutes item is treated like no list at all: the slot shows the
    // loading text.
    topupsOnly.items = {topup};
    WalletAvailability off = ready(50000);
    // ready() has filled the optional wallet, so it can be reached directly here.
    off.wallet->walletActive = false;
    // tiktok.com is refused even though this wallet lists no targets. For news.example the list
    // must hold the general entry "site"; the full name alone is not enough. With 2999 spendable
    // against a price of 3000, the price text is empty and the balance is still shown.
    const std::vector<Row> rows{
        {"signed out", plain(AK::SignedOut), pricing, QStringLiteral("yt"), NVWalletSlot::signIn()},
        {"engine too old", plain(AK::EngineOutdated), pricing, QStringLiteral("yt"), NVWalletSlot::hidden()},
        {"offline", plain(AK::Offline), pricing, QStringLiteral("yt"),
         NVWalletSlot::message(plain(AK::Offline).message())},
        {"switched off", off, pricing, QStringLiteral("yt"), NVWalletSlot::hidden()},
        {"tiktok", ready(50000), pricing, QStringLiteral("site:tiktok.com"),
         NVWalletSlot::message(tr(QStringLiteral("mac.wallet.cantOpen"), QStringLiteral("tiktok.com"), inLanguage(en)))},
        {"site through the entry site", ready(50000, QStringList{QStringLiteral("yt"), QStringLiteral("site")}), pricing,
         QStringLiteral("site:news.example"), NVWalletSlot::use(QStringLiteral("₹30"), QStringLiteral("₹500"))},
        {"site named in full only", ready(50000, QStringList{QStringLiteral("yt"), QStringLiteral("site:news.example")}),
         pricing, QStringLiteral("site:news.example"), NVWalletSlot::message(cantOpenSite)},
        {"no pricing", ready(50000), {}, QStringLiteral("yt"), NVWalletSlot::message(loading)},
        {"only top-ups", ready(50000), topupsOnly, QStringLiteral("yt"), NVWalletSlot::message(loading)},
        {"fewest minutes first", ready(50000), pricing, QStringLiteral("yt"),
         NVWalletSlot::use(QStringLiteral("₹30"), QStringLiteral("₹500"))},
        {"one minor unit short", ready(2999), pricing, QStringLiteral("yt"),
         NVWalletSlot::use(QString(), QStringLiteral("₹500"))},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(NVWalletSlot::make(row.availability, row.pricing, row.target, en), row.want);
    }
}

TEST(NVWalletSlotTest, ExactPaymentUnderPlusTax)
{
    PricingInfo pricing;
    // This item can be paid in two ways. With nothing spendable the exact payment is left, and its
    // price carries the plus-tax words. Once 3000 can be spent the wallet covers it, and ₹30
    // stands alone.
    pricing.items = {minutes(10, 3000, {QStringLiteral("wallet"), QStringLiteral("exact")})};
    pricing.taxWords = QStringLiteral("plus_tax");
    const QString en = QStringLiteral("en");
    const QString plus = NVText::text(QStringLiteral("price.plusTax"), {QuobiStrings::Arg::text(QStringLiteral("₹30"))}, en);
    EXPECT_EQ(NVWalletSlot::make(ready(0), pricing, QStringLiteral("ig"), en), NVWalletSlot::use(plus, QStringLiteral("₹500")));
    EXPECT_EQ(NVWalletSlot::make(ready(3000), pricing, QStringLiteral("ig"), en),
              NVWalletSlot::use(QStringLiteral("₹30"), QStringLiteral("₹500")));

    // A currency the money table does not know: its minor units, no decimal point.
    WalletAvailability unknown = ready(50000);
    unknown.wallet->currency = MoneyCurrency{QStringLiteral("XYZ"), 2, QStringLiteral("X")};
    EXPECT_EQ(NVWalletSlot::make(unknown, pricing, QStringLiteral("ig"), en).from, u"X3000");
}

} // namespace
} // namespace nv
