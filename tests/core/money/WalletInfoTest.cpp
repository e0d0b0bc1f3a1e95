/*
 * Pins how a wallet record is built from JSON, what it lets money be spent on and how its balance
 * is written. Most tests send JSON text through readWallet() into WalletInfo::fromJson and look at
 * single fields; the size test builds its JSON in code because its lists are long. The inputs are
 * often malformed on purpose: a bad entry is dropped or replaced by a default without losing the
 * rest of the wallet. The tests share no state.
 */
#include "core/money/WalletInfo.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Text that is not a JSON object arrives as an empty object, which gives no wallet, as "{}" does
// below.
std::optional<WalletInfo> readWallet(const char* json)
{
    return WalletInfo::fromJson(QJsonDocument::fromJson(json).object());
}

} // namespace

TEST(WalletInfoTest, NeedsABalanceUnlessInactive)
{
    EXPECT_FALSE(WalletInfo::fromJson(std::nullopt));
    EXPECT_FALSE(readWallet("{}"));
    const auto inactive = readWallet(R"({"wallet_active": false})");
    ASSERT_TRUE(inactive);
    EXPECT_FALSE(inactive->walletActive);
    // With no balance to read, the other fields keep their defaults, so enabled is true here
    // although the wallet is inactive.
    EXPECT_TRUE(inactive->enabled);
    EXPECT_EQ(inactive->currency, (MoneyCurrency{QStringLiteral("INR"), 0, QStringLiteral("₹")}));
    EXPECT_EQ(inactive->warningSeconds, 5);

    EXPECT_EQ(readWallet(R"({"wallet": {"balance": {"minor": 5000, "currency": "INR"}}})"),
              readWallet(R"({"balance": {"minor": 5000, "currency": "INR"}})"));
    // A "wallet" that is not an object is passed over and the top level is read.
    EXPECT_EQ(readWallet(R"({"wallet": 3, "balance": {"minor": 7}})")->balanceMinor, 7);
    const auto off = readWallet(R"({"wallet_active": false, "balance": {"minor": 1}, "settings": {"enabled": true}})");
    EXPECT_FALSE(off->walletActive);
    // Once a balance is present, an inactive wallet is also not enabled, even though its settings
    // say true.
    EXPECT_FALSE(off->enabled);
}

TEST(WalletInfoTest, AmountsAndSettings)
{
    auto w = readWallet(R"({"balance": {"minor": -300}, "balance_cap_minor": -1})");
    // A negative balance is raised to 0, while the cap of -1 comes through unchanged.
    EXPECT_EQ(w->balanceMinor, 0);
    EXPECT_EQ(w->spendableMinor, 0);
    EXPECT_EQ(w->balanceCapMinor, -1);
    // A spendable amount that is given but negative becomes 0; it does not fall back to the
    // balance of 9.
    EXPECT_EQ(readWallet(R"({"balance": {"minor": 9}, "spendable_minor": -1})")->spendableMinor, 0);
    EXPECT_EQ(readWallet(R"({"balance": {"minor": "1200.9"}})")->balanceMinor, 1200);
    // A number beyond a whole number's range reads as absent, not as a wrapped value.
    EXPECT_EQ(readWallet(R"({"balance": {"minor": 1e300}, "kept_ready_minor": -1e300})")->balanceMinor, 0);
    // This field can be unset and ends up so, whereas the balance above has no unset state and
    // becomes 0.
    EXPECT_FALSE(readWallet(R"({"balance": {"minor": 1}, "kept_ready_minor": 1e300})")->keptReadyMinor);

    // An empty balance object is enough to make a wallet. The warning is never shorter than 5
    // seconds, a fraction is cut off (5.9 gives 5), and the value may also stand outside
    // "settings".
    for (const auto& [json, want] : std::initializer_list<std::pair<const char*, qint64>>{
             {R"({"balance": {}, "settings": {"warning_seconds": 3}})", 5},
             {R"({"balance": {}, "settings": {"warning_seconds": 5.9}})", 5},
             {R"({"balance": {}, "settings": {"warning_seconds": 6}})", 6},
             {R"({"balance": {}, "warning_seconds": 12})", 12}})
        EXPECT_EQ(readWallet(json)->warningSeconds, want) << json;
    // The value inside "settings" wins over the one at the top level.
    EXPECT_FALSE(readWallet(R"({"balance": {}, "settings": {"enabled": false}, "enabled": true})")->enabled);
}

TEST(WalletInfoTest, Lists)
{
    // A price rise needs its "from", as a number or as a date text, so the entry "x" is dropped.
    // Its amount may sit in "money" or in "amount_minor". A refund offer needs a purchase id that
    // is not empty but can do without an amount. Among the devices the number 5 becomes text, and
    // the empty string, null and true are dropped.
    const auto w = readWallet(R"({"balance": {},
        "price_rises": [{"item": "minutes.15", "from": 1700000000, "money": {"minor": 4900}}, {"item": "x"},
                        {"item": "pass.30", "from": "2026-03-01T10:00:00Z", "amount_minor": 700}],
        "refund_offers": [{"purchase_id": "", "amount_minor": 100}, {"purchase_id": "p1"}],
        "spendable_on": ["mac", "", 5, null, true],
        "last_month": {"spent_minor": 100}})");
    ASSERT_EQ(w->priceRises.size(), 2);
    EXPECT_EQ(w->priceRises[0].minor, 4900);
    EXPECT_EQ(w->priceRises[1].minor, 700);
    ASSERT_EQ(w->refundOffers.size(), 1);
    EXPECT_EQ(w->refundOffers[0].purchaseID, u"p1");
    EXPECT_EQ(w->spendableOn, (QStringList{QStringLiteral("mac"), QStringLiteral("5")}));
    // An amount spent is not enough on its own to make a last month.
    EXPECT_FALSE(w->lastMonth);
    const auto limits = readWallet(R"({"balance": {}, "limits": {"day_options_minor": [100, "250", " 500 ", "abc", 99.9],
                                 "day_limit_minor": null}})")->limits;
    EXPECT_EQ(limits.dayOptions, (QList<qint64>{100, 250, 500, 99}));
    // A null limit stays unset and must not turn into a limit of 0.
    EXPECT_FALSE(limits.dayLimitMinor);
    EXPECT_EQ(readWallet(R"({"balance": {}})")->limits, WalletLimits());
}

