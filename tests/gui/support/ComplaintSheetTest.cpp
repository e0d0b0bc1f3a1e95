/*
 * Drives the complaint sheet with key presses, clicks and direct calls on its desk, against a
 * simulated engine, and checks what the person then sees. Each test builds a ComplaintSheetSim
 * first and lays a ComplaintSheet over its two desks, so the sheet, declared later, is gone before
 * the desks it refers to. A send is answered later, through the event loop, which is why the tests
 * wait for doneButton() before they read the receipt. With the older engine version the desk opens
 * a web page instead, and the simulation records its address. The geometry tests measure the
 * laid-out sheet, and the last test saves pictures of its states.
 */
#include "gui/support/ComplaintSheet.h"
#include "support/Patience.h"

#include "core/accountdesks/SupportDesk.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVField.h"
#include "gui/kit/NVHairline.h"
#include "gui/kit/NVScrollBarStyle.h"
#include "gui/support/ComplaintTile.h"
#include "gui/support/SupportTextArea.h"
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
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// The member order matters: desks is built on the engine, help on both, and the two support
// objects come after them. The openURL callback keeps a pointer to this object, so it must stay
// where it was built for as long as the desk lives.
struct ComplaintSheetSim {
    // One version number goes to the engine and to both desks' callbacks, so they can't disagree.
    // The default takes the path that ends in a receipt, while 35 makes the complaint desk open
    // its fallback page.
    explicit ComplaintSheetSim(qint64 version = 45) : engine(version), desks(engine.sim()), help(engine.sim(), desks)
    {
        SupportDesk::Backend b;
        // Captured by value, because the callback is called long after the constructor's parameter
        // has gone.
        b.runningVersion = [version] { return std::optional<qint64>(version); };
        b.took = [](const std::optional<NVWeeklySchedule>&) {};
        support = std::make_unique<SupportDesk>(b);
        ComplaintDesk::Setup s;
        s.engineVersion = [version] { return version; };
        s.fallback = [] { return QUrl("https://example.org/contact"); };
        // The address is recorded and success reported within the same call, so a test can check
        // the fallback right after the click without waiting.
        s.openURL = [this](const QUrl& url, std::function<void(bool)> done) {
            opened << url;
            done(true);
        };
        desk = std::make_unique<ComplaintDesk>(s);
    }
    test::SimEngine engine;
    sim::DeskEngine desks;
    sim::HelpEngine help;
    std::unique_ptr<SupportDesk> support;
    std::unique_ptr<ComplaintDesk> desk;
    QList<QUrl> opened;
};


} // namespace

TEST(ComplaintSheetTest, BoxHeightHintsAndRoom)
{
    struct Height {
        std::optional<qreal> fields, footer;
        qreal room, height;
    };
    // Row two: 900 of fields don't fit, and the box gets 716 less 200, which is the 120 of the
    // footer and 80 more. The last row loses the same 200 with no footer height given. Fields of
    // 300 fit and keep their height. In a room of 276 the same sum would leave 76, so the lower
    // bound of 160 holds, even for fields of only 100.
    const Height heights[] = {
        {std::nullopt, std::nullopt, 716, 360}, {900, 120, 716, 516}, {300, 120, 716, 300},
        {900, 120, 276, 160},                   {100, 120, 276, 160}, {900, std::nullopt, 600, 400},
    };
    for (const Height& h : heights)
        EXPECT_EQ(ComplaintSheet::fieldsHeight(h.fields, h.footer, h.room), h.height) << h.room;
    // Ten is the turning point: at 9 the hint still asks for more, from 10 on it counts. Past the
    // limit it goes on counting, so the person sees by how much the text is too long.
    EXPECT_EQ(ComplaintSheet::textHint(9), "Dates and amounts help. At least 10 characters.");
    EXPECT_EQ(ComplaintSheet::textHint(10), "10 of 4,000 characters.");
    EXPECT_EQ(ComplaintSheet::textHint(4001), "4,001 of 4,000 characters.");
    // Without a window a fixed room is used. With one it is the window's height less 24, so 300
    // gives 276.
    EXPECT_EQ(ComplaintSheet::windowRoom(nullptr), 716);
    QWidget window;
    window.resize(800, 300);
    EXPECT_EQ(ComplaintSheet::windowRoom(&window), 276);
}

