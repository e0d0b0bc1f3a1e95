/*
 * Checks the data behind the wallet page: its messages, top-up cards, caps, limits, refund offers,
 * usage rows and statement. Small builders make a wallet, a price list or a statement row, and
 * page() passes them to WalletPageData::make with a fixed language and time. Expected texts are
 * mostly looked up by catalog key and amounts are written by the wallet's own currency, so the
 * tests pin which text is chosen and with which values. The label, icon and date helpers are also
 * called directly, without a page.
 */
#include "core/l10n/NVText.h"
#include "core/money/MoneyDates.h"
#include "core/money/WalletPageData.h"
#include "core/wallet/MoneyError.h"

#include <gtest/gtest.h>

#include <limits>

using namespace nv;

namespace {

const QString en = QStringLiteral("en");
// A fixed moment stands in for the clock. At noon UTC the date is also the same in nearly all time
// zones.
const QDateTime kNoon(QDate(2026, 3, 15), QTime(12, 0), QTimeZone::utc());

// Fills the catalog text for a key in English with the given arguments, which is how the tests
// state what the page should say.
template <typename... Args>
QString t(const char* key, const Args&... args)
{
    return nv::tr(QString::fromLatin1(key), args..., inLanguage(en));
}

WalletInfo wallet(qint64 balance = 1500)
{
    WalletInfo w;
    w.currency = {QStringLiteral("INR"), 2, QStringLiteral("₹")};
    w.balanceMinor = balance;
    return w;
}

// Writes an amount in the same currency as wallet(), so expected texts follow its symbol and
// format.
QString money(qint64 minor)
{
    return wallet().currency.text(minor);
}

// The price doubles as the end of the item's name, so 100 gives "topup.100" and different prices
// never share a name.
PricedItem topup(qint64 price)
{
    PricedItem i;
    i.item = QStringLiteral("topup.%1").arg(price);
    i.kind = QStringLiteral("topup");
    i.amountMinor = price;
    return i;
}

// Sets a checkout because a page without one offers no top-up; the test for that case resets it.
PricingInfo pricing(const QList<qint64>& prices)
{
    PricingInfo p;
    p.checkout = QStringLiteral("razorpay");
    for (qint64 price : prices)
        p.items << topup(price);
    return p;
}

// Lets a test name just the inputs it cares about. The order differs from make(): the error comes
// before the kept offers and the sectors here, and after them there.
WalletPageData page(const std::optional<WalletInfo>& w, const std::optional<PricingInfo>& p = std::nullopt,
                    const QList<MoneyRow>& rows = {}, const std::optional<MoneyError>& error = std::nullopt,
                    const QSet<QString>& kept = {}, const QList<WalletPageData::UseSector>& sectors = {})
{
    return WalletPageData::make(w, p, rows, kept, sectors, error, en, kNoon, false, {});
}

MoneyRow row(const QString& id, const QString& kind, qint64 amount)
{
    MoneyRow r;
    r.id = id;
    r.kind = kind;
    r.amountMinor = amount;
    return r;
}

// Lists the card prices in page order, so one comparison covers both the selection and the
// sorting.
QList<qint64> minors(const WalletPageData& d)
{
    QList<qint64> out;
    for (const TopupCardData& c : d.topups)
        out << c.minor;
    return out;
}

QList<bool> enabled(const WalletPageData& d)
{
    QList<bool> out;
    for (const TopupCardData& c : d.topups)
        out << c.enabled;
    return out;
}

} // namespace

TEST(WalletPageDataTest, PagesWithoutAFullWalletSayWhy)
{
    const MoneyError offline(QStringLiteral("offline"), QStringLiteral("No connection"));
    const MoneyError refused(QStringLiteral("forbidden"), QStringLiteral("Not for you"));
    WalletInfo inactive = wallet();
    inactive.walletActive = false;

    // With neither a wallet nor an error the page is still loading. Once an error such as a
    // refusal is known, its own text is shown.
    EXPECT_EQ(page(std::nullopt).message, t("wallet.x.loading"));
    EXPECT_EQ(page(std::nullopt, {}, {}, refused).message, "Not for you");
    // An inactive wallet outranks both the price list and the offline error: the page says it is
    // not sold here, and shows no cards and no jar threshold.
    const WalletPageData notSold = page(inactive, pricing({100}), {}, offline);
    EXPECT_FALSE(notSold.ready);
    EXPECT_EQ(notSold.message, t("wallet.notSoldHere"));
    EXPECT_TRUE(notSold.topups.isEmpty());
    EXPECT_FALSE(notSold.jarLowBelow);

    // With a wallet in hand a timeout reads as being offline, the page stays ready, and the
    // error's own text "x" is not shown.
    const WalletPageData timeout = page(wallet(), {}, {}, MoneyError(QStringLiteral("timeout"), QStringLiteral("x")));
    EXPECT_TRUE(timeout.ready);
    EXPECT_EQ(timeout.message, t("wallet.offline"));
    // A refusal because of the balance cap leaves the page's message empty.
    EXPECT_EQ(page(wallet(), {}, {}, MoneyError(QStringLiteral("balance_cap"), QStringLiteral("x"))).message, "");
}

