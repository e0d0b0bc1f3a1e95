/*
 * Sends complaints from a ComplaintDesk to a simulated engine and follows its stage from Writing
 * through Sending to Sent, or back to Writing when the complaint is not taken. Where the server
 * cannot be reached, the desk opens a web form instead, which the fixture records without opening
 * anything. The engine's request log shows what left the desk, and the fixture's lists show what
 * was opened and announced.
 */
#include "core/support/ComplaintDesk.h"
#include "support/Patience.h"

#include "support/SimEngine.h"
#include "tools/engine-sim/DeskEngine.h"
#include "tools/engine-sim/HelpEngine.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// engine is declared first because desks and help are both built on its sim.
struct ComplaintSim {
    explicit ComplaintSim(qint64 version = 45) : engine(version), desks(engine.sim()), help(engine.sim(), desks) {}
    test::SimEngine engine;
    sim::DeskEngine desks;
    sim::HelpEngine help;
};

// The desk learns the version only from this callback, so each test gives the same number to the
// simulated engine and to the fixture.
struct ComplaintFixture {
    explicit ComplaintFixture(qint64 version)
    {
        ComplaintDesk::Setup s;
        s.engineVersion = [version] { return version; };
        s.fallback = [] { return QUrl("https://example.org/contact"); };
        s.openURL = [this](const QUrl& url, std::function<void(bool)> done) {
            opened << url;
            // Answers before openURL returns, so the tests can check formOpened right after send.
            done(opens);
        };
        s.announce = [this](const QString& text) { said << text; };
        desk = std::make_unique<ComplaintDesk>(s);
    }
    QList<QUrl> opened;
    bool opens = true; // false: nothing on this computer opened it
    QStringList said;
    std::unique_ptr<ComplaintDesk> desk;
};

// The spaces around the text, name and email are deliberate: the test of a sent complaint expects
// them gone.
const NVComplaintDraft kSignedOut{NVComplaintCategory::personalData, "  You kept my data after I left.  ", "  Ana  ",
                                  " ana@example.org ", ""};

} // namespace

TEST(ComplaintDeskTest, AComplaintEndsInItsReceipt)
{
    ComplaintSim s;
    ComplaintFixture d(45);
    d.desk->send(false); // an empty draft is not sent
    EXPECT_TRUE(std::holds_alternative<ComplaintDesk::Writing>(d.desk->stage()));
    d.desk->setDraft(kSignedOut);
    d.desk->send(false);
    // The stage changes inside send itself, before any answer can arrive.
    EXPECT_TRUE(std::holds_alternative<ComplaintDesk::Sending>(d.desk->stage()));
    ASSERT_TRUE(nv::test::waitUntil([&] { return std::holds_alternative<ComplaintDesk::Sent>(d.desk->stage()); }, 10000));
    const NVComplaintReceipt receipt = std::get<ComplaintDesk::Sent>(d.desk->stage()).receipt;
    EXPECT_EQ(receipt.ticket, "GRV-2601");
    EXPECT_EQ(receipt.name, "Ana");
    EXPECT_EQ(receipt.contactMasked, "a***@example.org");
    EXPECT_EQ(d.said, QStringList({"Complaint received. Ticket GRV-2601."}));
    const auto sent = s.engine->requests().last().items;
    EXPECT_EQ(sent.value("category"), "personal_data");
    EXPECT_EQ(sent.value("text"), "You kept my data after I left.");
    EXPECT_EQ(sent.value("email"), "ana@example.org");
    EXPECT_FALSE(sent.contains("reference")) << "an empty reference is left out";
    EXPECT_EQ(s.help.complaints().size(), 1);

    // Signed in, nothing of the person travels.
    EXPECT_FALSE(ComplaintDesk::items(kSignedOut, true).contains("email"));
    EXPECT_FALSE(ComplaintDesk::items(kSignedOut, true).contains("name"));
}

TEST(ComplaintDeskTest, WhatCannotReachTheServerOpensTheWebForm)
{
    // Too old an engine: the form opens at once and nothing is asked.
    {
        ComplaintSim s(35);
        ComplaintFixture d(35);
        d.desk->setDraft(kSignedOut);
        d.desk->send(false);
        EXPECT_EQ(d.opened, QList<QUrl>({QUrl("https://example.org/contact")}));
        EXPECT_EQ(d.desk->formOpened(), QUrl("https://example.org/contact"));
        EXPECT_TRUE(std::holds_alternative<ComplaintDesk::Writing>(d.desk->stage()));
        EXPECT_EQ(d.desk->draft(), kSignedOut) << "what was written stays to copy";
        EXPECT_TRUE(s.engine->requests().isEmpty());
        EXPECT_EQ(d.said.size(), 1);
    }
    // A form nothing opened is not called opened.
    {
        ComplaintSim s(35);
        ComplaintFixture d(35);
        d.opens = false;
        d.desk->setDraft(kSignedOut);
        d.desk->send(false);
        EXPECT_EQ(d.opened.size(), 1);
        EXPECT_FALSE(d.desk->formOpened());
        EXPECT_TRUE(d.said.isEmpty());
        EXPECT_EQ(d.desk->draft(), kSignedOut);
    }
    struct Case {
        const char* code;
        bool form;
    };
    // A failure ends in one of two ways: the form opens and no error is set, or, for bad_request,
    // the error stays on the desk and no form opens.
    for (const Case& c : {Case{"server_down", true}, Case{"not_authorised", true}, Case{"bad_request", false}}) {
        SCOPED_TRACE(c.code);
        ComplaintSim s;
        s.help.refuse("complaint", c.code, "We could not take it.");
        ComplaintFixture d(45);
        d.desk->setDraft(kSignedOut);
        d.desk->send(false);
        // Writing is also the stage before send, but send moves to Sending at once, so this wait
        // cannot end before the refusal has come back.
        ASSERT_TRUE(nv::test::waitUntil([&] { return std::holds_alternative<ComplaintDesk::Writing>(d.desk->stage()); }, 10000));
        EXPECT_EQ(d.opened.size(), c.form ? 1 : 0);
        EXPECT_EQ(d.desk->error().has_value(), !c.form);
    }
}