// Lists stop at 200 entries and the first ones are kept, so the last refund offer is "p199" out of
// 300.
TEST(WalletInfoTest, LongListsAndTextsAreCapped)
{
    QJsonArray rises, offers, targets, amounts;
    for (int i = 0; i < 300; ++i) {
        rises.append(QJsonObject{{"item", "minutes.15"}, {"from", 1'700'000'000 + i}});
        offers.append(QJsonObject{{"purchase_id", QStringLiteral("p%1").arg(i)}});
        targets.append(QStringLiteral("site:%1").arg(i));
        amounts.append(i);
    }
    // Prepending twice leaves the text of 1000 characters first and the one of 1001 second, ahead
    // of "site:0".
    targets.prepend(QString(1001, u'x'));
    targets.prepend(QString(1000, u'y'));
    const auto w = WalletInfo::fromJson(QJsonObject{
        {"balance", QJsonObject{}}, {"price_rises", rises}, {"refund_offers", offers}, {"targets", targets},
        {"limits", QJsonObject{{"day_options_minor", amounts}}}});
    // Both the wallet and its optional target list are dereferenced below, so the test has to stop
    // if either is missing.
    ASSERT_TRUE(w && w->targets);
    EXPECT_EQ(w->priceRises.size(), 200);
    EXPECT_EQ(w->refundOffers.size(), 200);
    EXPECT_EQ(w->refundOffers.last().purchaseID, "p199");
    // The dropped text does not use up a place: if the cap counted it, 199 would remain.
    ASSERT_EQ(w->targets->size(), 200);
    EXPECT_EQ(w->targets->first(), QString(1000, u'y')) << "the text of a thousand characters reads, a longer one not";
    EXPECT_EQ(w->targets->at(1), "site:0");
    EXPECT_EQ(w->limits.dayOptions.size(), 200);
}

TEST(WalletInfoTest, StateQuestionAndTargets)
{
    // Splices the question into a wallet that is otherwise as small as allowed and returns just
    // the country, unset when nothing has to be asked.
    const auto country = [](const char* question) {
        return readWallet((std::string(R"({"balance": {}, "state_question": )") + question + "}").c_str())->stateQuestionCountry;
    };
    // The code is trimmed and put in capitals. An unknown or missing country falls back to "IN",
    // and the text "yes" counts as true.
    EXPECT_EQ(country(R"({"needed": true, "country": " us "})"), u"US");
    EXPECT_EQ(country(R"({"needed": true, "country": "zz"})"), u"IN");
    EXPECT_EQ(country(R"({"needed": true})"), u"IN");
    EXPECT_EQ(country(R"({"needed": "yes", "country": "DE"})"), u"DE");
    EXPECT_FALSE(country(R"({"needed": false, "country": "DE"})"));

    // An empty target list allows nothing, whereas an absent one allows ordinary sites.
    const auto none = readWallet(R"({"balance": {}, "targets": []})");
    EXPECT_FALSE(none->allows(QStringLiteral("site:example.com")));
    const auto any = readWallet(R"({"balance": {}})");
    EXPECT_TRUE(any->allows(QStringLiteral("site:example.com")));
    // Refused although no list restricts the wallet. Further down "tiktok" is refused even when
    // the list names it, so a listing cannot open it.
    EXPECT_FALSE(any->allows(QStringLiteral("site:tiktok.com")));
    const auto sites = readWallet(R"({"balance": {}, "targets": ["site:*", "yt", "tiktok"]})");
    // "site:*" covers any ordinary site, while other targets, such as "yt", must be named
    // themselves.
    EXPECT_TRUE(sites->allows(QStringLiteral("site:a.org")));
    EXPECT_TRUE(sites->allows(QStringLiteral("yt")));
    EXPECT_FALSE(sites->allows(QStringLiteral("ig")));
    EXPECT_FALSE(sites->allows(QStringLiteral("tiktok")));
}

TEST(WalletInfoTest, BalanceText)
{
    EXPECT_EQ(readWallet(R"({"balance": {"minor": 50000}})")->balanceText(), u"₹500");
    // Unknown to the table: the symbol followed by the minor units, whatever the digits.
    EXPECT_EQ(readWallet(R"({"balance": {"minor": 1250, "currency": "XYZ", "symbol": "X"}})")->balanceText(), u"X1250");
    EXPECT_EQ(readWallet(R"({"balance": {"minor": 250, "currency": "XYZ", "decimals": 0, "symbol": "X"}})")->balanceText(),
              u"X250");
    // The sign stays with the number, after the symbol.
    EXPECT_EQ((MoneyCurrency{QStringLiteral("XYZ"), 2, QStringLiteral("X")}.text(-5)), u"X-5");
    // Beyond what MoneyFormat writes exactly, the same plain whole number.
    EXPECT_EQ((MoneyCurrency{QStringLiteral("INR"), 0, QStringLiteral("₹")}.text(9007199254740993)),
              u"₹9007199254740993");
}
