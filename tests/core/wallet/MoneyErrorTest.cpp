/*
 * Builds MoneyErrors from made-up replies, with no engine involved, and checks the code, the
 * message and the optional details they end up with. A code comes from the reply if it has one,
 * and otherwise from the HTTP status and the body. Details are looked for at the top of the reply
 * and inside its "error" object, and values that can't be used are left absent. The last test
 * settles when a message counts as the server's own words.
 */
#include "core/wallet/MoneyError.h"

#include "core/account/LegalInfo.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace nv;

namespace {
// Takes the status and the body apart from each other, because a refusal can arrive with status
// 200 and just {"ok": false} to show for it.
MoneyError of(qint64 status, const QJsonObject& json)
{
    return MoneyError(ControlReply{status, json});
}
} // namespace

TEST(MoneyErrorTest, CodesOfRepliesWithoutOne)
{
    // The body counts as well as the status: 500 with "ok": false is "failed", but 500 with an
    // empty body is "unexpected". Status 0 stands for no answer at all. An old engine is known by
    // its message, and "unknown_op" is given another name.
    const struct {
        qint64 status;
        QJsonObject json;
        const char* code;
    } cases[] = {
        {0, {}, "engine_unreachable"},
        {500, {{"ok", false}}, "failed"},
        {403, {{"ok", false}}, "not_authorised"},
        {200, {{"ok", false}, {"message", "This engine does not support that"}}, "engine_outdated"},
        {503, {}, "offline"},
        {500, {}, "unexpected"},
        {200, {{"ok", false}, {"code", "unknown_op"}}, "unknown_operation"},
    };
    for (const auto& c : cases) {
        const MoneyError e = of(c.status, c.json);
        EXPECT_EQ(e.code, c.code) << c.code;
        EXPECT_FALSE(e.message.isEmpty()) << c.code;
    }
    // The status is put into the message when there is nothing else to tell the user.
    EXPECT_TRUE(of(500, {}).message.contains("500"));
}

TEST(MoneyErrorTest, DetailsAtTheTopOrInsideTheError)
{
    // The whole refusal sits inside "error" here, and the details must be found there just as at
    // the top.
    const MoneyError nested = of(200, {{"ok", false},
                                       {"error", QJsonObject{{"code", "spend_cap_reached"},
                                                             {"message", "You reached your monthly limit."},
                                                             {"cap_minor", 50000},
                                                             {"period", "month"},
                                                             {"resets_at", 1800000000}}}});
    EXPECT_EQ(nested.code, "spend_cap_reached");
    EXPECT_EQ(nested.capMinor, 50000);
    EXPECT_EQ(nested.period, "month");
    EXPECT_EQ(nested.resetsAt, QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC));
    EXPECT_TRUE(nested.hasServerWords);

    const MoneyError both = of(200, {{"ok", false}, {"cap_minor", 1}, {"error", QJsonObject{{"code", "x"}, {"cap_minor", 2}}}});
    // When both places have the field, the top one wins: 1, not 2.
    EXPECT_EQ(both.capMinor, 1);

    const MoneyError details = of(200, {{"ok", false},
                                        {"code", "price_changed"},
                                        {"price", QJsonObject{{"minor", 4900}, {"currency", "INR"}}},
                                        {"allowed", QJsonArray{15, "30", " 60 ", "many", 1e300}},
                                        {"max_length", 80},
                                        {"max", 120},
                                        {"agree_url", "http://example.org/agree"},
                                        {"spent_minor", 9.3e18},
                                        {"smallest_minor", "12.9"}});
    // One price object fills two fields, the amount and the currency.
    EXPECT_EQ(details.priceMinor, 4900);
    EXPECT_EQ(details.currencyCode, "INR");
    // Numbers and texts that hold numbers are taken, with blanks around them ignored. "many" is no
    // number and 1e300 is out of range, so both are skipped while the rest of the list stays.
    EXPECT_EQ(details.allowed, (QList<qint64>{15, 30, 60}));
    // "max_length" goes before "max" when both are sent. "max" alone is used as well, as the reply
    // with 120 below shows.
    EXPECT_EQ(details.maxLength, 80);
    // The page is plain http, and such an agreement address is dropped.
    EXPECT_FALSE(details.agreeURL);
    // Beyond 64 bits reads as absent, never wraps; fractions are cut.
    EXPECT_FALSE(details.spentMinor);
    EXPECT_EQ(details.smallestMinor, 12);
    EXPECT_EQ(of(200, {{"ok", false}, {"max", 120}}).maxLength, 120);
    // A bare number is no price: without the object around it there is no currency to go with it.
    EXPECT_FALSE(of(200, {{"ok", false}, {"price", 5}}).priceMinor);
}

TEST(MoneyErrorTest, AgreementAndLegalUpdate)
{
    // The address has blanks around it and an upper-case scheme. It is trimmed before it is
    // judged, and QUrl writes the scheme in lower case.
    const MoneyError legal = of(200, {{"ok", false},
                                      {"code", "legal_required"},
                                      {"agree_url", " HTTPS://example.org/agree\n"},
                                      {"legal_required", QJsonObject{{"terms", QString(70, 'v')},
                                                                     {"effective_at", 1800000000},
                                                                     {"terms_url", "http://example.org/terms"},
                                                                     {"privacy_url", "https://example.org/privacy"}}}});
    EXPECT_EQ(legal.agreeURL, QUrl("https://example.org/agree"));
    ASSERT_TRUE(legal.legalRequired);
    // A version text is cut at 64 characters, so the 70 sent here lose their last six.
    EXPECT_EQ(legal.legalRequired->terms, QString(64, 'v'));
    // One version is enough for a legal update; the other simply stays absent.
    EXPECT_FALSE(legal.legalRequired->privacy);
    EXPECT_EQ(legal.legalRequired->effectiveAt, QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC));
    // Only a secure page replaces the built-in one.
    EXPECT_EQ(legal.legalRequired->termsURL, LegalInfo::builtInPage());
    EXPECT_EQ(legal.legalRequired->privacyURL, QUrl("https://example.org/privacy"));

    // Versions must be texts; without either there is nothing to accept.
    EXPECT_FALSE(of(200, {{"ok", false}, {"legal_required", QJsonObject{{"terms", 3}, {"summary", "x"}}}}).legalRequired);
    EXPECT_FALSE(of(200, {{"ok", false}, {"agree_url", "javascript:alert(1)"}}).agreeURL);
}

TEST(MoneyErrorTest, ServerWords)
{
    // A message that only repeats the code says nothing to a user, and the same holds for one made
    // of blanks.
    EXPECT_FALSE(of(200, {{"ok", false}, {"code", "x_y"}, {"message", "x_y"}}).hasServerWords);
    EXPECT_FALSE(of(200, {{"ok", false}, {"code", "x_y"}, {"message", "  \n"}}).hasServerWords);
    // A general sentence around the code is not counted as an explanation either.
    EXPECT_FALSE(of(200, {{"ok", false}, {"code", "x_y"}, {"message", "The Norvale server refused this (x_y)."}})
                     .hasServerWords);
    // This code always gets the app's own text, yet the error still records that the server had
    // sent words.
    const MoneyError update = of(200, {{"ok", false}, {"code", "update_required"}, {"message", "Please update."}});
    EXPECT_NE(update.message, "Please update.");
    EXPECT_TRUE(update.hasServerWords);
    // For errors made on this side the flag follows from the message alone: empty means no words.
    EXPECT_FALSE(MoneyError("browser_not_opened", "").hasServerWords);
    EXPECT_TRUE(MoneyError("browser_not_opened", "x").hasServerWords);
}
