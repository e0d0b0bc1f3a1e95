// The top-up suggestion sheet's model: buttons under the server's keys, the
// cap, the rows, and reading the offer index of a "topup:" key.
#include "core/focus/EmergencySheetModel.h"
#include "PassFixtures.h"

#include "core/focus/PassSheetModel.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// The labels and sentences expected in this file are this table's English wording.
const V3Words kEmergW{QStringLiteral("en")};

// Builds the prompt as server JSON and runs it through V3PromptState::from, so the parsing is
// tested along with the model. Two offers are fixed: index 0 is 10000 minor units and index 1 is
// 50000, so a key such as "topup:2" points past the end.
V3PromptState prompt(const QStringList& keys, QJsonObject extra = {})
{
    QJsonArray buttons;
    for (const QString& k : keys)
        buttons.append(QJsonObject{{"id", k}, {"text", "server words"}});
    QJsonObject sheet{{"show", true},
                      {"mode", "optin"},
                      {"buttons", buttons},
                      {"offers", QJsonArray{QJsonObject{{"item", "topup.100"}, {"amount_minor", 10000}},
                                            QJsonObject{{"item", "topup.500"}, {"amount_minor", 50000}}}}};
    // Inserting replaces a key that is already there, so extra can override the defaults above as
    // well as add to them.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        sheet.insert(it.key(), it.value());
    return V3PromptState::from({{"prompt", QJsonObject{{"sheet", sheet}}}});
}

QStringList keysOf(const QList<EmergencySheetModel::Button>& buttons)
{
    QStringList out;
    for (const auto& b : buttons)
        out << b.key;
    return out;
}

} // namespace

// The model keeps the server's order but uses its own words: "server words" shows up in no label.
// "topup:2" has no offer behind it and "other" is a key the model doesn't know, so both are
// dropped and the later buttons move up.
TEST(EmergencySheetModelTest, ButtonsInTheServersOrderUnderItsKeys)
{
    const EmergencySheetModel m(kEmergW,
                                prompt({"notNow", "topup:1", "topup:0", "topup:2", "other", "notNow:remind3Days",
                                        "notNow:noReminders"}),
                                test::passPricing(), 0, 0);
    EXPECT_EQ(keysOf(m.buttons), (QStringList{"notNow", "topup:1", "topup:0", "notNow:remind3Days", "notNow:noReminders"}));
    EXPECT_EQ(m.buttons[0].label, "Not now");
    // The label comes from the offer and not from the position: "topup:1" is the second button but
    // takes offer 1, and 50000 minor units with two decimals read ₹500.00.
    EXPECT_EQ(m.buttons[1].label, "Add ₹500.00");
    EXPECT_EQ(m.buttons[3].label, "Remind me, at most 3 times in 7 days");
    EXPECT_EQ(m.buttons[4].label, "Don't remind me");
    EXPECT_EQ(m.title, "Your wallet is empty");
    EXPECT_EQ(m.termsLine, "Price includes taxes. No subscription. · Paid on our web checkout (Razorpay).");
    EXPECT_EQ(m.mode, "optin");
    EXPECT_FALSE(m.deviceLine);
    EXPECT_FALSE(m.bonusLine);
    EXPECT_FALSE(m.capLine);

    // The optional lines appear once the prompt carries their data. The changed tax wording
    // reaches both the button label and the start of the terms line.
    const EmergencySheetModel lines(kEmergW, prompt({"topup:0"}, {{"spendable", QJsonArray{"android", "iphone"}},
                                                                  {"first_bonus_minor", 2500}}),
                                    test::passPricing({{"tax", QJsonObject{{"words", "plus_tax"}}}}), 0, 0);
    // value(0) gives an empty button when the list is empty, so a missing button fails the
    // comparison and does not read out of range.
    EXPECT_EQ(lines.buttons.value(0).label, "Add ₹100.00 + tax");
    ASSERT_TRUE(lines.deviceLine);
    EXPECT_TRUE(lines.deviceLine->contains("Android")) << lines.deviceLine->toStdString();
    EXPECT_EQ(lines.bonusLine, "First top-up bonus: +₹25.00");
    EXPECT_TRUE(lines.termsLine.startsWith("Tax is added at checkout."));
}

// Up to three buttons share one row. Four are split two and two, because filling rows by threes
// would leave a single button alone; five go three and two.
TEST(EmergencySheetModelTest, RowsOfThreeOrTwoOfTwoForFour)
{
    const auto rowSizes = [](const QStringList& keys) {
        QList<qsizetype> out;
        for (const auto& r : EmergencySheetModel(kEmergW, prompt(keys), test::passPricing(), 0, 0).rows)
            out << r.size();
        return out;
    };
    // With no buttons there is no row at all, not one empty row.
    EXPECT_EQ(rowSizes({}), QList<qsizetype>{});
    EXPECT_EQ(rowSizes({"topup:0", "notNow", "notNow:noReminders"}), (QList<qsizetype>{3}));
    EXPECT_EQ(rowSizes({"topup:0", "topup:1", "notNow", "notNow:noReminders"}), (QList<qsizetype>{2, 2}));
    EXPECT_EQ(rowSizes({"topup:0", "topup:1", "notNow", "notNow:noReminders", "notNow:remind3Days"}),
              (QList<qsizetype>{3, 2}));
}

