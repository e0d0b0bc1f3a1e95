// A refused top-up as its problem card tells it, over every code: server words
// or keyed text, network codes, an unopened page with and without its link,
// a price in another currency, and a daily cap that resets today or later.
#include "core/l10n/NVText.h"
#include "core/wallet/TopupProblem.h"

#include <gtest/gtest.h>

using namespace nv;

namespace topup_problem_test {

const QString kEn = QStringLiteral("en");
const QTimeZone kZone = QTimeZone::utc();
// Now is fixed and in UTC, so what counts as today does not depend on the machine or the day.
const QDateTime kNow = QDateTime(QDate(2026, 3, 5), QTime(9, 30), QTimeZone::utc());
const MoneyCurrency kRupee{};

// Looks the sentence up under its key, so a reworded text does not break the tests; only sentences
// with an amount or a time are spelled out.
QString en(const char* key)
{
    return nv::tr(QString::fromLatin1(key), inLanguage(kEn));
}

MoneyError refusal(const char* code, const QString& words = {})
{
    MoneyError e(QString::fromLatin1(code), words);
    // Blank words count as words here, because only an empty string clears the flag. make has to
    // see through blanks by itself.
    e.hasServerWords = !words.isEmpty();
    return e;
}

NVLegalRequired legal()
{
    NVLegalRequired l;
    l.terms = QStringLiteral("2026-03");
    l.termsURL = QUrl(QStringLiteral("https://example.com/terms"));
    return l;
}


TEST(TopupProblemTest, EveryCode)
{
    // The leading spaces matter: words that are shown must come through untrimmed.
    const QString server = QStringLiteral("  The server's own words");
    struct Case {
        const char* name;
        MoneyError error;
        QString message;
        bool retry;
        bool refresh;
        // Rows that leave these two out expect the worried picture and no action.
        QString art = TopupProblem::kWorried;
        TopupProblem::Action action = {};
    };
    // Has both ways to agree, so the table can show that the agreement in the app goes before the
    // page.
    MoneyError legalBoth = refusal("legal_outdated");
    legalBoth.legalRequired = legal();
    legalBoth.agreeURL = QUrl(QStringLiteral("https://example.com/agree"));
    MoneyError legalPage = refusal("legal_outdated", server);
    legalPage.agreeURL = QUrl(QStringLiteral("https://example.com/agree"));
    // Carries server words as well: a new price in the wallet's currency is told in their place.
    MoneyError priced = refusal("price_changed", server);
    priced.priceMinor = 55000; // ₹550
    MoneyError pricedElsewhere = priced;
    pricedElsewhere.currencyCode = QStringLiteral("USD");
    // The message still holds the server's words; only the flag is cleared, and that is enough for
    // them to be passed over.
    pricedElsewhere.hasServerWords = false;
    MoneyError pricedSame = priced;
    // The currency code is compared without regard to case, so this still counts as rupees.
    pricedSame.currencyCode = QStringLiteral("inr");
    MoneyError cap = refusal("balance_cap");
    cap.capMinor = 1000000;
    // A cap works the other way round from a price: with server words present they are shown and
    // the amount of 1000000, ₹10,000, is not.
    MoneyError capWords = cap;
    capWords.message = server;
    capWords.hasServerWords = true;
    MoneyError blank = refusal("payments_unavailable", QStringLiteral(" \n\t"));

    const QList<Case> cases{
        {"network code, server words ignored", refusal("timeout", server), en("pay.err.network"), true, false},
        {"another network code", refusal("engine_unreachable"), en("pay.err.network"), true, false},
        {"payments off", refusal("payments_unavailable"), en("pay.err.paymentsUnavailable"), true, false},
        {"server words kept as they came", refusal("payments_unavailable", server), server, true, false},
        {"blank words are no words", blank, en("pay.err.paymentsUnavailable"), true, false},
        {"prices missing", refusal("pricing_unavailable"), en("pay.err.pricingUnavailable"), true, false},
        {"legal: the in-app agreement wins", legalBoth, en("pay.err.legalOutdated"), true, false, TopupProblem::kReading,
         {TopupProblem::Action::Agree{legal()}}},
        {"legal: a page to agree on", legalPage, server, true, false, TopupProblem::kReading,
         {TopupProblem::Action::AgreePage{QUrl(QStringLiteral("https://example.com/agree"))}}},
        {"legal: nothing to agree with", refusal("legal_outdated"), en("pay.err.legalNotReady"), true, false},
        {"price changed in the wallet's currency", priced, QStringLiteral("The price is now ₹550."), false, true},
        {"price changed, code in another case", pricedSame, QStringLiteral("The price is now ₹550."), false, true},
        {"price changed in another currency", pricedElsewhere, en("pay.err.priceChangedPlain"), false, true},
        {"cap with its amount", cap, QStringLiteral("Your wallet holds at most ₹10,000."), false, false},
        {"cap: the server's words win", capWords, server, false, false},
        {"cap without its amount", refusal("balance_cap"), en("pay.err.balanceCap"), false, false},
        {"item not sold", refusal("item_not_sold"), en("pay.err.itemNotSold"), false, false},
        {"adult needed", refusal("adult_required"), en("pay.err.adultRequired"), false, false},
        {"under review: never the server's words", refusal("account_review", server), en("mac.wallet.accountReview"),
         false, false},
        {"an unknown code", refusal("weird"), en("pay.err.generic"), true, false},
        {"no page and no link", refusal("browser_not_opened"), en("pay.err.generic"), true, false},
    };
    for (const Case& c : cases) {
        const TopupProblem p = TopupProblem::make(c.error, kRupee, kEn, kNow, kZone);
        EXPECT_EQ(p.title, en("pay.err.title")) << c.name;
        EXPECT_EQ(p.message, c.message) << c.name;
        // Detail belongs to the daily cap, which has a test of its own; no code in this table
        // gives one.
        EXPECT_FALSE(p.detail) << c.name;
        EXPECT_EQ(p.retry, c.retry) << c.name;
        EXPECT_EQ(p.refreshPrices, c.refresh) << c.name;
        EXPECT_EQ(p.art, c.art) << c.name;
        EXPECT_EQ(p.action, c.action) << c.name;
    }
    // Without a known wallet currency a price is never told.
    EXPECT_EQ(TopupProblem::make(pricedElsewhere, std::nullopt, kEn, kNow, kZone).message, en("pay.err.priceChangedPlain"));
    // An amount cannot be written without a currency, so the text without a number takes its
    // place.
    EXPECT_EQ(TopupProblem::make(cap, std::nullopt, kEn, kNow, kZone).message, en("pay.err.balanceCap"));
}

TEST(TopupProblemTest, UnopenedPageOffersItsLink)
{
    MoneyError e = refusal("browser_not_opened", en("pay.err.browserTitle"));
    // The link makes the difference: the same code without it gets the generic text and a retry,
    // with it the card offers the link to copy instead.
    e.checkoutURL = QUrl(QStringLiteral("https://pay.example.com/c/pur_1"));
    const TopupProblem p = TopupProblem::make(e, kRupee, kEn, kNow, kZone);
    EXPECT_EQ(p, TopupProblem::browserFailed(*e.checkoutURL, kEn));
    EXPECT_EQ(p.title, en("pay.err.browserTitle"));
    EXPECT_EQ(p.message, en("pay.err.browserText"));
    EXPECT_EQ(p.action, (TopupProblem::Action{TopupProblem::Action::CopyLink{*e.checkoutURL}}));
    EXPECT_FALSE(p.retry);
    EXPECT_EQ(p.art, TopupProblem::kReading);
}

TEST(TopupProblemTest, DailyCapTellsWhenItResets)
{
    MoneyError e = refusal("daily_cap_reached");
    // Without a reset time there is nothing to tell, so the detail stays empty.
    EXPECT_FALSE(TopupProblem::make(e, kRupee, kEn, kNow, kZone).detail);
    e.resetsAt = QDateTime(QDate(2026, 3, 5), QTime(23, 5), QTimeZone::utc());
    const TopupProblem today = TopupProblem::make(e, kRupee, kEn, kNow, kZone);
    EXPECT_EQ(today.message, en("pay.err.dailyCap"));
    EXPECT_EQ(today.detail, QStringLiteral("You can top up again 23:05."));
    EXPECT_FALSE(today.retry);
    // Less than 15 hours after now, but past midnight, so the day is written too.
    e.resetsAt = QDateTime(QDate(2026, 3, 6), QTime(0, 5), QTimeZone::utc());
    EXPECT_EQ(TopupProblem::make(e, kRupee, kEn, kNow, kZone).detail,
              QStringLiteral("You can top up again Fri 6 Mar, 00:05."));
    // The day is the zone's: the same moment is still today an hour to the west.
    EXPECT_EQ(TopupProblem::when(*e.resetsAt, kNow, QTimeZone(-3600)), QStringLiteral("23:05"));
}

TEST(TopupProblemTest, NetworkCodesAreTen)
{
    // Pins the size of the list, so adding or dropping a network code shows up here; the table
    // above tries only two of them.
    EXPECT_EQ(TopupProblem::networkCodes().size(), 10);
}

} // namespace topup_problem_test