// The whole way of a signed-out person. Each control is reached with Tab before it is used, so one
// that drops out of the Tab order fails the test even if it still works by mouse.
TEST(ComplaintSheetTest, AComplaintByKeyboardEndsInItsReceipt)
{
    ComplaintSheetSim s;
    QWidget window;
    window.resize(1180, 780);
    window.show();
    ComplaintSheet sheet(*s.desk, false, false, *s.support, &window);
    sheet.show();
    // Qt gives keyboard focus only within an active window, so no Tab step can work before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    EXPECT_EQ(sheet.room(), 780 - 24);
    // While something is missing, the button is off and its title names the next thing to do.
    EXPECT_EQ(sheet.sendButton()->text(), "Choose what it is about");
    EXPECT_FALSE(sheet.sendButton()->isEnabled());
    EXPECT_EQ(sheet.textArea()->hint()->text(), "Dates and amounts help. At least 10 characters.");

    ASSERT_TRUE(test::tabTo(&sheet, sheet.tiles()[0]));
    QTest::keyClick(sheet.tiles()[0], Qt::Key_Space);
    EXPECT_TRUE(sheet.tiles()[0]->isSelected());
    ASSERT_TRUE(test::tabTo(&sheet, sheet.textArea()->editor()));
    QTest::keyClicks(sheet.textArea()->editor(), "Charged twice ");
    // Typed through an input method: the test's key map knows ASCII only.
    sheet.textArea()->editor()->insertPlainText(QStringLiteral("\U0001F600"));
    // "Charged twice " has 14 characters with its trailing space, and the emoji takes two UTF-16
    // units in a QString: 14 + 2 = 16.
    EXPECT_EQ(sheet.textArea()->hint()->text(), "16 of 4,000 characters.") << "an emoji counts 2";
    ASSERT_TRUE(test::tabTo(&sheet, sheet.emailField()->input()));
    QTest::keyClicks(sheet.emailField()->input(), "ana@example.org");
    ASSERT_TRUE(test::tabTo(&sheet, sheet.referenceField()->input()));
    QTest::keyClicks(sheet.referenceField()->input(), "NV-77");
    // No step here fills in a name, and the button is ready all the same.
    EXPECT_EQ(sheet.sendButton()->text(), "Send complaint");
    ASSERT_TRUE(test::tabTo(&sheet, sheet.sendButton()));
    QTest::keyClick(sheet.sendButton(), Qt::Key_Space);
    // The Done button exists only once the receipt does, so its pointer tells that the answer has
    // come. The 10 seconds are an upper bound.
    ASSERT_TRUE(nv::test::waitUntil([&] { return sheet.doneButton() != nullptr; }, 10000));
    auto* ticket = sheet.findChild<QLabel*>("nv.complaint.ticket");
    ASSERT_TRUE(ticket);
    EXPECT_EQ(ticket->text(), "GRV-2601");
    EXPECT_EQ(ticket->accessibleName(), "Ticket GRV-2601");
    EXPECT_TRUE(sheet.findChild<QLabel*>("nv.complaint.replyBy")->text().startsWith("We reply by "));
    // Read from what the engine received, so the reference is known to have left the form and not
    // just to stand in its field.
    EXPECT_EQ(s.engine->requests().last().items.value("reference"), "NV-77");
    // The key goes to the sheet and not to the button, so this checks the sheet's own handling of
    // Return.
    QTest::keyClick(&sheet, Qt::Key_Return);
    EXPECT_FALSE(sheet.isVisible()) << "Return is Done";
}

