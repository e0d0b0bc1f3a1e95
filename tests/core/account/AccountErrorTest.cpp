/*
 * Checks how failures become the sentences a user reads. AccountError::make goes straight from a
 * code to its text, while ControlReply::failure first works out the code and its figures from an
 * HTTP status and a JSON body, so its tests rest on the same sentences. The expected strings are
 * written out in full, so any change of wording, dash or plural shows up here. The tests share no
 * state and can run in any order.
 */
#include "core/account/AccountError.h"
#include "core/engine/ControlReply.h"
#include "core/l10n/NVFormat.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Seven codes in the table below share this one text, so a caller that must tell them apart has to
// look at the code and not the message.
const QString kOffline = QStringLiteral("Norvale couldn't reach its server. Check the internet connection and try again.");

// The status defaults to 200, so where a test leaves it out, the failure has to be found in the
// body alone.
ControlReply reply(const char* json, qint64 status = 200)
{
    // Empty or invalid text parses to a null document, whose object() is empty. That is how
    // reply("", 503) stands for an answer with a status and no fields.
    return {status, QJsonDocument::fromJson(json).object()};
}

} // namespace

TEST(AccountErrorTest, EveryCodeHasItsSentence)
{
    // The rate_limited row holds the wording for a wait nobody named: make() gets no figure here,
    // so the text falls back to 10 minutes.
    const std::pair<const char*, QString> table[] = {
        {"rate_limited", QStringLiteral("Too many requests in a short time. Try again in 10 minutes.")},
        {"bad_number", QStringLiteral("That phone number doesn't look right.")},
        {"bad_email", QStringLiteral("That email address doesn't look right.")},
        {"premium_number", QStringLiteral("Codes can't be sent to that number.")},
        {"bad_code", QStringLiteral("That code isn't right.")},
        {"expired", QStringLiteral("That code has expired. Send a new one.")},
        {"bad_proof", QStringLiteral("This computer's device key could not be checked. Try again — if it keeps happening, update the engine in Settings.")},
        {"invalid_refresh", QStringLiteral("You were signed out on this computer. Sign in again.")},
        {"session_revoked", QStringLiteral("You were signed out on this computer. Sign in again.")},
        {"not_linked", QStringLiteral("Sign in to Norvale first.")},
        {"not_signed_in", QStringLiteral("Sign in to Norvale first.")},
        {"wallet_disabled", QStringLiteral("The wallet is switched off for this account.")},
        {"pack_unavailable", QStringLiteral("That pack isn't on sale any more. Pick another one.")},
        {"daily_cap_reached", QStringLiteral("Daily purchase limit reached — try again tomorrow.")},
        {"target_not_allowed", QStringLiteral("The wallet can't open that right now.")},
        {"bad_minutes", QStringLiteral("That number of minutes isn't available.")},
        {"insufficient_balance", QStringLiteral("There isn't enough money in your wallet for that.")},
        {"too_early", QStringLiteral("Wait for the countdown to finish.")},
        {"intent_expired", QStringLiteral("The question expired after 2 minutes. Start again if you still want to.")},
        {"intent_used", QStringLiteral("That spend has already gone through.")},
        {"under_18", QStringLiteral("Norvale accounts are for adults (18+). Nothing was saved.")},
        {"device_limit", QStringLiteral("This account is on the most devices it can have.")},
        {"engine_unreachable", QStringLiteral("The engine did not answer. Is Norvale running?")},
        {"engine_outdated", QStringLiteral("Update the engine in Settings to use your account and wallet.")},
        {"not_authorised", QStringLiteral("Not authorised (app token missing — update the engine in Settings).")},
        {"not_available", QStringLiteral("Sign-in and the wallet aren't available in this build of Norvale.")},
        {"signed_out", QStringLiteral("Sign in to use the wallet.")},
        {"intent_unknown", QStringLiteral("This spend is no longer valid. Start again if you still want to.")},
        {"offline", kOffline}, {"server_unreachable", kOffline}, {"unreachable", kOffline}, {"network", kOffline},
        {"network_error", kOffline}, {"no_network", kOffline}, {"timeout", kOffline},
    };
    for (const auto& [code, text] : table) {
        // The server's words never replace a sentence of our own.
        const AccountError e = AccountError::make(QString::fromLatin1(code), QStringLiteral("server words"));
        // Every row is checked on this same line, so the code is streamed out to tell which row
        // failed.
        EXPECT_EQ(e.message, text) << code;
        EXPECT_EQ(e.code, QString::fromLatin1(code));
        // A bare code with a message carries no figures. These four fields are filled when a reply
        // is read, as ReadsTheReply checks.
        EXPECT_FALSE(e.triesLeft || e.retryIn || e.retryInMs || e.otherChannel);
    }
    // The second argument is optional: a known code gives its sentence without it too.
    EXPECT_EQ(AccountError::make(QStringLiteral("network")).message, kOffline);
}

