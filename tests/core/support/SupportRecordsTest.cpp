/*
 * Pins down how support answers are read from JSON and how requests to the engine are put
 * together. Tickets, messages, topics and reply hours are read leniently: a missing optional value
 * gets a default, while an entry without its essentials is dropped. The last test gives
 * LiveSupportBackend a lambda in place of the engine, which records each request and returns a
 * prepared reply.
 */
#include "core/support/NVSupportTopic.h"
#include "core/support/NVTicket.h"
#include "core/support/SupportBackend.h"

#include "support/JsonText.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Malformed text gives an empty object rather than a failure, so a typo in a case would look like
// missing fields.
QJsonObject object(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

} // namespace

TEST(SupportRecordsTest, TicketsReadLenientlyWithTheirDefaults)
{
    // The last three fields count only when reads is true.
    struct Case {
        const char* json;
        bool reads;
        const char* topic;
        const char* status;
        bool closed;
    };
    // Both id and ref are needed, and a numeric id such as 7 is accepted. A ticket is closed when
    // its status is exactly "closed" or when closed_at is set, even beside the status "open".
    // "Closed" with a capital is kept as written and does not close it. An empty status reads as
    // "open".
    const Case cases[] = {
        {R"({"id":"t1","ref":"NV-1"})", true, "other", "open", false},
        {R"({"id":7,"ref":"NV-7","topic":"refund","status":"closed"})", true, "refund", "closed", true},
        {R"({"id":"t1","ref":"NV-1","status":"open","closed_at":1767268800})", true, "other", "open", true},
        {R"({"id":"t1","ref":"NV-1","status":"Closed"})", true, "other", "Closed", false},
        {R"({"id":"t1","ref":"NV-1","status":""})", true, "other", "open", false},
        {R"({"id":"t1"})", false, "", "", false},
        {R"({"id":"","ref":"NV-1"})", false, "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const auto t = NVTicket::fromJson(object(c.json));
        ASSERT_EQ(t.has_value(), c.reads);
        if (!t)
            continue;
        EXPECT_EQ(t->topic, c.topic);
        EXPECT_EQ(t->status, c.status);
        EXPECT_EQ(t->closed(), c.closed);
    }
}

TEST(SupportRecordsTest, MessagesAreNumberedAmongObjectsAndOnlyYouIsYou)
{
    // The plain string takes no number. The objects count from 0, and {"from":"you"} uses up 1
    // before it is dropped for want of a text, so "third" becomes m2. A message with its own id
    // keeps it.
    const auto t = NVTicket::fromJson(object(R"({"id":"t","ref":"r","messages":[
        "plain", {"text":"first"}, {"from":"you"}, {"text":"third","from":"You","at":"2026-03-05T10:00:00Z"},
        {"id":"own","text":"mine","from":"you"}]})"));
    ASSERT_TRUE(t);
    ASSERT_EQ(t->messages.size(), 3);
    EXPECT_EQ(t->messages[0].id, "m0");
    EXPECT_EQ(t->messages[1].id, "m2");
    // The sender is compared exactly, so "You" is not "you".
    EXPECT_FALSE(t->messages[1].fromYou);
    ASSERT_TRUE(t->messages[1].at);
    EXPECT_EQ(t->messages[1].at->toSecsSinceEpoch(), 1772704800);
    EXPECT_EQ(t->messages[2].id, "own");
    EXPECT_TRUE(t->messages[2].fromYou);
    // "a" has no ref and 3 is no object, which leaves only "b".
    EXPECT_EQ(NVTicket::list(QJsonArray{object(R"({"id":"a"})"), 3, object(R"({"id":"b","ref":"B"})")}).size(), 1);
}

TEST(SupportRecordsTest, TopicsAndReplyHours)
{
    // Two of the five entries survive: 42, whose number becomes the text "42" and whose empty
    // label counts as none, and vip. The others lack a usable id or are no object.
    const QList<NVSupportTopic> topics = NVSupportTopic::list(
        QJsonDocument::fromJson(R"([{"id":42,"label":""},{"id":""},"x",{"id":"vip","label":"Priority"},{"label":"no id"}])")
            .array());
    ASSERT_EQ(topics.size(), 2);
    EXPECT_EQ(topics[0], (NVSupportTopic{"42", std::nullopt}));
    EXPECT_EQ(topics[1].title("en"), "Priority");
    // A built-in id always takes its own title, whatever label came along. An unknown id shows its
    // label or, without one, the id itself.
    EXPECT_EQ((NVSupportTopic{"vip", std::nullopt}).title("en"), "vip");
    EXPECT_EQ((NVSupportTopic{"refund", "ignored"}).title("en"), "A refund");
    EXPECT_EQ(NVSupportTopic::builtIn().size(), 7);

    struct Hours {
        const char* json;
        std::optional<qint64> hours;
    };
    // Numbers may come as text, fractions are cut off (36.9 gives 36), and a value too large for
    // qint64 counts as absent.
    const Hours cases[] = {{R"({"reply_within_hours":"24"})", 24},
                           {R"({"reply_within_hours":36.9})", 36},
                           {R"({"reply_within_hours":1e30})", std::nullopt},
                           {R"({"reply_within_hours":"soon"})", std::nullopt},
                           {R"({})", std::nullopt}};
    for (const Hours& c : cases)
        EXPECT_EQ(SupportBackend::hoursIn(object(c.json)), c.hours) << c.json;
}

TEST(SupportRecordsTest, TheLiveBackendSendsTheItemsAndRefusesTicketlessAnswers)
{
    QList<QPair<QString, QMap<QString, QString>>> sent;
    ControlReply answer{200, object(R"({"ok":true,"ticket":{"id":"t9"}})")};
    // Captures answer by reference, so assigning to it later changes what the next call gets.
    LiveSupportBackend backend([&](const QString& op, const QMap<QString, QString>& items) {
        sent.append({op, items});
        return answer;
    });
    // The email is present but empty, and no email item may be sent for it.
    const auto created = backend.create("refund", "Please help me", std::optional<QString>(""), "de");
    ASSERT_FALSE(created);
    EXPECT_EQ(created.error().code, "unexpected") << "a ticket without ref is no ticket";
    EXPECT_EQ(sent.last().first, "support-create");
    EXPECT_FALSE(sent.last().second.contains("email"));
    EXPECT_EQ(sent.last().second.value("language"), "de");

    answer = {200, object(R"({"ok":true,"ticket":{"id":"t9","ref":"NV-9"}})")};
    ASSERT_TRUE(backend.reply("t9", "Thanks a lot!"));
    EXPECT_EQ(sent.last().first, "support-reply");
    EXPECT_EQ(sent.last().second, (QMap<QString, QString>{{"id", "t9"}, {"text", "Thanks a lot!"}}));

    // The status is still 200. The ok field in the body decides, and the error's code is passed
    // on.
    answer = {200, object(R"({"ok":false,"error":{"code":"rate_limited","message":"Slow down."}})")};
    const auto refused = backend.tickets();
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().code, "rate_limited");
    answer = {200, object(R"({"ok":true,"tickets":"nope"})")};
    // A tickets value that is no array reads as an empty list, not as an error.
    EXPECT_TRUE(backend.tickets().value().isEmpty());
}
