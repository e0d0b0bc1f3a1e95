// The growth records read as the engine relays the server's replies: the
// invitation's code and link rules, the stop-friend reply's ok/enabled rule,
// text lines that do not read, the issue of a refusal with its message key,
// the e-mail check, the language sent with a friend, and the demo's cycle.
#include "core/growth/DemoGrowthBackend.h"
#include "core/growth/LiveGrowthBackend.h"
#include "core/growth/NVFriendEmail.h"
#include "core/growth/NVGrowthIssue.h"
#include "core/growth/NVInviteInfo.h"
#include "core/growth/NVStopFriend.h"

#include "core/accountdesks/NVReferral.h"
#include "core/l10n/NVText.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Text that does not parse gives an empty object and no error, so a typo in a literal shows up as
// a record with every key missing.
QJsonObject recordsJson(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

} // namespace

// A code is read after spaces and tabs at its ends are trimmed, and must then be 3 to 40 letters,
// digits or hyphens: "AB" is refused and "ABC" read, 40 characters pass and 41 do not. The link is
// judged separately and need not contain the code, as the 40-character case with /i/x shows.
TEST(GrowthRecordsTest, InviteCodesAndLinks)
{
    const QString c40(40, u'A'), c41(41, u'A');
    const struct {
        QString code;
        const char* link;
        std::optional<QString> read;
    } cases[] = {
        {" AB3-x\t", "https://www.norvale.app/norvale/i/AB3-x", QStringLiteral("AB3-x")},
        {"ABC", "https://h.example/i/ABC", QStringLiteral("ABC")},
        {"AB", "https://h.example/i/AB", std::nullopt},
        {c40, "https://h.example/i/x", c40},
        {c41, "https://h.example/i/x", std::nullopt},
        {"AB_CD", "https://h.example/i/x", std::nullopt},
        {"ABCDE\n", "https://h.example/i/x", std::nullopt}, // line breaks are not trimmed
        {"ABCDE", "http://h.example/i/x", std::nullopt},    // plain http only on loopback
        {"ABCDE", "http://localhost:8000/i/x", QStringLiteral("ABCDE")},
        {"ABCDE", "http://127.0.0.1/i/x", QStringLiteral("ABCDE")},
        {"ABCDE", "ftp://h.example/x", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto info = NVInviteInfo::fromJson({{"code", c.code}, {"link", c.link}});
        // An assertion that stops the test, because c.read is dereferenced below on the strength
        // of info having a value.
        ASSERT_EQ(info.has_value(), c.read.has_value()) << c.code.toStdString() << " " << c.link;
        if (info) {
            EXPECT_EQ(info->code, *c.read);
            EXPECT_EQ(info->source, NVInviteInfo::Source::server);
        }
    }
    EXPECT_FALSE(NVInviteInfo::fromJson({{"link", "https://h.example/i/x"}}));
}

TEST(GrowthRecordsTest, InviteFlagsLinesAndShareText)
{
    // Two of the three lines are dropped without spoiling the record: the first has a key but no
    // text, the second is a number. The "enabled" key is absent, which reads as true.
    auto info = NVInviteInfo::fromJson(recordsJson(R"({"code":"ABCDE","link":"https://h.example/norvale/i/ABCDE",
        "lines":[{"key":"k"},5,{"key":"a","en":"Good line","hi":"अच्छी"}]})"));
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->enabled);
    ASSERT_EQ(info->lines.size(), 1);
    // The language is matched by its first part, so "hi-IN" finds the "hi" text and "en-GB" the
    // "en" one.
    EXPECT_EQ(info->lines[0].text("hi-IN"), QStringLiteral("अच्छी"));
    EXPECT_EQ(info->lines[0].text("en-GB"), QStringLiteral("Good line"));
    EXPECT_FALSE(info->share);
    // Our own message, with the link's bare host and path.
    EXPECT_EQ(info->shareText("en"), nv::tr("growth.mac.invite.shareText", QStringLiteral("h.example/norvale/i/ABCDE")));
    EXPECT_FALSE(info->shareText("en").contains(u"https://"));

    // Shown and handed on encoded, so a pasted address opens the same page; a
    // scheme further in the address is part of it.
    const struct {
        const char* link;
        const char* bare;
    } encoded[] = {
        {"https://h.example/i/caf%C3%A9?n=a%20b", "h.example/i/caf%C3%A9?n=a%20b"},
        {"https://h.example/i/ABCDE?next=https://h.example/", "h.example/i/ABCDE?next=https://h.example/"},
        {"http://127.0.0.1:8000/i/ABCDE", "127.0.0.1:8000/i/ABCDE"},
    };
    for (const auto& c : encoded) {
        const auto read = NVInviteInfo::fromJson({{"code", "ABCDE"}, {"link", c.link}});
        ASSERT_TRUE(read) << c.link;
        EXPECT_EQ(NVInviteInfo::bareLink(read->link), QString::fromLatin1(c.bare)) << c.link;
    }

    info = NVInviteInfo::fromJson(recordsJson(R"({"code":"ABCDE","link":"https://h.example/i","enabled":false,
        "texts":{"share":{"en":"Come along"}}})"));
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->enabled);
    EXPECT_EQ(info->shareText("hi-IN"), QStringLiteral("Come along")); // English only: English in Hindi too
    // An empty English text counts as no share text at all, so shareText() would fall back on our
    // own message instead of sharing a blank.
    info = NVInviteInfo::fromJson(recordsJson(R"({"code":"ABCDE","link":"https://h.example/i","texts":{"share":{"en":""}}})"));
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->share);
}