TEST(WalletPageDataTest, TopUpCardsAreSortedAndSetTheJarThresholds)
{
    struct Case {
        QList<qint64> prices, order;
        qint64 low, plenty;
    };
    // The jar is low below the cheapest card. It is full from the third cheapest, or from the
    // dearest when there are fewer than three: 100, 200, 500 and 1000 give 500, while 100 and 500
    // also give 500. A single card sets both thresholds.
    for (const Case& c : {Case{{500, 100, 1000}, {100, 500, 1000}, 100, 1000}, Case{{100, 500}, {100, 500}, 100, 500},
                          Case{{1000, 100, 500, 200}, {100, 200, 500, 1000}, 100, 500}, Case{{300}, {300}, 300, 300}}) {
        const WalletPageData d = page(wallet(), pricing(c.prices));
        EXPECT_EQ(minors(d), c.order);
        EXPECT_EQ(d.jarLowBelow, c.low);
        EXPECT_EQ(d.jarPlentyFrom, c.plenty);
        EXPECT_TRUE(d.canTopUp);
    }
    const WalletPageData none = page(wallet(), pricing({}));
    // Without cards there is nothing to measure against, so the threshold is unset rather than 0.
    EXPECT_FALSE(none.jarLowBelow);
    EXPECT_FALSE(none.canTopUp);
}

TEST(WalletPageDataTest, TheBalanceCapDisablesTheCardsThatWouldPassIt)
{
    PricingInfo p = pricing({100, 500, 1000});
    p.firstBonusMinor = 100;
    p.firstBonusOffered = true;
    WalletInfo w = wallet(1500);
    w.balanceCapMinor = 2000;
    const WalletPageData capped = page(w, p);
    // The bonus counts towards the cap of 2000: 1500 + 100 + 100 = 1700 fits, while 1500 + 500 +
    // 100 = 2100 does not, although it would fit without the bonus.
    EXPECT_EQ(enabled(capped), (QList<bool>{true, false, false}));
    // The note names the amounts that are closed right now, while the line below it states the cap
    // itself.
    EXPECT_EQ(capped.capNow, t("wallet.capNow", money(500) + " and " + money(1000), money(2000)));
    EXPECT_EQ(capped.capLine, t("wallet.cap", money(2000)));
    EXPECT_EQ(capped.firstBonus, t("wallet.firstBonusAmt", "+" + money(100)));

    // No cap of the wallet's own: the price list's applies; none at all leaves every card open.
    p.balanceCapMinor = 3000;
    // The wallet's cap of 0 means it names none, so the 3000 of the price list takes its place.
    w.balanceCapMinor = 0;
    EXPECT_EQ(page(w, p).capLine, t("wallet.cap", money(3000)));
    p.balanceCapMinor = 0;
    const WalletPageData open = page(w, p);
    EXPECT_EQ(enabled(open), (QList<bool>{true, true, true}));
    EXPECT_EQ(open.capLine, "");
    EXPECT_FALSE(open.capNow);

    // Server amounts whose sum passes the range count as over the cap.
    WalletInfo huge = wallet(std::numeric_limits<qint64>::max() - 50);
    huge.balanceCapMinor = std::numeric_limits<qint64>::max();
    // The balance is 50 short of the largest value and the card adds 100, so a plain sum would
    // wrap to a negative number and look as if it were under the cap.
    EXPECT_EQ(enabled(page(huge, pricing({100}))), QList<bool>{false});
}

