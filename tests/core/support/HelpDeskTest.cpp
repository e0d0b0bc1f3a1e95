/*
 * Drives a HelpDesk through its whole form: checking input, sending a message, replying in the
 * thread, and falling back to mail. The desk talks to a simulated engine, so requests finish later
 * and the tests poll for a stage or value before they check what follows from it. Where a test
 * sets up HelpSim, its help part decides what the engine answers and keeps the tickets that
 * arrived. Mail that the desk opens ends up in a FakeUrlOpener.
 */
#include "core/support/HelpDesk.h"
#include "support/Patience.h"

#include "support/FakeUrlOpener.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/DeskEngine.h"
#include "tools/engine-sim/HelpEngine.h"

#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Member order matters: desks and help are built from engine.sim(), and help also takes desks, so
// engine must be declared first and is destroyed last.
struct HelpSim {
    HelpSim() : desks(engine.sim()), help(engine.sim(), desks) {}
    test::SimEngine engine;
    sim::DeskEngine desks;
    sim::HelpEngine help;
};

// The pointer is captured by value, so the int it points to must outlive the desk. With null,
// refreshes are accepted but not counted.
HelpDesk::Setup quiet(int* noticeRefreshes = nullptr)
{
    HelpDesk::Setup s;
    s.refreshNotices = [noticeRefreshes] {
        if (noticeRefreshes)
            ++*noticeRefreshes;
    };
    s.supportAddress = QStringLiteral("help@example.org");
    return s;
}

// Passes as soon as the stage holds T, also when it already does at the call, and gives false
// after 10 seconds. Callers wrap it in ASSERT_TRUE because a std::get on another stage would
// throw.
template <typename T>
bool settlesOn(const HelpDesk& desk)
{
    return nv::test::waitUntil([&] { return std::holds_alternative<T>(desk.stage()); }, 10000);
}

} // namespace

TEST(HelpDeskTest, NotReadyNamesTheFirstGap)
{
    HelpDesk desk(quiet());
    const QString topic = "Choose a topic first.", length = "Write at least 10 characters.",
                  email = "Add your email so we can answer.";
    // The text is still empty here as well, so this pins the order: a missing topic is reported
    // before a short text.
    EXPECT_EQ(desk.notReady(true, "en"), topic);
    desk.setTopic(NVSupportTopic{"refund", std::nullopt});
    struct Case {
        QString text;
        bool signedIn;
        QString email;
        std::optional<QString> reason;
    };
    const QString nine = QString(9, u'a'), ten = QString(10, u'a');
    // Ten letters each made of a base and a combining mark: ten as a person counts them.
    QString marked;
    // Gives 20 UTF-16 units that read as 10 characters.
    for (int i = 0; i < 10; ++i)
        marked += QStringLiteral("e\u0301");
    const Case cases[] = {
        {"  \n" + nine + "\n ", true, {}, length},
        {ten, true, {}, std::nullopt},
        {marked, true, {}, std::nullopt},
        {QString(4000, u'b'), true, {}, std::nullopt},
        {QString(4001, u'b'), true, {}, length},
        {ten, false, "a@b.co", std::nullopt},
        {ten, false, "  a@b.co\t", std::nullopt},
        {ten, false, "a@b.c", email},
        {ten, false, "a b@c.de", email},
        {ten, false, "a@@b.de", email},
        {ten, false, "a@.de", email},
        {ten, false, "a@bde", email},
        {ten, false, "", email},
        {ten, true, "not an address", std::nullopt},
    };
    // One desk serves all the cases. The topic set above stays, while text and email are
    // overwritten each time, so no case inherits them from the one before.
    for (const Case& c : cases) {
        // Cut to 12 characters, as two of the texts are thousands long.
        SCOPED_TRACE(QString(c.text.left(12) + " / " + c.email).toStdString());
        desk.setText(c.text);
        desk.setEmail(c.email);
        EXPECT_EQ(desk.notReady(c.signedIn, "en"), c.reason);
    }
}