// An amount is over the cap when balance plus amount exceeds it. With 20000 in the wallet and a
// cap of 60000, the first offer reaches 30000 and fits, while the second reaches 70000 and does
// not. One button over the cap is enough to bring the cap line.
TEST(EmergencySheetModelTest, AmountsPastTheCap)
{
    struct Case {
        const char* name;
        // Empty means the balance is not known. Nothing is then marked as over, even with a cap of
        // 1.
        std::optional<qint64> balance;
        // Zero means there is no cap, not a cap of nothing.
        qint64 cap;
        QList<bool> over;
        bool capLine;
    };
    const QList<Case> cases{
        {"room for both", 0, 60000, {false, false}, false},
        {"the larger passes", 20000, 60000, {false, true}, true},
        {"exactly up to the cap", 10000, 60000, {false, false}, false},
        {"balance unknown", std::nullopt, 1, {false, false}, false},
        {"no cap", 1000000, 0, {false, false}, false},
    };
    for (const Case& c : cases) {
        const EmergencySheetModel m(kEmergW, prompt({"topup:0", "topup:1", "notNow"}), test::passPricing(), c.balance, c.cap);
        EXPECT_EQ((QList<bool>{m.buttons[0].overCap, m.buttons[1].overCap}), c.over) << c.name;
        // A button that adds no money is never marked, whatever the balance.
        EXPECT_FALSE(m.buttons[2].overCap);
        EXPECT_EQ(m.capLine.has_value(), c.capLine) << c.name;
    }
    EXPECT_EQ(EmergencySheetModel(kEmergW, prompt({"topup:1"}), test::passPricing(), 20000, 60000).capLine,
              "Your wallet holds at most ₹600.00.");
}

// The index is a signed decimal that must fill the rest of the key. A plus sign is accepted;
// spaces, hex, trailing letters and numbers too large for qint64 give no index. "topup:-1" does
// parse, so refusing a negative index is left to offer().
TEST(EmergencySheetModelTest, ReadsTheOfferIndexOfATopupKey)
{
    struct Case {
        const char* key;
        std::optional<qint64> index;
    };
    const QList<Case> cases{
        {"topup:0", 0},
        {"topup:12", 12},
        {"topup:+1", 1},
        {"topup:-1", -1},
        {"topup:", std::nullopt},
        {"topup:+", std::nullopt},
        {"topup:1a", std::nullopt},
        {"topup: 1", std::nullopt},
        {"topup:0x1", std::nullopt},
        {"topup:99999999999999999999", std::nullopt},
        {"topup:9223372036854775807", 9223372036854775807LL},
        {"notNow", std::nullopt},
        {"Topup:1", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EmergencySheetModel::topupIndex(c.key), c.index) << c.key;

    const QList<V3PromptState::Offer> offers{{"topup.100", 10000}, {"topup.500", 50000}};
    EXPECT_EQ(EmergencySheetModel::offer("topup:1", offers)->item, "topup.500");
    // Index 2 is the first one past the two offers, -1 parses but lies below the list, and "x" has
    // no index. All three must give no offer.
    EXPECT_FALSE(EmergencySheetModel::offer("topup:2", offers));
    EXPECT_FALSE(EmergencySheetModel::offer("topup:-1", offers));
    EXPECT_FALSE(EmergencySheetModel::offer("topup:x", offers));
}

// 9.2e18 still fits in a qint64, whose maximum is about 9.22e18, but adding two of them does not.
// The sums and products behind both sheets must therefore stay in range for values like these.
TEST(EmergencySheetModelTest, OutsideNumbersAtTheirLimitsNeitherWrapNorMislead)
{
    // A prompt and a price list as a broken server might send them.
    const QJsonObject reply = QJsonDocument::fromJson(R"({
        "prompt": {"sheet": {"show": true, "buttons": [{"id": "topup:0"}, {"id": "topup:1"}, {"id": "topup:-9"},
                                                       {"id": "topup:99999999999999999999"}, {"id": 7}],
                             "offers": [{"item": "topup.x", "amount_minor": 9.2e18}, {"item": "topup.y", "amount_minor": -5}]}},
        "rate_version": "t", "group": {"id": "india", "currency": "INR", "symbol": "₹", "decimals": 2},
        "rules": {"pass_max_per_day": 9.2e18},
        "items": [{"item": "pass.15", "kind": "pass", "minutes": 9.2e18, "amount_minor": 9.2e18}],
        "scroll": {"days": {"2026-03-05": 9.2e18}, "lock_until": 1e300, "open_until": "soon"},
        "limits": {"day_cap_minor": 9.2e18, "spent_today_minor": 9.2e18}
    })").object();
    const V3PromptState prompt = V3PromptState::from(reply);
    const V3Pricing pricing = *V3Pricing::from(reply);
    const EmergencySheetModel m(kEmergW, prompt, pricing, 9'200'000'000'000'000'000LL, 1);
    // Index -9 and the twenty-digit index lead to no offer, and the id 7 is not a string, so those
    // three buttons go. An offer with a negative amount keeps its button.
    EXPECT_EQ(keysOf(m.buttons), (QStringList{"topup:0", "topup:1"}));
    // Balance plus amount is 1.84e19 here. Wrapped to 64 bits it would be negative and seem to fit
    // under the cap of 1.
    EXPECT_TRUE(m.buttons[0].overCap);
    EXPECT_TRUE(m.capLine);

    const V3ScrollState scroll = V3ScrollState::from(reply, test::passSeconds(test::passNow()));
    const PassSheetModel pick(kEmergW, pricing, scroll, V3Limits::fromWallet(reply), std::nullopt, test::passNow(),
                              QTimeZone::utc());
    EXPECT_TRUE(pick.closedLine);
    // Stops the test here if the option is missing, since the next check indexes into the list.
    ASSERT_EQ(pick.options.size(), 1);
    EXPECT_FALSE(pick.options[0].enabled);
    // This is the largest qint64, a number the reply itself does not contain: the rule's figure
    // stops at the limit and does not turn negative.
    EXPECT_TRUE(pick.rules.value(1).contains("9223372036854775807")) << pick.rules.value(1).toStdString();
}