TEST(AccountErrorTest, UnknownCodes)
{
    // A code outside the table lets the server's sentence through; with no sentence given, the
    // code itself is shown.
    EXPECT_EQ(AccountError::make(QStringLiteral("unexpected"), QStringLiteral("A sentence.")).message, u"A sentence.");
    EXPECT_EQ(AccountError::make(QStringLiteral("xyz_1")).message, u"It did not go through. Error code: xyz_1.");
    // A null QString still counts as a message that was given, so the result is empty. Only
    // leaving the argument out brings the "Error code" text.
    EXPECT_EQ(AccountError::make(QStringLiteral("xyz_1"), QString()).message, u"");
    // Codes are matched by exact case: "Bad_Code" is not "bad_code" and is treated as unknown.
    EXPECT_EQ(AccountError::make(QStringLiteral("Bad_Code")).message, u"It did not go through. Error code: Bad_Code.");
}

TEST(AccountErrorTest, RateLimitWording)
{
    // A fixed moment stands in for the present, so that a wait ending at a clock time gives the
    // same text on every run.
    const QDateTime ten = QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0), QTimeZone::systemTimeZone());
    const auto msg = [&](std::optional<double> after, bool code) { return AccountError::rateLimitedMessage(after, code, ten); };
    const QString codes = QStringLiteral("Too many codes were asked for: at most 5 an hour and 10 a day for one number or email.");
    const QString requests = QStringLiteral("Too many requests in a short time.");
    // Part seconds count upwards: 0.2 gives 1 and not 0, which also brings the singular "second".
    EXPECT_EQ(msg(0.2, true), u"Wait 1 second before asking for another code.");
    EXPECT_EQ(msg(45, false), requests + u" Try again in 45 seconds.");
    // 59.5 counts as 60, which is no longer under a minute, so the text changes from a countdown
    // to a clock time: 10:00:00 plus 60 seconds reads 10:01.
    EXPECT_EQ(msg(59.5, true), codes + u" Try again at " + NVFormat::hhmm(ten.addSecs(60)) + u'.');
    EXPECT_EQ(NVFormat::hhmm(ten.addSecs(60)), u"10:01");
    // Zero and negative waits are read as no figure at all. The fallback then depends on what was
    // asked for: an hour for codes, 10 minutes for other requests.
    EXPECT_EQ(msg(0, true), codes + u" Try again in an hour.");
    EXPECT_EQ(msg(-3, false), requests + u" Try again in 10 minutes.");
    // Converting a double this large, or NaN, to an integer is undefined in C++, so such values
    // have to be sorted out first. They end up with the same text as a missing wait.
    EXPECT_EQ(msg(1e300, true), msg(std::nullopt, true));
    EXPECT_EQ(msg(std::numeric_limits<double>::quiet_NaN(), false), msg(std::nullopt, false));
    // So far ahead that it names no clock time: read as no wait at all.
    EXPECT_EQ(msg(9e18, false), msg(std::nullopt, false));
}

