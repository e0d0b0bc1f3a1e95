/*
 * Takes the help desk sheet through its two uses against a simulated engine: a signed-out person
 * writes a first message, and a signed-in one opens a ticket and replies in it. A HelpSheetSim is
 * built first and the sheet laid over its desk, so the desk outlives the sheet. Topics, tickets
 * and answers arrive through the event loop, and the tests wait for the widget or desk state that
 * shows them. The last test runs several sheets in turn over one desk, so what one leaves there
 * reaches the next.
 */
#include "gui/support/HelpDeskSheet.h"
#include "support/Patience.h"

#include "gui/kit/NVButton.h"
#include "gui/kit/NVField.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVScrollBarStyle.h"
#include "gui/support/SupportTextArea.h"
#include "gui/support/TicketRow.h"
#include "support/FakeUrlOpener.h"
#include "support/Gallery.h"
#include "support/Screens.h"
#include "support/TabFocus.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/DeskEngine.h"
#include "tools/engine-sim/HelpEngine.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// The order of the members is the order they need: desks uses the engine, help uses both, and the
// desk comes last and goes first.
struct HelpSheetSim {
    HelpSheetSim() : desks(engine.sim()), help(engine.sim(), desks)
    {
        HelpDesk::Setup s;
        // A callback that does nothing, so the desk has something to call where these tests have
        // no notices to refresh.
        s.refreshNotices = [] {};
        s.supportAddress = QStringLiteral("help@example.org");
        desk = std::make_unique<HelpDesk>(s);
    }
    test::SimEngine engine;
    sim::DeskEngine desks;
    sim::HelpEngine help;
    std::unique_ptr<HelpDesk> desk;
};

// Tab until `target` holds the keyboard focus; false when it never does.

} // namespace

// Each control is reached with Tab and worked with keys, so one that can't be reached without a
// mouse fails the test.
TEST(HelpDeskSheetTest, WritingToSupportAndReplyingInTheThreadByKeyboardOnly)
{
    HelpSheetSim s;
    HelpDeskSheet sheet(false, *s.desk);
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    EXPECT_TRUE(sheet.email()->isVisible()) << "signed out asks for an address";
    EXPECT_FALSE(sheet.ticketList()->isVisible());
    EXPECT_EQ(sheet.sendButton()->text(), "Choose a topic first.");
    EXPECT_FALSE(sheet.sendButton()->isEnabled());
    EXPECT_EQ(sheet.message()->hint()->text(), "10 to 4000 characters.") << "the bounds as their digits";

    // The chips are made from topics that arrive after the sheet is shown, so none may be indexed
    // before this.
    ASSERT_TRUE(nv::test::waitUntil([&] { return !sheet.chips().isEmpty(); }, 5000));
    ASSERT_TRUE(test::tabTo(&sheet, sheet.chips()[2]));
    QTest::keyClick(sheet.chips()[2], Qt::Key_Space);
    // The third chip has to be the refund topic, so this also pins the order in which the topics
    // are shown.
    ASSERT_EQ(s.desk->topic()->id, "refund");
    // The choice must show in the checked state as well as in the look, because a screen reader
    // can't tell a button's style.
    EXPECT_TRUE(sheet.chips()[2]->isChecked()) << "read as selected";
    EXPECT_EQ(sheet.chips()[2]->buttonStyle().kind, NVButtonStyle::Kind::primary);
    ASSERT_TRUE(test::tabTo(&sheet, sheet.message()->editor()));
    // These 26 characters lie within the bounds of 10 to 4000 that the hint names.
    QTest::keyClicks(sheet.message()->editor(), "My refund has not arrived.");
    ASSERT_TRUE(test::tabTo(&sheet, sheet.email()->input()));
    QTest::keyClicks(sheet.email()->input(), "me@example.org");
    EXPECT_EQ(sheet.sendButton()->text(), "Send");
    ASSERT_TRUE(test::tabTo(&sheet, sheet.sendButton()));
    QTest::keyClick(sheet.sendButton(), Qt::Key_Space);
    ASSERT_TRUE(nv::test::waitUntil([&] { return sheet.sentPart()->isVisible(); }, 10000));
    EXPECT_FALSE(sheet.form()->isVisible());
    auto* lead = sheet.sentPart()->findChild<QLabel*>("nv.help.sentLead");
    ASSERT_TRUE(lead);
    EXPECT_EQ(lead->text(), "Sent. Reference NV-4101.");
    auto* another = sheet.sentPart()->findChild<NVButton*>("nv.help.another");
    ASSERT_TRUE(test::tabTo(&sheet, another));
    // Send was pressed with Space and this one with Return, so both keys are covered.
    QTest::keyClick(another, Qt::Key_Return);
    EXPECT_TRUE(sheet.form()->isVisible());
    // Writing another message starts with an empty text, so the one just sent can't go out twice
    // by mistake.
    EXPECT_TRUE(sheet.message()->text().isEmpty());
}