namespace {

// How far the box's view and the content it holds differ in height, whether
// the hairline above the buttons shows, whether the box scrolls, how far it
// scrolls on past the content's last line, into nothing, and how far the
// sheet runs on below its buttons' padding.
struct Fit {
    // Above zero the view is taller than its content, below zero part of the content is out of
    // sight.
    int gap = 0;
    bool rule = false;
    bool scrolls = false;
    int blank = 0;
    int below = 0;
};

// Works for the form and for the receipt, but the sheet must be shown already, since sizes and
// visibility mean nothing before that.
Fit fitOf(ComplaintSheet& sheet)
{
    // Layout changes arrive as posted events and can set off further ones, so the sizes are read
    // only after a short pause.
    QApplication::processEvents();
    QTest::qWait(30);
    auto* box = sheet.findChild<QScrollArea*>();
    // A gap of 9999 fails each check that allows 1, so a missing box shows up as a failed
    // expectation and not as a crash.
    if (!box || !box->widget())
        return {9999, false, false};
    QWidget* upper = box->widget();
    // QRect::bottom() is top + height - 1, so children from 0 with a height of 100 end at 99 and
    // need the 1 added. childrenRect() leaves out the layout's margin, which is added too.
    const int content = upper->childrenRect().bottom() + 1 + upper->layout()->contentsMargins().bottom();
    auto* rule = sheet.findChild<NVHairline*>();
    // The lowest button is Done on the receipt and Send on the form.
    const QWidget* last = sheet.doneButton() ? static_cast<QWidget*>(sheet.doneButton()) : sheet.sendButton();
    // The button's lower edge is mapped into the sheet, and what lies under it should be the
    // padding and nothing else, which gives 0.
    const int below = sheet.height() - last->mapTo(&sheet, QPoint(0, last->height())).y() - ComplaintSheet::kPadding;
    // The scroll bar's maximum is above 0 only when the content is taller than the view.
    return {box->viewport()->height() - content, rule && rule->isVisible(), box->verticalScrollBar()->maximum() > 0,
            upper->height() - content, below};
}

} // namespace

// Form and receipt are measured on the same sheet, so the box must also shrink again when the
// short receipt takes the form's place.
TEST(ComplaintSheetTest, TheBoxIsAsTallAsItsContentWhileTheWindowHasRoom)
{
    const struct {
        bool signedIn;
        int height;
    } windows[] = {{true, 780}, {false, 780}, {true, 700}, {false, 700}};
    for (const auto& [signedIn, height] : windows) {
        SCOPED_TRACE(testing::Message() << (signedIn ? "signed in, " : "signed out, ") << height);
        QWidget window;
        window.resize(1180, height);
        window.show();
        ComplaintSheetSim s;
        // Set before the sheet is built, so it opens filled in. The text has 28 characters, above
        // the 10 it needs.
        s.desk->setDraft({NVComplaintCategory::consumer, "The wallet took money twice.", "Ana", "ana@example.org", {}});
        ComplaintSheet sheet(*s.desk, signedIn, false, *s.support, &window);
        sheet.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
        const Fit form = fitOf(sheet);
        // Signed in, the main window at its first size has room to spare for the form.
        if (signedIn && height == 780) {
            EXPECT_FALSE(form.scrolls) << "a scroll bar with room to spare";
        }
        // Scrolling is allowed in the other windows, but then the hairline has to show and the
        // range must end at the last line.
        if (form.scrolls) {
            EXPECT_TRUE(form.rule) << "scrolls with no hairline above the buttons";
            EXPECT_LE(form.blank, 1) << "scrolls on past its last line";
        } else {
            EXPECT_LE(std::abs(form.gap), 1) << "the form's box is its fields' height";
        }
        EXPECT_LE(std::abs(form.below), 1) << "a blank band under the buttons";
        // Sent through the desk and not the button, so the sheet has to follow a change it did not
        // start.
        s.desk->send(signedIn);
        ASSERT_TRUE(nv::test::waitUntil([&] { return sheet.doneButton() != nullptr; }, 10000));
        const Fit receipt = fitOf(sheet);
        EXPECT_LE(std::abs(receipt.gap), 1) << "a short receipt takes its own height";
        EXPECT_LE(std::abs(receipt.below), 1) << "a blank band under Done";
        EXPECT_FALSE(receipt.rule);
        EXPECT_FALSE(receipt.scrolls);
    }
    // Less room than the receipt needs: it scrolls under the hairline.
    QWidget low;
    low.resize(1180, 420);
    low.show();
    ComplaintSheetSim s;
    s.desk->setDraft({NVComplaintCategory::consumer, "The wallet took money twice.", "Ana", "ana@example.org", "NV-77"});
    ComplaintSheet sheet(*s.desk, false, false, *s.support, &low);
    sheet.show();
    s.desk->send(false);
    ASSERT_TRUE(nv::test::waitUntil([&] { return sheet.doneButton() != nullptr; }, 10000));
    const Fit receipt = fitOf(sheet);
    EXPECT_TRUE(receipt.rule);
    EXPECT_TRUE(receipt.scrolls);
}