TEST(HelpDeskTest, WritingToSupportGivesAReferenceThenAThreadToReplyIn)
{
    HelpSim s;
    int refreshes = 0;
    HelpDesk desk(quiet(&refreshes));
    // Before any answer the desk already offers its built-in seven topics and 48 hours.
    EXPECT_EQ(desk.topics().size(), 7);
    EXPECT_EQ(desk.hours(), 48);
    const QJsonArray topics{QJsonObject{{"id", "refund"}}, QJsonObject{{"id", "vip"}, {"label", "Priority"}}};
    // The null value stands for an answer without reply hours.
    s.help.setTopics(topics, QJsonValue());
    desk.open(true);
    EXPECT_EQ(refreshes, 1) << "a signed-in open asks for the notices too";
    // The size falling from 7 to 2 shows that the engine's answer has replaced the built-in list.
    ASSERT_TRUE(nv::test::waitUntil([&] { return desk.topics().size() == 2; }, 10000));
    EXPECT_EQ(desk.hours(), 48) << "no hours in the answer: the default again";

    // The desk does not know the 24 yet. No second open follows, so the new value has to reach it
    // in the course of the send.
    s.help.setTopics(topics, 24);
    desk.setTopic(desk.topics().first());
    desk.setText("  My refund did not arrive yet.\n");
    desk.send(true, "en");
    // The stage changes before send() returns. That is what lets the second press be ignored, and
    // the single support-create counted below confirms it.
    EXPECT_TRUE(std::holds_alternative<HelpDesk::Sending>(desk.stage()));
    desk.send(true, "en"); // a second press while sending does nothing
    ASSERT_TRUE(settlesOn<HelpDesk::Sent>(desk));
    // Copied out, because a reference into the variant would not survive a change of stage.
    const NVTicket ticket = std::get<HelpDesk::Sent>(desk.stage()).ticket;
    EXPECT_EQ(ticket.ref, "NV-4101");
    EXPECT_EQ(desk.hours(), 24);
    EXPECT_TRUE(desk.text().isEmpty());
    EXPECT_TRUE(desk.topic()) << "the topic stays until a new message";
    ASSERT_FALSE(desk.tickets().isEmpty());
    EXPECT_EQ(desk.tickets().first().id, ticket.id);
    // Read from the simulated engine's own tickets, so this shows what was really sent: the text
    // without its outer spaces and newline.
    EXPECT_EQ(s.help.tickets().first().toObject().value("messages").toArray().first().toObject().value("text"),
              "My refund did not arrive yet.");
    qsizetype creates = 0;
    for (const auto& r : s.engine->requests())
        creates += r.op == u"support-create";
    EXPECT_EQ(creates, 1);

    // A reply that is too short is not sent; a fitting one replaces the ticket in place.
    desk.setReplyText("Thanks");
    desk.reply(ticket);
    EXPECT_FALSE(desk.replying());
    desk.setReplyText("Thank you, I will wait for it.");
    desk.reply(ticket);
    // Holds the ticket's id from the call until the answer is in, so it doubles as the busy mark
    // the next line waits on.
    EXPECT_EQ(desk.replying(), ticket.id);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !desk.replying(); }, 10000));
    EXPECT_TRUE(desk.replyText().isEmpty());
    // Three messages: the one that opened the ticket, the reply, and the answer the simulated
    // support adds.
    EXPECT_EQ(desk.tickets().first().messages.size(), 3) << "your reply and support's answer";
    EXPECT_FALSE(desk.tickets().first().messages.last().fromYou);

    desk.reset();
    EXPECT_TRUE(std::holds_alternative<HelpDesk::Writing>(desk.stage()));
    EXPECT_FALSE(desk.topic());
    EXPECT_EQ(desk.tickets().size(), 1) << "the tickets stay";

    // Signed out, an open empties the tickets and leaves the notices alone.
    desk.open(false);
    ASSERT_TRUE(nv::test::waitUntil([&] { return desk.tickets().isEmpty(); }, 10000));
    EXPECT_EQ(refreshes, 1);
}

TEST(HelpDeskTest, FailuresTheFormCanMendStayInItAndTheRestGoToMail)
{
    // Declared outside the loop, so it gathers the opened mails of all three cases for the count
    // at the end.
    test::FakeUrlOpener opener;
    struct Case {
        const char* code;
        bool stays;
    };
    for (const Case& c : {Case{"rate_limited", true}, Case{"bad_email", true}, Case{"server_down", false}}) {
        SCOPED_TRACE(c.code);
        // A new engine for each case keeps one refusal from reaching the next.
        HelpSim s;
        s.help.refuse("support-create", c.code, "Too many messages, try again in a minute.");
        HelpDesk desk(quiet());
        desk.setTopic(NVSupportTopic{"payment", std::nullopt});
        desk.setText("Charged twice for one top-up.");
        desk.setEmail("me@example.org");
        // Sent signed out, which is why an email had to be set first.
        desk.send(false, "en");
        if (c.stays) {
            ASSERT_TRUE(nv::test::waitUntil([&] { return desk.problem().has_value(); }, 10000));
            EXPECT_TRUE(std::holds_alternative<HelpDesk::Writing>(desk.stage()));
            EXPECT_EQ(desk.text(), "Charged twice for one top-up.");
        } else {
            ASSERT_TRUE(settlesOn<HelpDesk::MailFallback>(desk));
        }
    }
    // Only server_down led to a mail. The two mendable codes opened none.
    EXPECT_EQ(opener.opened.size(), 1);
}

TEST(HelpDeskTest, WithTheEngineGoneTheMessageOpensAsAMail)
{
    test::FakeUrlOpener opener;
    test::SimEngine gone;
    gone->stop(); // the folder's port now answers nobody
    HelpDesk desk(quiet());
    desk.setTopic(NVSupportTopic{"sign_in", std::nullopt});
    desk.setText("  The code never comes.\n\nWhat now?  ");
    desk.send(true, "en");
    ASSERT_TRUE(settlesOn<HelpDesk::MailFallback>(desk));
    ASSERT_EQ(opener.opened.size(), 1);
    const QUrl mail = opener.opened.first();
    // The stage carries the very URL that was opened.
    EXPECT_EQ(mail, std::get<HelpDesk::MailFallback>(desk.stage()).url);
    EXPECT_EQ(mail.scheme(), "mailto");
    EXPECT_EQ(mail.path(), "help@example.org");
    // Decoded in full below, since the query would otherwise still show line breaks in their
    // percent-encoded form.
    const QUrlQuery query(mail);
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "Norvale support: Signing in");
    // Only the outer spaces are trimmed. The blank line inside the message survives.
    EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded), "The code never comes.\n\nWhat now?");
    EXPECT_FALSE(desk.text().isEmpty()) << "the message stays for the sheet";
}