TEST(GrowthRecordsTest, InviteFromTheReferralRecord)
{
    NVReferral referral;
    referral.code = QStringLiteral(" QX7K2 ");
    referral.link = QUrl("https://other.example/r");
    // The link is built from the trimmed code, not taken from the record: " QX7K2 " gives a path
    // ending in /norvale/i/QX7K2, while the referral's own link has the path /r.
    const auto info = NVInviteInfo::fromReferral(referral);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->source, NVInviteInfo::Source::referrals);
    EXPECT_EQ(info->code, QStringLiteral("QX7K2"));
    EXPECT_EQ(info->link.scheme(), QStringLiteral("https"));
    EXPECT_TRUE(info->link.path().endsWith(QStringLiteral("/norvale/i/QX7K2")));
    // The code rule holds for referrals too: this one is both too short and has a sign that is not
    // allowed.
    referral.code = QStringLiteral("Q!");
    EXPECT_FALSE(NVInviteInfo::fromReferral(referral));
}

TEST(GrowthRecordsTest, StopFriendReplies)
{
    // A reply is read if it has "ok" or "enabled" and "ok" is not false. Presence is what counts,
    // not type: {"enabled":null} and {"ok":"yes","enabled":"no"} both read, with enabled false
    // because neither value is a JSON true. An explicit "ok":false refuses the reply even beside
    // "enabled":true.
    const struct {
        const char* json;
        bool reads;
        bool enabled;
    } cases[] = {
        {R"({"enabled":true})", true, true},
        {R"({"ok":true})", true, false},
        {R"({"ok":false,"enabled":true})", false, false},
        {R"({})", false, false},
        {R"({"ok":"yes","enabled":"no"})", true, false},
        {R"({"enabled":null})", true, false},
    };
    for (const auto& c : cases) {
        const auto state = NVStopFriend::fromJson(recordsJson(c.json));
        ASSERT_EQ(state.has_value(), c.reads) << c.json;
        if (state) {
            EXPECT_EQ(state->enabled, c.enabled) << c.json;
            // Defaults for absent keys differ: friendAvailable is false, but noticesOn is true.
            EXPECT_FALSE(state->friendAvailable);
            EXPECT_TRUE(state->noticesOn);
            EXPECT_FALSE(state->friend_);
        }
    }
    // A friend without an e-mail is left out, while the rest of the reply still reads.
    EXPECT_FALSE(NVStopFriend::fromJson(recordsJson(R"({"ok":true,"friend":{"name":"Asha"}})"))->friend_);
    const auto state = NVStopFriend::fromJson(recordsJson(R"({"ok":true,"friend":{"email":"a•••@x.in"},
        "friend_line":{"en":"Waiting"},"texts":{"line":{"en":"Ask","hi":"पूछें"},"bad":3,"empty":{"en":""}}})"));
    ASSERT_TRUE(state && state->friend_);
    // The reply names no status, so "invited" is assumed; a missing name stays empty.
    EXPECT_EQ(state->friend_->status, QStringLiteral("invited"));
    EXPECT_EQ(state->friend_->name, QString());
    EXPECT_EQ(state->friendLine->en, QStringLiteral("Waiting"));
    // The number and the text with empty English are dropped, so a lookup of either key falls back
    // just as for one never sent.
    EXPECT_EQ(state->texts.keys(), QStringList{QStringLiteral("line")});
    // The first argument is looked up among the server's texts; the second is the key of our own
    // message, used when the server sent none, as in the next check.
    EXPECT_EQ(state->text("line", "growth.mac.friend.line", "hi"), QStringLiteral("पूछें"));
    EXPECT_EQ(state->text("other", "growth.mac.friend.line", "en"), nv::tr("growth.mac.friend.line"));
}

