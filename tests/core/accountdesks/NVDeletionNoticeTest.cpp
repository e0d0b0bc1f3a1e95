/*
 * Checks the five lines that say what deleting the account does, each made of a strong part, the
 * rest and an optional link. The first test takes "en", where the expected wording is fixed and no
 * table is loaded, and follows the wallet's seconds into minutes. The second loads a small table
 * to check that other language codes are looked up by key, and that the edition's name then takes
 * the place of Norvale in the text found.
 */
#include "core/accountdesks/NVDeletionNotice.h"
#include "core/l10n/L10nFixture.h"

#include <gtest/gtest.h>

#include <limits>

using namespace nv;
using NVDeletionNotice::Line;
using NVDeletionNotice::Link;

namespace {
// The leading space belongs to the text, because it follows the strong part on the same line. It
// is the same with and without a balance.
const QString kRefundFirst = QStringLiteral(" Minutes bought on our website in the last 14 days can be refunded first.");
} // namespace

TEST(NVDeletionNoticeTest, EnglishLinesAndTheWalletMinutes)
{
    // With neither a checked nor a given balance, the wallet line below names no amount.
    const auto lines = NVDeletionNotice::lines(std::nullopt, std::nullopt, "Norvale", "en");
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines.at(0), (Line{"", "Your account closes now and every device is signed out.", std::nullopt}));
    EXPECT_TRUE(lines.at(1).rest.startsWith("Within 7 days we delete your devices, rules, usage history, door uses, "
                                            "referral code and the support messages sent from your account's email "
                                            "address, except the records the law makes us keep (below). "));
    EXPECT_EQ(lines.at(2), (Line{"Your wallet balance is deleted.", kRefundFirst, Link::refund}));
    EXPECT_TRUE(lines.at(3).rest.startsWith("We keep only what the law requires:"));
    EXPECT_EQ(lines.at(4), (Line{"Norvale stays on this device",
                                 " with its last rules, without syncing. To remove it, see \u201CRemoving Norvale\u201D.",
                                 Link::removing}));
    // Only the wallet line (2) and the line about staying on the device (4) carry a link.
    for (int i : {0, 1, 3})
        EXPECT_FALSE(lines.at(i).link) << i;

    // Seconds go in and whole minutes come out, rounded down: 3599 gives 59 and 59 gives 0. A
    // negative balance shows as 0, down to the smallest qint64. The checked balance wins over the
    // given one, so 120 beside 600 gives 2, and 600 counts only when nothing was checked.
    const struct {
        std::optional<qint64> checked;
        std::optional<qint64> given;
        QString minutes;
    } cases[] = {
        {3599, std::nullopt, "59"}, {60, std::nullopt, "1"}, {59, std::nullopt, "0"}, {-300, std::nullopt, "0"},
        {std::nullopt, 600, "10"},  {120, 600, "2"},        {std::numeric_limits<qint64>::min(), std::nullopt, "0"},
    };
    for (const auto& c : cases) {
        const auto wallet = NVDeletionNotice::lines(NVDeletionCheck{c.checked}, c.given, "Norvale", "en").at(2);
        EXPECT_EQ(wallet.strong, "Your wallet balance of " + c.minutes + " min is deleted.") << c.minutes.toStdString();
        EXPECT_EQ(wallet.rest, kRefundFirst);
    }
    // The test edition names itself in English directly.
    EXPECT_EQ(NVDeletionNotice::lines(std::nullopt, std::nullopt, "Norvale Test", "en").at(4).strong,
              "Norvale Test stays on this device");
}

TEST(NVDeletionNoticeTest, OtherLanguagesAreLookedUpAndTakeTheEditionsName)
{
    test::L10nFixture fixture;
    fixture
        .main(R"({
  "del.closes": {"localizations": {"en": {"stringUnit": {"value": "Closes."}}, "de": {"stringUnit": {"value": "Norvale schließt dein Konto."}}}},
  "del.wallet_balance": {"localizations": {"en": {"stringUnit": {"value": "Balance of %1$@ min."}},
                                           "de": {"stringUnit": {"value": "Guthaben von %1$@ Min. bei Norvale."}}}},
  "del.law_keeps": {"localizations": {"en": {"stringUnit": {"value": "Kept: %1$@."}}, "de": {"stringUnit": {"value": "Aufbewahrt: %1$@."}}}},
  "mac.del.oneYear": {"localizations": {"en": {"stringUnit": {"value": "1 year"}}, "de": {"stringUnit": {"value": "1 Jahr"}}}},
  "del.stays_on_device": {"localizations": {"en": {"stringUnit": {"value": "Norvale stays."}},
                                            "de": {"stringUnit": {"value": "Norvale bleibt. Siehe „Norvale entfernen“."}}}}
})")
        .languages({"en:ready", "de"})
        .load();

    // 125 seconds are 2 whole minutes, the number that fills %1$@ in the wallet text.
    auto lines = NVDeletionNotice::lines(NVDeletionCheck{125}, std::nullopt, "Norvale Test", "de");
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines.at(0).rest, "Norvale Test schließt dein Konto.");
    EXPECT_EQ(lines.at(2).strong, "Guthaben von 2 Min. bei Norvale Test.");
    // The placeholder here takes another looked-up text, the one for mac.del.oneYear.
    EXPECT_EQ(lines.at(3).rest, "Aufbewahrt: 1 Jahr.");
    // Both mentions of the name are replaced, also the one inside the quotation marks. A looked-up
    // line arrives whole in the rest, so its strong part is empty, but the link stays.
    EXPECT_EQ(lines.at(4), (Line{"", "Norvale Test bleibt. Siehe „Norvale Test entfernen“.", Link::removing}));
    EXPECT_EQ(lines.at(1).rest, "del.within_7_days"); // a key no table knows comes back as itself

    lines = NVDeletionNotice::lines(NVDeletionCheck{125}, std::nullopt, "Norvale", "de");
    EXPECT_EQ(lines.at(0).rest, "Norvale schließt dein Konto.");

    // English with a region is not "en": the lines are looked up.
    lines = NVDeletionNotice::lines(std::nullopt, std::nullopt, "Norvale", "en-GB");
    // The table's "en" text is used for en-GB, not the fixed English wording of the first test.
    EXPECT_EQ(lines.at(0).rest, "Closes.");
    EXPECT_EQ(lines.at(4).strong, "");
    EXPECT_EQ(lines.at(4).rest, "Norvale stays.");
}