TEST(WalletPageDataTest, WalletLinesComeFromTheWalletAndThePrices)
{
    WalletInfo w = wallet(1500);
    // More than the balance on purpose: the page must not claim that more is kept ready than the
    // wallet holds, so 1500 is expected below.
    w.keptReadyMinor = 9000;
    w.aboutMinutes = 0;
    w.otherDeviceOnlyMinor = 300;
    w.limits.dayCapMinor = 5000;
    w.limits.monthlyCapMinor = 50000;
    w.limits.monthlyLimitMinor = 20000;
    w.limits.spentTodayMinor = 100;
    PricingInfo p = pricing({100});
    p.spendableOn = QStringList{"mac", "android", "chromeos"};
    p.taxWords = QStringLiteral("plus_tax");
    const WalletPageData d = page(w, p);
    EXPECT_EQ(d.keptReady, t("wallet.keptReady", money(1500)));
    // An estimate of zero minutes is left out rather than shown as 0.
    EXPECT_FALSE(d.aboutMinutes);
    EXPECT_EQ(d.androidOnly, t("wallet.androidOnly", money(300)));
    // The day is given just a cap, so the cap is shown. The month has a limit of 20000 as well as
    // a cap of 50000, and the limit is shown. What was spent this month is not set here and reads
    // as 0.
    EXPECT_EQ(d.limitsLine, t("wallet.limitsLine", money(100), money(5000), money(0), money(20000)));
    // Known platform ids become names, "mac" becoming Linux, and "chromeos" is shown as it came.
    EXPECT_EQ(d.spendableOn, t("wallet.spendableOn", QStringLiteral("Linux, Android and chromeos")));
    EXPECT_TRUE(d.plusTax);
    EXPECT_EQ(d.topups[0].taxShort, t("price.taxShort"));
    EXPECT_EQ(d.topups[0].accessibleName, t("recharge.titleMoney", money(100)));
    EXPECT_FALSE(d.noCheckout);

    // The wallet's own platform list wins over the price list's.
    w.spendableOn = QStringList{"iphone"};
    EXPECT_EQ(page(w, p).spendableOn, t("wallet.spendableOn", QStringLiteral("iPhone")));
}

TEST(WalletPageDataTest, WithoutACheckoutNothingCanBeToppedUp)
{
    PricingInfo p = pricing({100});
    p.checkout.reset();
    EXPECT_EQ(page(wallet(), p).noCheckout, t("mac.wallet.noCheckout"));
    PricedItem usd = topup(900);
    usd.kind = QStringLiteral("minutes");
    // One item with this rail is enough to change the note to the USD text, even though it is no
    // top-up itself. Topping up stays impossible.
    usd.exactRail = QStringLiteral("paddle-usd");
    p.items << usd;
    const WalletPageData d = page(wallet(), p);
    EXPECT_FALSE(d.canTopUp);
    EXPECT_EQ(d.noCheckout, t("mac.wallet.noCheckoutUsd"));
}

TEST(WalletPageDataTest, TaxWordsAndPayServiceFollowThePriceGroup)
{
    struct Case {
        std::optional<QString> words;
        const char* key;
    };
    // Two spellings share the general tax line. Words that are absent or unknown give an empty
    // text, so the page makes no claim about tax.
    for (const Case& c : {Case{QStringLiteral("plus_tax"), "wallet.plusTaxMoney"},
                          Case{QStringLiteral("gst_included"), "wallet.gstMoney"},
                          Case{QStringLiteral("taxes_included"), "wallet.taxMoney"},
                          Case{QStringLiteral("tax_included"), "wallet.taxMoney"}, Case{std::nullopt, nullptr},
                          Case{QStringLiteral("odd"), nullptr}})
        EXPECT_EQ(WalletPageData::taxLineOf(c.words, en), c.key ? t(c.key) : QString());

    PricingInfo p = pricing({100});
    // The group is still the default here. Changing it to "usd" alone switches the service, and
    // without a price list none is named.
    EXPECT_EQ(page(wallet(), p).payVia, t("pay.via.webRazorpay"));
    p.groupID = QStringLiteral("usd");
    EXPECT_EQ(page(wallet(), p).payVia, t("pay.via.webPaddle"));
    EXPECT_EQ(page(wallet()).payVia, "");
}