// The form's scroll box is no Tab stop of its own (it would show no ring):
// in a window too low for the form, scrolled to its end, Tab goes round the
// tiles, the fields and the buttons and brings each back into sight.
TEST(ComplaintSheetTest, TabReachesOnlyControlsEachInSight)
{
    QWidget low;
    low.resize(1180, 420);
    low.show();
    ComplaintSheetSim s;
    ComplaintSheet sheet(*s.desk, false, false, *s.support, &low);
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    ASSERT_TRUE(sheet.box());
    // Starting at the end, the round has to scroll back up to show the first controls.
    ASSERT_TRUE(nv::test::waitUntil([&] { return test::scrollToTheEnd(&sheet); }));
    const test::TabRound round = test::tabRound(&sheet);
    EXPECT_TRUE(round.faults.isEmpty()) << round.said();
    // A round that reached nothing would have no faults either, so two stops are named: a tile and
    // the reference field.
    EXPECT_TRUE(round.stops.contains(sheet.tiles()[0]));
    EXPECT_TRUE(round.stops.contains(sheet.referenceField()->input()));
}

TEST(ComplaintSheetTest, EscapeCancelsAndTheOlderEngineOpensTheForm)
{
    ComplaintSheetSim s(35);
    s.desk->setDraft({NVComplaintCategory::consumer, "The wallet took money twice.", {}, {}, {}});
    // Without a parent window the sheet falls back to its fixed room.
    ComplaintSheet sheet(*s.desk, true, false, *s.support);
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    EXPECT_FALSE(sheet.nameField()) << "signed in: no name or address";
    EXPECT_EQ(sheet.room(), ComplaintSheet::kNoWindowRoom);
    sheet.sendButton()->click();
    EXPECT_EQ(s.opened, QList<QUrl>({QUrl("https://example.org/contact")}));
    ASSERT_TRUE(sheet.fallbackNotice());
    EXPECT_EQ(sheet.textArea()->text(), "The wallet took money twice.") << "still there to copy";
    QTest::keyClick(&sheet, Qt::Key_Escape);
    EXPECT_FALSE(sheet.isVisible());
}

TEST(ComplaintSheetTest, Screens)
{
    NVScrollBarStyle::install(); // as the application does, so the dark pictures show its bars
    auto* gallery = test::galleryCanvas(false);
    auto* grid = new QGridLayout(gallery);
    grid->setSpacing(16);
    // Light goes into the left column and dark into the right; the rows are form, fallback and
    // receipt.
    for (bool dark : {false, true}) {
        auto* canvas = test::galleryCanvas(dark);
        canvas->resize(1180, 780);
        canvas->show();
        const auto shot = [&](ComplaintSheet& sheet, int row) {
            sheet.show();
            QTest::qWait(60);
            auto* label = new QLabel;
            // The label keeps a picture, so the sheet itself can go at the end of its block.
            label->setPixmap(sheet.grab());
            grid->addWidget(label, row, dark ? 1 : 0, Qt::AlignTop);
        };
        {
            ComplaintSheetSim s;
            s.desk->setDraft({NVComplaintCategory::personalData, "You kept my data after I left.", "Ana",
                              "ana@example.org", {}});
            ComplaintSheet form(*s.desk, false, false, *s.support, canvas);
            shot(form, 0);
        }
        {
            ComplaintSheetSim s(35);
            s.desk->setDraft({NVComplaintCategory::consumer, "The wallet took money twice.", {}, {}, "NV-77"});
            ComplaintSheet fallback(*s.desk, true, false, *s.support, canvas);
            s.desk->send(true);
            shot(fallback, 1);
        }
        {
            ComplaintSheetSim s;
            s.desk->setDraft({NVComplaintCategory::consumer, "The wallet took money twice.", "Ana", "ana@example.org",
                              "NV-77"});
            ComplaintSheet receipt(*s.desk, false, false, *s.support, canvas);
            s.desk->send(false);
            ASSERT_TRUE(nv::test::waitUntil([&] { return receipt.doneButton() != nullptr; }, 10000));
            shot(receipt, 2);
        }
        // The sheets are locals with this canvas as their parent. They must be gone before it, or
        // it would delete them a second time.
        delete canvas;
    }
    gallery->adjustSize();
    EXPECT_FALSE(test::saveScreen(gallery, "complaint-sheet").isEmpty());
    delete gallery;
}