TEST(GrowthRecordsTest, LongTextsAndListsFromTheServerAreCut)
{
    QJsonObject texts;
    QJsonArray lines;
    // Sixty of each is above both limits, 50 texts and 20 lines, so one loop serves both checks.
    for (int i = 0; i < 60; ++i) {
        texts.insert(QStringLiteral("t%1").arg(i, 2, 10, QLatin1Char('0')), QJsonObject{{"en", "x"}});
        lines.append(QJsonObject{{"en", QString::number(i)}});
    }
    const QString huge(5000, u'a');
    // Each oversized value is one past its limit, except the long text, and they are not treated
    // alike. A name of 41 is cut to 40 and a text of 5000 to 1000, but a status of 33 gives way to
    // "invited" and a key of 129 to an empty string, since a cut identifier would be a different
    // one.
    const auto state = NVStopFriend::fromJson(QJsonObject{
        {"enabled", true}, {"texts", texts},
        {"friend", QJsonObject{{"email", "a@x.in"}, {"name", QString(41, u'n')}, {"status", QString(33, u's')}}},
        {"friend_line", QJsonObject{{"en", huge}, {"key", QString(129, u'k')}}}});
    ASSERT_TRUE(state && state->friend_);
    EXPECT_EQ(state->texts.size(), 50);
    EXPECT_EQ(state->friend_->name, QString(40, u'n'));
    EXPECT_EQ(state->friend_->status, QStringLiteral("invited"));
    EXPECT_EQ(state->friendLine->en, huge.left(1000));
    // No Hindi was sent, so hi takes the English text, already cut.
    EXPECT_EQ(state->friendLine->hi, huge.left(1000));
    EXPECT_EQ(state->friendLine->key, QString());
    // An address longer than any is no friend.
    EXPECT_FALSE(NVStopFriend::fromJson(QJsonObject{{"enabled", true},
                                                    {"friend", QJsonObject{{"email", QString(255, u'e')}}}})->friend_);

    const auto invite = NVInviteInfo::fromJson(QJsonObject{{"code", "ABC-123"}, {"link", "https://norvale.app/i/ABC-123"},
                                                           {"lines", lines}});
    ASSERT_TRUE(invite);
    ASSERT_EQ(invite->lines.size(), 20);
    // The first twenty are kept in the order sent. They are numbered from 0, so the last one reads
    // "19".
    EXPECT_EQ(invite->lines.last().en, "19");
}