TEST(HelpDeskSheetTest, SignedInTheThreadOpensOneAtATimeAndTakesAReply)
{
    HelpSheetSim s;
    // Ticket "a" has no status and is expected to show as open; "b" is closed and its topic is not
    // one the sheet has a title for.
    s.help.setTickets(QJsonArray{
        QJsonObject{{"id", "a"}, {"ref", "NV-1"}, {"topic", "refund"},
                    {"messages", QJsonArray{QJsonObject{{"text", "Where is my money?"}, {"from", "you"}}}}},
        QJsonObject{{"id", "b"}, {"ref", "NV-2"}, {"topic", "vip"}, {"status", "closed"}}});
    HelpDeskSheet sheet(true, *s.desk);
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    // Signed in, the address field isn't built at all, while signed out it exists and is visible.
    EXPECT_FALSE(sheet.email());
    ASSERT_TRUE(nv::test::waitUntil([&] { return sheet.ticketRow("a") != nullptr; }, 10000));
    EXPECT_TRUE(sheet.ticketRow("b")->text().contains("NV-2 · vip")) << "an unknown topic shows as it came";
    // A plain row, not a link: the reference and topic lead, open or closed trails in the quieter ink.
    for (const auto& [id, title, state] : {std::tuple{"a", "NV-1 · A refund", "Open"}, std::tuple{"b", "NV-2 · vip", "Closed"}}) {
        TicketRow* row = sheet.ticketRow(id);
        EXPECT_EQ(row->titleLabel()->text(), title);
        EXPECT_EQ(row->stateLabel()->text(), state);
        EXPECT_LE(row->titleLabel()->geometry().left(), 1);
        // QRect::right() is left + width - 1, so in a row 300 wide a flush label ends at 299. The
        // bound of 298 leaves one pixel for rounding.
        EXPECT_GE(row->stateLabel()->geometry().right(), row->width() - 2);
        EXPECT_FALSE(row->titleLabel()->font().underline());
        EXPECT_FALSE(row->stateLabel()->font().underline());
        // The expected colour comes from the row's own surroundings, so the check holds in light
        // and in dark.
        EXPECT_EQ(row->stateLabel()->palette().color(QPalette::WindowText), NVViewEnv::of(row)[NVRoleKey::text2]);
    }
    sheet.ticketRow("a")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(sheet.ticketRow("a"), Qt::Key_Space);
    EXPECT_EQ(sheet.openTicket(), "a");
    ASSERT_TRUE(sheet.replyBox());
    EXPECT_FALSE(sheet.replyButton()->isEnabled());
    // Toggling another ticket moves the open thread there, toggling the open one closes it, and
    // then none is open. The last toggle opens "a" again for the reply below.
    sheet.toggleTicket("b");
    EXPECT_EQ(sheet.openTicket(), "b") << "the first closes";
    sheet.toggleTicket("b");
    EXPECT_FALSE(sheet.openTicket());
    sheet.toggleTicket("a");

    s.help.setTickets({}); // the stand-in answers for its own tickets only
    s.help.setTickets(QJsonArray{QJsonObject{{"id", "a"}, {"ref", "NV-1"}, {"topic", "refund"}}});
    sheet.replyBox()->editor()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(sheet.replyBox()->editor(), "Any news on this one?");
    EXPECT_TRUE(sheet.replyButton()->isEnabled());
    sheet.replyButton()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(sheet.replyButton(), Qt::Key_Space);
    // Not replying is also the state before a reply starts, so the count of two messages is what
    // proves that it arrived.
    ASSERT_TRUE(nv::test::waitUntil([&] { return !s.desk->replying() && s.desk->tickets().first().messages.size() == 2; }, 10000));
    EXPECT_EQ(sheet.openTicket(), "a") << "the thread stays open with the answer";
    EXPECT_TRUE(sheet.replyBox()->text().isEmpty());

    // Built in the system's own time zone, so the line reads 09:07 wherever the test runs. Without
    // a time, as in the next check, the line is the sender alone with no separator after it.
    NVTicketMessage timed{"m", true, "x", QDateTime(QDate(2026, 3, 5), QTime(9, 7), QTimeZone::systemTimeZone())};
    EXPECT_EQ(HelpDeskSheet::senderLine(timed), "You · Thu 5 Mar 09:07");
    EXPECT_EQ(HelpDeskSheet::senderLine({"m", false, "x", std::nullopt}), "Norvale support");
}