TEST(WalletPageDataTest, KeptRefundOffersAreLeftOut)
{
    WalletInfo w = wallet();
    // The second offer carries a reason without a text of its own; it must read like an offer
    // without a reason and not show the raw key.
    w.refundOffers = {RefundOffer{"p1", 500, std::nullopt, std::nullopt},
                      RefundOffer{"p2", 700, std::nullopt, QStringLiteral("no_such_reason")},
                      RefundOffer{"p3", 900, std::nullopt, std::nullopt}};
    // "p3" is in the kept set and is left out, while the other two stay in their order.
    const WalletPageData d = page(w, {}, {}, {}, {"p3"});
    ASSERT_EQ(d.refundOffers.size(), 2);
    EXPECT_EQ(d.refundOffers[0].text, t("wallet.refundOffer", money(500)));
    EXPECT_EQ(d.refundOffers[1].text, t("wallet.refundOffer", money(700)));
    EXPECT_EQ(d.refundOffers[1].refundLabel, t("spend.refundIt", money(700)));
    EXPECT_EQ(d.refundOffers[1].keepLabel, t("spend.keepBalance"));
}

TEST(WalletPageDataTest, UseRowsAreOpenOnlyWithMinutesLeft)
{
    const WalletPageData d = page(wallet(), {}, {}, {}, {}, {{"yt", "YouTube", -3}, {"ig", "Instagram", 2}});
    ASSERT_EQ(d.use.size(), 2);
    // The -3 minutes count as 0, so the row is closed and no negative number reaches the page.
    EXPECT_EQ(d.use[0].chip, t("wallet.closed"));
    EXPECT_FALSE(d.use[0].open);
    EXPECT_EQ(d.use[0].freeMinutes, 0);
    EXPECT_EQ(d.use[1].chip, t("wallet.left", QStringLiteral("2")));
    EXPECT_TRUE(d.use[1].open);
    // The spoken name joins the title and the chip, so it also tells whether minutes are left.
    EXPECT_EQ(d.use[1].accessibleName, "Instagram, " + d.use[1].chip);
}

TEST(WalletPageDataTest, TheNewestCreditIsTheFirstRowThatAddedMoney)
{
    const WalletPageData empty = page(wallet());
    EXPECT_EQ(empty.noRows, t("wallet.noRows"));
    EXPECT_FALSE(empty.newestCreditID);

    // The order of the list decides, not the size of the amount. The spend is negative and the
    // first top-up is 0, so both are skipped, and the purchase of 500 is taken although 900
    // follows.
    const WalletPageData d = page(wallet(), {}, {row("s", "spend", -200), row("z", "topup", 0), row("r", "purchase", 500),
                                                 row("q", "topup", 900)});
    EXPECT_EQ(d.newestCreditID, "r");
    EXPECT_EQ(d.newestCreditAmount, money(500));
    EXPECT_EQ(d.noRows, "");
    // Rows that are no credit still appear in the statement.
    EXPECT_EQ(d.rows.size(), 4);
}

TEST(WalletPageDataTest, ItemNamesByKind)
{
    EXPECT_EQ(WalletPageData::itemName("minutes.15", en), t("wallet.itemMinutes", QStringLiteral("15")));
    EXPECT_EQ(WalletPageData::itemName("pass.30", en), t("wallet.rowPass", QStringLiteral("30")));
    // A name without a readable number still gets the minutes text, with 0 in it.
    EXPECT_EQ(WalletPageData::itemName("minutes.x", en), t("wallet.itemMinutes", QStringLiteral("0")));
    EXPECT_EQ(WalletPageData::itemName("break", en), t("wallet.rowBreak"));
    // Other kinds have no wording here, so the raw name is returned.
    EXPECT_EQ(WalletPageData::itemName("topup.100", en), "topup.100");
}