TEST(GrowthRecordsTest, FriendEmails)
{
    // Sized for the limit of 254: 249 letters and the five characters of "@b.de" make exactly 254,
    // and one more "a" makes 255. The last case adds leading spaces, which must not hide that the
    // address is too long.
    const QString local(249, u'a');
    const struct {
        QString typed;
        bool valid;
    } cases[] = {
        {"  a@b.co \n", true},  {"a@b.c", false},     {"a b@c.de", false}, {"a@@b.de", false},
        {"a@b@c.de", false},    {"@b.de", false},     {"a@b.", false},
        {local + "@b.de", true},                       // 254
        {local + "a@b.de", false},                     // 255
        {"  " + local + "a@b.de", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NVFriendEmail::valid(c.typed), c.valid) << c.typed.toStdString();
}

TEST(GrowthRecordsTest, IssuesAndTheirMessages)
{
    // Status 0 means no engine answered. A 503 with an empty body is "offline", but with a body
    // that gives no reason it is "failed". A code, in "error" or at the top level, wins over the
    // wording: "rate_limited" stands although its message says "unknown operation". Only without a
    // code does the text decide, which turns both engine phrasings into "unknown_op". Codes are
    // kept and matched with their case, so "Friend_Exists" gets the general message and not the
    // one for "friend_exists".
    const struct {
        ControlReply reply;
        const char* code;
        const char* key;
    } cases[] = {
        {{0, {}}, "engine_unreachable", "growth.mac.err.engine"},
        {{200, recordsJson(R"({"ok":false,"message":"Unknown operation: invites"})")}, "unknown_op", "growth.mac.err.engine"},
        {{200, recordsJson(R"({"ok":false,"error":"This engine does not support that"})")}, "unknown_op", "growth.mac.err.engine"},
        {{200, recordsJson(R"({"ok":false,"error":{"code":"rate_limited","message":"unknown operation"}})")}, "rate_limited", "growth.mac.err.busy"},
        {{503, {}}, "offline", "growth.mac.err.offline"},
        {{503, recordsJson(R"({"ok":false})")}, "failed", "growth.mac.err.other"},
        {{200, recordsJson(R"({"ok":false,"error":{"code":"bad_email"}})")}, "bad_email", "growth.mac.err.email"},
        {{200, recordsJson(R"({"ok":false,"error":{"code":"friend_exists"}})")}, "friend_exists", "growth.mac.err.friendExists"},
        {{200, recordsJson(R"({"ok":false,"code":"unknown_operation"})")}, "unknown_operation", "growth.mac.err.engine"},
        {{200, recordsJson(R"({"ok":false,"code":"session_revoked"})")}, "session_revoked", "growth.mac.err.signIn"},
        {{200, recordsJson(R"({"ok":false,"code":"Friend_Exists"})")}, "Friend_Exists", "growth.mac.err.other"},
    };
    for (const auto& c : cases) {
        const NVGrowthIssue issue = NVGrowthIssue::fromReply(c.reply);
        EXPECT_EQ(issue.code, QString::fromLatin1(c.code));
        EXPECT_EQ(issue.key(), QString::fromLatin1(c.key)) << c.code;
    }
    // A code with no message of its own falls to the general one, so a new server code still shows
    // the user something.
    EXPECT_EQ(NVGrowthIssue{"unexpected"}.key(), QStringLiteral("growth.mac.err.other"));
    // Compares the English wording itself, so it holds only while nv::tr answers in English.
    EXPECT_EQ(nv::tr("growth.mac.err.email"), QStringLiteral("That email address doesn't look right."));
}

TEST(GrowthRecordsTest, LiveOperationsOnTheWire)
{
    QString op;
    Engine::Items items;
    ControlReply reply{200, recordsJson(R"({"ok":true,"enabled":true})")};
    // Stands in for the engine: it notes the operation and its items, then answers with reply as
    // it is at that moment, so assigning reply changes the next answer. The three variables are
    // captured by reference and must be declared before live.
    LiveGrowthBackend live([&](const QString& o, const Engine::Items& i) {
        op = o;
        items = i;
        return reply;
    });
    // Hindi, with or without a region, is sent as "hi"; whatever else, an empty language or French
    // included, is sent as "en". Spelling out std::pair on the first entry gives the type that the
    // bare braces after it need.
    for (const auto& [language, lang] : {std::pair{"hi-IN", "hi"}, {"hi", "hi"}, {"en-GB", "en"}, {"", "en"}, {"fr", "en"}}) {
        EXPECT_TRUE(live.addStopFriend(" a@b.co ", "Asha", language).ok());
        EXPECT_EQ(op, QStringLiteral("silent-notice-friend"));
        EXPECT_EQ(items.value("lang"), QString::fromLatin1(lang)) << language;
        // The address goes out with its spaces: this layer passes on what it is given, and
        // trimming is left to the stop-friend desk.
        EXPECT_EQ(items.value("email"), QStringLiteral(" a@b.co "));
    }
    // The reply says ok, but the code "A" is below the minimum of three. A success that cannot be
    // read as an invitation becomes the issue "unexpected", not an empty record.
    reply = {200, recordsJson(R"({"ok":true,"code":"A","link":"https://h.example/i/A"})")};
    auto invites = live.invites();
    ASSERT_FALSE(invites.ok());
    EXPECT_EQ(invites.error().code, QStringLiteral("unexpected"));
    reply = {200, recordsJson(R"({"ok":false,"error":{"code":"friend_exists"}})")};
    // Here the reply itself is a refusal, so its own code is passed on.
    EXPECT_EQ(live.endStopFriend().error().code, QStringLiteral("friend_exists"));
    EXPECT_EQ(op, QStringLiteral("silent-notice-end"));
}

TEST(GrowthRecordsTest, DemoFriendCycle)
{
    // One object for the whole test, because the demo remembers the friend between calls: none at
    // first, there after the add, gone again after the end.
    DemoGrowthBackend demo;
    const auto invites = demo.invites();
    ASSERT_TRUE(invites.ok());
    EXPECT_EQ(invites.value().source, NVInviteInfo::Source::server);
    EXPECT_EQ(invites.value().lines.size(), 1);
    // The demo's share text closes with the whole link, scheme included, whereas our own message
    // for a server record shows the link bare.
    EXPECT_TRUE(invites.value().shareText("en").endsWith(invites.value().link.toString()));

    EXPECT_FALSE(demo.stopFriend().value().friend_);
    const auto added = demo.addStopFriend("someone@real.example", "Asha", "en");
    ASSERT_TRUE(added.ok() && added.value().friend_);
    EXPECT_EQ(added.value().friend_->status, QStringLiteral("invited"));
    // The typed address is not echoed; a fixed masked one comes back in its place. The name is
    // returned as given.
    EXPECT_EQ(added.value().friend_->email, DemoGrowthBackend::kMaskedEmail);
    EXPECT_EQ(added.value().friend_->name, QStringLiteral("Asha"));
    EXPECT_TRUE(demo.stopFriend().value().friendLine);
    const auto ended = demo.endStopFriend().value();
    EXPECT_FALSE(ended.friend_);
    EXPECT_FALSE(ended.friendLine);
    // Ending removes the friend and the line about them but leaves the three flags on, so another
    // friend can be named.
    EXPECT_TRUE(ended.enabled && ended.friendAvailable && ended.noticesOn);
}