TEST(ControlReplyFailureTest, ReadsTheReply)
{
    // A reply built from nothing means that no engine answered, which is kept apart from an engine
    // that answered with an error.
    EXPECT_EQ(ControlReply{}.failure(false).code, u"engine_unreachable");
    // With no fields to read, the status decides: 503 counts as being offline, while 500 is
    // reported as unexpected with its number in the text.
    EXPECT_EQ(reply("", 503).failure(false).code, u"offline");
    EXPECT_EQ(reply("", 500).failure(false).message, u"Unexpected reply from the engine (HTTP 500).");
    EXPECT_EQ(reply("", 500).failure(false).code, u"unexpected");
    // The body says no more than that it failed, so the code is the general "failed". The same
    // body with status 403 becomes not_authorised, so the status still counts when the body names
    // no code.
    EXPECT_EQ(reply(R"({"ok": false})").failure(false).code, u"failed");
    EXPECT_EQ(reply(R"({"ok": false})", 403).failure(false).code, u"not_authorised");
    // Here the code comes from the wording of the message, as the reply has no code field.
    EXPECT_EQ(reply(R"({"ok": false, "message": "engine does not support x"})").failure(false).code, u"engine_outdated");
    const QString cantYet = QStringLiteral("The engine on this computer can't do that yet — update the engine in Settings.");
    // The same refusal in four shapes: a plain error string, an error object with a code, a code
    // at the top level, and only a message, matched whatever its case. All must end in one code.
    for (const char* json : {R"({"ok": false, "error": "unknown_op"})", R"({"ok": false, "error": {"code": "bad_op"}})",
                             R"({"ok": false, "code": "unknown_operation", "tries_left": 3})",
                             R"({"ok": false, "message": "Unknown Operation here"})"}) {
        const AccountError e = reply(json).failure(false);
        EXPECT_EQ(e.code, u"unknown_operation") << json;
        EXPECT_EQ(e.message, cantYet);
        // The third reply does carry tries_left 3; it is dropped because the count has no meaning
        // for an operation the engine doesn't know.
        EXPECT_FALSE(e.triesLeft);
    }
    EXPECT_EQ(reply(R"({"ok": false, "error": {"code": "bad_code", "tries_left": 1}})").failure(false).message,
              u"That code isn't right — 1 try left.");
    // The fraction is cut off and not rounded, so 2.9 gives 2 and never promises a try too many.
    EXPECT_EQ(reply(R"({"ok": false, "error": {"code": "bad_code", "tries_left": 2.9}})").failure(false).triesLeft, 2);
    EXPECT_EQ(reply(R"({"ok": false, "error": {"code": "bad_code", "tries_left": 3}})").failure(false).message,
              u"That code isn't right — 3 tries left.");
    // Zero is a real count with a sentence of its own, so it must not be mistaken for a missing
    // one.
    EXPECT_EQ(reply(R"({"ok": false, "error": {"code": "bad_code", "tries_left": 0}})").failure(false).message,
              u"That code isn't right, and there are no tries left. Send a new code.");
    // A count too large for an integer is left out altogether, not clamped.
    EXPECT_FALSE(reply(R"({"ok": false, "error": {"code": "bad_code", "tries_left": 1e300}})").failure(false).triesLeft);

    // The argument true selects the wording for a request for codes. The reply below, read with
    // false, gets the general wording for its 20 seconds.
    const AccountError limited = reply(R"({"ok": false, "code": "rate_limited", "retry_after": 30, "retry_in_ms": 30000,
                                          "other_channel": "sms", "message": "slow down"})").failure(true);
    EXPECT_EQ(limited.retryIn, 30);
    EXPECT_EQ(limited.retryInMs, 30000);
    EXPECT_EQ(limited.otherChannel, u"sms");
    // The wait from retry_after goes into our own sentence; the server's "slow down" is not shown,
    // as rate_limited is a known code.
    EXPECT_EQ(limited.message, u"Wait 30 seconds before asking for another code.");
    EXPECT_EQ(reply(R"({"ok": false, "code": "rate_limited", "retry_after": 20})").failure(false).message,
              u"Too many requests in a short time. Try again in 20 seconds.");

    const AccountError server = reply(R"({"ok": false, "error": {"code": "weird_thing", "message": "Server says no."}})").failure(false);
    // For an unknown code the message is taken from inside the error object, not just from the top
    // level.
    EXPECT_EQ(server.message, u"Server says no.");
}