TEST(WalletPageDataTest, RowLabelsAndIcons)
{
    // Builds a spend row in which the item, target and minutes may be missing, since the label and
    // the icon depend on which of them are known.
    const auto spend = [](std::optional<QString> item, std::optional<QString> target, std::optional<qint64> minutes = {}) {
        MoneyRow r = row("s", "spend", -100);
        r.item = item;
        r.target = target;
        r.minutes = minutes;
        return r;
    };
    MoneyRow returned = row("p", "purchase", 500);
    returned.returned = true;
    // Copied after returned is set, so both marks apply and the returned wording must wrap the
    // other-device label.
    MoneyRow otherReturned = returned;
    otherReturned.otherDevice = true;
    MoneyRow other = row("b", "bonus", 100);
    other.otherDevice = true;
    struct Case {
        MoneyRow row;
        QString label, icon;
    };
    const QString fifteen = QStringLiteral("15");
    // For spent minutes, the 20 recorded in the row win over the 15 in the item's name. Without a
    // target the label says YouTube but the icon stays the coin. A site gets a general label
    // without its address. An item that is missing or of an unknown kind gets the plain spend
    // label, and the icon can then still come from the target, as "vert" shows.
    const QList<Case> cases{
        {returned, t("mac.wallet.rowReturned", t("wallet.rowTopup")), "prop_10_gold_coin"},
        {otherReturned, t("mac.wallet.rowReturned", t("wallet.row.otherDevice")), "prop_10_gold_coin"},
        {other, t("wallet.row.otherDevice"), "fx_06_sparkle"},
        {row("e", "exact_topup", 100), t("wallet.rowExact"), "prop_10_gold_coin"},
        {row("f", "refund", 100), t("wallet.rowRefund"), "prop_10_gold_coin"},
        {row("c", "convert", 100), t("wallet.rowConvert"), "prop_10_gold_coin"},
        {row("a", "adjust", -100), t("wallet.rowAdjust"), "prop_10_gold_coin"},
        {spend("minutes.15", "site:example.org"), t("wallet.rowSite", fifteen), "prop_10_gold_coin"},
        {spend("minutes.15", "ig"), t("wallet.rowSpentMin", "Instagram", fifteen), "card_02_heart_likes"},
        {spend("minutes.15", std::nullopt), t("wallet.rowSpentMin", "YouTube", fifteen), "prop_10_gold_coin"},
        {spend("minutes.15", "yt", 20), t("wallet.rowSpentMin", "YouTube", QStringLiteral("20")), "card_01_video_play"},
        {spend("pass.15", std::nullopt), t("wallet.rowPass", fifteen), "card_04_short_video"},
        {spend("break", std::nullopt), t("wallet.rowBreak"), "prop_11_alarm_clock"},
        {spend(std::nullopt, "vert"), t("wallet.rowSpend"), "card_04_short_video"},
        {spend("gift.3", "site:x.org"), t("wallet.rowSpend"), "prop_10_gold_coin"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WalletPageData::rowLabel(c.row, en), c.label) << c.row.kind.toStdString();
        EXPECT_EQ(WalletPageData::rowIcon(c.row), c.icon) << c.label.toStdString();
    }
}

TEST(WalletPageDataTest, StatementAmountsAreSignedAndNeverNegatedPastTheRange)
{
    const MoneyCurrency c = wallet().currency;
    // The minus is the typographic sign U+2212 and not a hyphen, and it stands before the currency
    // symbol.
    EXPECT_EQ(WalletPageData::statementRow(row("a", "spend", -250), c, en).amount, QString(u'\u2212') + money(250));
    const StatementRowData credit = WalletPageData::statementRow(row("b", "topup", 250), c, en);
    EXPECT_EQ(credit.amount, "+" + money(250));
    EXPECT_TRUE(credit.credit);
    const StatementRowData zero = WalletPageData::statementRow(row("z", "adjust", 0), c, en);
    // Zero carries no sign and is not a credit.
    EXPECT_EQ(zero.amount, money(0));
    EXPECT_FALSE(zero.credit);
    EXPECT_EQ(zero.date, "");
    // The smallest 64-bit number has no positive counterpart, so negating it would overflow. The
    // amount is left empty instead.
    EXPECT_EQ(WalletPageData::statementRow(row("m", "spend", std::numeric_limits<qint64>::min()), c, en).amount, "");

    MoneyRow dated = row("d", "topup", 100);
    dated.ref = QStringLiteral("pay_1");
    dated.at = kNoon;
    const StatementRowData d = WalletPageData::statementRow(dated, c, en);
    EXPECT_EQ(d.ref, "pay_1");
    EXPECT_EQ(d.date, MoneyDates::dayShortMonth(kNoon, en));
}

TEST(WalletPageDataTest, DatesFollowTheLanguage)
{
    // Passed explicitly so that the expected day does not depend on the time zone of the machine
    // running the test.
    const QTimeZone utc = QTimeZone::utc();
    struct Case {
        QString language, shortDate, longDate;
    };
    // English shortens March in the short form, while the French and Hindi texts are the same in
    // both, so equal results there are correct.
    for (const Case& c : {Case{"en", "15 Mar", "15 March"}, Case{"fr", "15 mars", "15 mars"},
                          Case{"hi", "15 मार्च", "15 मार्च"}}) {
        EXPECT_EQ(MoneyDates::dayShortMonth(kNoon, c.language, utc), c.shortDate);
        EXPECT_EQ(MoneyDates::dayMonth(kNoon, c.language, utc), c.longDate);
    }
    EXPECT_EQ(MoneyDates::monthName(kNoon, "en", utc), "March");
}