TEST(HelpDeskSheetTest, Screens)
{
    NVScrollBarStyle::install(); // as the application does, so the dark pictures show its bars
    test::FakeUrlOpener opener;
    auto* gallery = test::galleryCanvas(false);
    auto* grid = new QGridLayout(gallery);
    grid->setSpacing(16);
    for (bool dark : {false, true}) {
        // One desk serves the four sheets of this pass. What a block sets stays for the next, and
        // reset() brings the desk back to an empty form.
        HelpSheetSim s;
        s.help.setTickets(QJsonArray{QJsonObject{
            {"id", "tk_0"}, {"ref", "NV-4100"}, {"topic", "refund"},
            {"messages", QJsonArray{QJsonObject{{"text", "Can I get yesterday's top-up back?"}, {"from", "you"},
                                                {"at", "2026-03-05T09:00:00Z"}},
                                    QJsonObject{{"text", "Yes: it is on its way back to your card."},
                                                {"at", "2026-03-05T11:30:00Z"}}}}}});
        auto* canvas = test::galleryCanvas(dark);
        canvas->resize(1100, 800);
        canvas->show();
        const auto shot = [&](HelpDeskSheet& sheet, int row) {
            sheet.show();
            QTest::qWait(60);
            auto* label = new QLabel;
            label->setPixmap(sheet.grab());
            grid->addWidget(label, row, dark ? 1 : 0, Qt::AlignTop);
        };
        {
            HelpDeskSheet form(false, *s.desk, canvas);
            s.desk->setTopic(NVSupportTopic{"payment", std::nullopt});
            s.desk->setText("I was charged twice for one top-up.");
            shot(form, 0);
        }
        {
            HelpDeskSheet sent(true, *s.desk, canvas);
            // Sends the topic and text that the block above left in the desk.
            s.desk->send(true, "en");
            // The sheet isn't shown until the shot, so isVisible() would stay false; isVisibleTo()
            // tells whether the part would show once the sheet does.
            ASSERT_TRUE(nv::test::waitUntil([&] { return sent.sentPart()->isVisibleTo(&sent); }, 10000));
            shot(sent, 1);
            s.desk->reset();
        }
        {
            // From here on a new message is refused, and the sheet should offer the way by mail.
            // The thread below only reads tickets, so the refusal doesn't touch it.
            s.help.refuse("support-create", "server_down");
            HelpDeskSheet mail(true, *s.desk, canvas);
            s.desk->setTopic(NVSupportTopic{"payment", std::nullopt});
            s.desk->setText("I was charged twice for one top-up.");
            s.desk->send(true, "en");
            ASSERT_TRUE(nv::test::waitUntil([&] { return mail.mailPart()->isVisibleTo(&mail); }, 10000));
            shot(mail, 2);
            s.desk->reset();
        }
        {
            HelpDeskSheet thread(true, *s.desk, canvas);
            ASSERT_TRUE(nv::test::waitUntil([&] { return thread.ticketRow("tk_0") != nullptr; }, 10000));
            thread.toggleTicket("tk_0");
            // Shown and laid out first, because the scroll area can't bring the reply box into
            // sight before it has its sizes.
            thread.show();
            QTest::qWait(30);
            thread.scroller()->ensureWidgetVisible(thread.replyBox());
            shot(thread, 3);
        }
        // The sheets were locals in their blocks and are gone by now, so the canvas has none of
        // them left to delete.
        delete canvas;
    }
    gallery->adjustSize();
    EXPECT_FALSE(test::saveScreen(gallery, "help-sheet").isEmpty());
    delete gallery;
}
