/*
 * Checks how the feedback sheet shows what its store reports: the button's title, the result line
 * with its glyph, and the line that counts what waits to send. The tests post to a local HTTP
 * stub, to an address where nobody listens, or have no address at all. Each one builds a Store
 * first and a FeedbackView on its Feedback object, so the view goes before the store. Answers come
 * through the event loop, so a test waits for the result line, the wait or the glyph before it
 * reads on. The two kinds, a site and an improvement, share one sheet, but each keeps its own
 * answer.
 */
#include "gui/support/FeedbackView.h"
#include "support/Patience.h"

#include "core/base/SaveTrouble.h"
#include "core/kit/NVToastCenter.h"
#include "core/kit/SaveTroubleToast.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVField.h"
#include "gui/kit/NVScrollBarStyle.h"
#include "gui/kit/NVStateGlyph.h"
#include "gui/kit/NVToastHost.h"
#include "gui/kit/NVToastView.h"
#include "gui/kit/NVUnsentText.h"
#include "gui/kit/QuobiSegmentedBar.h"
#include "gui/kit/QuobiWait.h"
#include "gui/support/FeedbackTextArea.h"
#include "support/Gallery.h"
#include "support/HttpStub.h"
#include "support/Screens.h"
#include "support/SmallDisk.h"
#include "support/TempDir.h"

#include <QFile>
#include <QGridLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// The folder is declared before the store and therefore removed after it, so the store never
// outlives the place of its queue file.
struct Store {
    // An empty endpoint gives a store that has only the mail address to offer. The seeded items
    // are written to this object's own folder, so a queued count has an effect only when no other
    // folder is given.
    explicit Store(const QString& endpoint = {}, int queued = 0, const QString& folder = {})
    {
        // The file is written before the Feedback object exists, so it is there whenever the store
        // first reads it. A count of 3 gives the ids 0, 1 and 2.
        QJsonArray items;
        for (int i = 0; i < queued; ++i)
            items.append(QJsonObject{{"id", QString::number(i)}, {"type", "improvement"}, {"text", "t"}, {"app", "1"},
                                     {"build", "1"}, {"engine", "0"}, {"macos", "x"}, {"install", "x"}, {"created", 1}});
        // With nothing queued there is no file at all, rather than one with an empty list.
        if (queued)
            dir.write("feedback-queue.json", QJsonDocument(items).toJson());
        Feedback::Setup s;
        s.endpoint = endpoint;
        s.queueFile = (folder.isEmpty() ? dir.path() : folder) + "/feedback-queue.json";
        s.supportAddress = "help@example.org";
        s.appVersion = "1.0";
        feedback = std::make_unique<Feedback>(s);
    }
    test::TempDir dir;
    std::unique_ptr<Feedback> feedback;
};

// Good for the first answer only: a line that already holds text ends the wait at once. A second
// send has to be followed by the wait or the glyph instead.
bool waitSent(FeedbackView& v)
{
    return nv::test::waitUntil([&] { return !v.result()->text().isEmpty(); }, 10000);
}

} // namespace

TEST(FeedbackViewTest, TheSendButtonSaysWhatIsMissingAndTheResultLineWhatHappened)
{
    test::HttpStub server;
    // The reply carries a message of its own, and the sheet is expected to show that and not its
    // built-in thanks.
    server.set("/fb", {200, R"({"message":"Thanks, we read every one."})"});
    Store store(server.url("/fb"));
    FeedbackView v(Feedback::Kind::site, "forum.example.net", *store.feedback);
    v.show();
    EXPECT_EQ(v.website()->text(), "forum.example.net");
    EXPECT_TRUE(v.sendButton()->isEnabled());

    // Spaces alone count as nothing typed, so the button goes off and asks for a site.
    v.website()->setText("   ");
    EXPECT_EQ(v.sendButton()->text(), "Type a site");
    EXPECT_FALSE(v.sendButton()->isEnabled());

    // The improvement kind keeps what was typed and asks for a text instead.
    v.kindBar()->setSelection(int(Feedback::Kind::improvement));
    EXPECT_EQ(v.kind(), Feedback::Kind::improvement);
    EXPECT_FALSE(v.website()->isVisible());
    // Line breaks alone count as an empty text too.
    v.textArea()->editor()->setPlainText("\n\n");
    EXPECT_EQ(v.sendButton()->text(), "Type your suggestion");
    EXPECT_FALSE(v.sendButton()->isEnabled());

    // Too short: the store says so, the button stays and nothing was sent.
    v.textArea()->editor()->setPlainText("ok");
    // Two characters are enough to turn the button on; the minimum of 3 is checked only when the
    // text is sent.
    ASSERT_TRUE(v.sendButton()->isEnabled());
    v.sendButton()->click();
    ASSERT_TRUE(waitSent(v));
    EXPECT_EQ(v.result()->text(), "Write at least 3 characters.");
    EXPECT_EQ(v.resultGlyph()->kind(), NVStateGlyphKind::warning);
    EXPECT_TRUE(v.sendButton()->isVisible());
    EXPECT_EQ(v.closeButton()->text(), "Cancel");
    // The refusal comes before any request, which is why the count at the end is 1 and not 2.
    EXPECT_TRUE(server.requests().isEmpty());

    v.textArea()->editor()->setPlainText("A quieter evening mode");
    v.sendButton()->click();
    // The event loop has not run since the click, so the view can't have handled the reply yet.
    EXPECT_TRUE(v.wait()->isVisible()) << "the wait shows while the store posts";
    EXPECT_FALSE(v.sendButton()->isEnabled());
    // waitSent() would not do here, because the result line may still hold the refusal from the
    // first try.
    ASSERT_TRUE(nv::test::waitUntil([&] { return !v.wait()->isVisible(); }, 10000));
    EXPECT_EQ(v.result()->text(), "Thanks, we read every one.");
    EXPECT_EQ(v.resultGlyph()->kind(), NVStateGlyphKind::check);
    EXPECT_FALSE(v.sendButton()->isVisible());
    EXPECT_EQ(v.closeButton()->text(), "Done");
    EXPECT_EQ(v.textArea()->text(), "A quieter evening mode") << "inputs are never cleared";
    EXPECT_EQ(server.requests().size(), 1);
}

// No connection and no room for the queue: the sheet never says "saved".
// It says why, keeps the text for another try, and saves it once there is room.
TEST(FeedbackViewTest, ASuggestionTheFullDiskCannotKeepIsNotCalledSaved)
{
    // Declared before the disk, so the folder that holds it is removed only after the disk is
    // gone.
    test::TempDir dir;
    test::SmallDisk disk(dir.filePath("disk"));
    // Where such a disk can't be mounted the test is skipped, since a full disk can't be had in
    // another way here.
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    // Nobody listens there: the post finds no connection.
    Store store("http://127.0.0.1:9/fb", 0, disk.folder());
    const QString queue = store.feedback->setup().queueFile;
    // The window under the sheet, with its toasts told as the application tells them.
    auto* window = test::galleryCanvas(false);
    window->resize(900, 300);
    NVToastCenter toasts;
    // This scheduler drops what it is given, so no timed step changes the toast before its picture
    // is taken.
    toasts.setScheduler([](int, QObject*, std::function<void()>) {});
    NVToastHost* host = NVToastHost::attach(window, toasts);
    window->show();
    // The object is shared by the whole process, so what an earlier test left in it must go before
    // this one listens for a first failure.
    SaveTrouble::shared().resetForTests();
    // The window is the connection's context, so deleting it at the end also ends the connection,
    // while the toast centre that the lambda refers to is still there.
    QObject::connect(&SaveTrouble::shared(), &SaveTrouble::firstFailure, window,
                     [&](bool diskFull, FileWrite::Holds holds) { toasts.show(SaveTroubleToast::failed(diskFull, holds)); });
    FeedbackView v(Feedback::Kind::improvement, {}, *store.feedback);
    v.resize(int(FeedbackView::kWidth), 720);
    v.show();
    v.textArea()->editor()->setPlainText("A quieter evening mode");
    // Filled only now, so the store and the sheet were set up while there was still room, and
    // saving the suggestion is what fails.
    ASSERT_TRUE(disk.fill());
    v.sendButton()->click();
    ASSERT_TRUE(waitSent(v));
    // The toast under it says what could not be saved: the feedback, not the settings.
    ASSERT_TRUE(nv::test::waitUntil([&] { return host->view() != nullptr; }, 2000));
    // Brings the toast to its end position, so the picture doesn't catch it halfway.
    host->finishAnimation();
    EXPECT_EQ(host->view()->toast().lead, "Your feedback can't be saved on this computer.");
    EXPECT_EQ(host->view()->toast().text, "The disk is full. What already waits to send stays as it was.");
    EXPECT_FALSE(test::saveScreen(window, "feedback-not-saved-toast").isEmpty());
    EXPECT_EQ(v.resultGlyph()->kind(), NVStateGlyphKind::warning);
    EXPECT_TRUE(v.result()->text().contains("could not be saved on this computer (the disk is full)"))
        << v.result()->text().toStdString();
    EXPECT_FALSE(v.result()->text().contains("so it is saved"));
    EXPECT_EQ(v.textArea()->text(), "A quieter evening mode");
    EXPECT_TRUE(v.sendButton()->isVisible()) << "the person can send it again";
    EXPECT_EQ(v.closeButton()->text(), "Cancel");
    EXPECT_FALSE(v.queuedLine()->isVisible()) << "nothing waits to send that was not kept";
    // The failed save leaves no file behind, not even an empty or a partial one.
    EXPECT_FALSE(QFile::exists(queue));
    QTest::qWait(30);
    EXPECT_FALSE(test::saveScreen(&v, "feedback-not-saved").isEmpty());

    // Room again: the same text goes into the queue, and now it is saved.
    disk.free();
    // Nothing is typed again: the text that stayed in the sheet is what gets sent. The wait is on
    // the glyph, because the result line still holds the failure.
    v.sendButton()->click();
    ASSERT_TRUE(nv::test::waitUntil([&] { return v.resultGlyph()->kind() == NVStateGlyphKind::check; }, 10000));
    EXPECT_TRUE(v.result()->text().contains("so it is saved")) << v.result()->text().toStdString();
    EXPECT_TRUE(v.queuedLine()->text().startsWith("1 waiting to send.")) << v.queuedLine()->text().toStdString();
    // Read from the file itself, so "saved" is checked against the disk and not just against the
    // sheet's words.
    EXPECT_TRUE(test::fileBytes(queue).contains("A quieter evening mode"));
    delete window;
}

// A site sent from the first kind is that kind's answer only: the suggestion
// still shows its own form, to write and send, and each keeps its answer
// when the person switches back. What went out holds no quit; what is
// typed after it does.
TEST(FeedbackViewTest, EachKindShowsItsOwnSendAndAnswer)
{
    test::HttpStub server;
    // An empty object carries no message, so the sheet uses its own sentence of thanks.
    server.set("/fb", {200, "{}"});
    Store store(server.url("/fb"));
    auto* canvas = test::galleryCanvas(false);
    canvas->resize(1100, 800);
    canvas->show();
    // The canvas owns this view, so deleting the canvas at the end takes the view with it, before
    // the store and the server go.
    auto* v = new FeedbackView(Feedback::Kind::site, {}, *store.feedback, canvas);
    v->show();
    QTest::keyClicks(v->website()->input(), "doomscroll.example");
    QTest::keyClicks(v->email()->input(), "ada@example.org");
    v->sendButton()->click();
    ASSERT_TRUE(waitSent(*v));
    EXPECT_EQ(v->result()->text(), "Thank you — sent.");
    EXPECT_EQ(v->closeButton()->text(), "Done");
    EXPECT_EQ(NVUnsentText::first(), nullptr) << "what went out needs no asking at quit";
    QTest::qWait(30);
    // Taken now, since the sheet changes with the next step; the two pictures are joined at the
    // end.
    const QPixmap siteSent = v->grab();

    v->kindBar()->setSelection(int(Feedback::Kind::improvement));
    EXPECT_FALSE(v->result()->isVisible()) << "nothing was sent from this kind";
    EXPECT_TRUE(v->sendButton()->isVisible());
    EXPECT_EQ(v->closeButton()->text(), "Cancel");
    EXPECT_EQ(v->sendButton()->text(), "Type your suggestion");
    QTest::keyClicks(v->textArea()->editor(), "A quieter evening mode");
    EXPECT_TRUE(v->sendButton()->isEnabled());
    // A text that was typed and not sent is what the application would ask about at quit, and here
    // it is found through the text area that holds it.
    EXPECT_EQ(NVUnsentText::first(), v->textArea());
    QTest::qWait(30);
    const QPixmap ideaOpen = v->grab();

    // Back on the site: its answer as it stands.
    v->kindBar()->setSelection(int(Feedback::Kind::site));
    EXPECT_TRUE(v->result()->isVisible());
    EXPECT_EQ(v->result()->text(), "Thank you — sent.");
    EXPECT_FALSE(v->sendButton()->isVisible());
    EXPECT_EQ(v->closeButton()->text(), "Done");

    // The suggestion is sent as it was left, so its text has to survive the switch to the site and
    // back.
    v->kindBar()->setSelection(int(Feedback::Kind::improvement));
    v->sendButton()->click();
    ASSERT_TRUE(waitSent(*v));
    EXPECT_EQ(v->closeButton()->text(), "Done");
    EXPECT_EQ(NVUnsentText::first(), nullptr);
    // One request for each kind: switching back and forth sends nothing again.
    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_TRUE(server.bodies().last().contains("A quieter evening mode"));

    auto* sheet = test::galleryCanvas(false);
    auto* row = new QGridLayout(sheet);
    row->setSpacing(16);
    for (const QPixmap& picture : {siteSent, ideaOpen}) {
        auto* shot = new QLabel;
        shot->setPixmap(picture);
        // The count is read before the label is added, so it gives the next free column: 0 for the
        // first picture, 1 for the second.
        row->addWidget(shot, 0, row->count(), Qt::AlignTop);
    }
    sheet->adjustSize();
    EXPECT_FALSE(test::saveScreen(sheet, "feedback-kinds").isEmpty());
    delete sheet;
    delete canvas;
}

TEST(FeedbackViewTest, TheQueuedLineFollowsTheStore)
{
    Store store({}, 3);
    FeedbackView v(Feedback::Kind::site, {}, *store.feedback);
    v.show();
    // A build without a feedback address: the note names the desktop's mail program.
    QStringList texts;
    // The note is looked up by its text among all labels, and a failure prints every text that was
    // found.
    for (const QLabel* l : v.findChildren<QLabel*>())
        texts << l->text();
    EXPECT_TRUE(texts.contains("Opens in your mail program, addressed to help@example.org.")) << texts.join(" | ").toStdString();
    EXPECT_TRUE(v.queuedLine()->isVisible());
    EXPECT_TRUE(v.queuedLine()->text().startsWith("3 waiting to send.")) << v.queuedLine()->text().toStdString();
    // The queue is emptied in the store and the view isn't touched, so the line has to follow the
    // store's change by itself.
    store.feedback->setQueued({});
    EXPECT_FALSE(v.queuedLine()->isVisible());
}

TEST(FeedbackViewTest, Screens)
{
    NVScrollBarStyle::install(); // as the application does, so the dark pictures show its bars
    auto* sheet = test::galleryCanvas(false);
    auto* grid = new QGridLayout(sheet);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(16);
    for (bool dark : {false, true}) {
        // The light column has nothing queued and the dark one has two items, so the pictures
        // cover the sheet with and without the waiting line.
        Store store({}, dark ? 2 : 0);
        // A window of the default size: the sheet fits to it.
        auto* canvas = test::galleryCanvas(dark);
        canvas->resize(1100, 800);
        canvas->show();
        {
        FeedbackView site(Feedback::Kind::site, "forum.example.net", *store.feedback, canvas);
        site.show();
        QTest::qWait(30);
        auto* one = new QLabel;
        one->setPixmap(site.grab());
        grid->addWidget(one, 0, dark ? 1 : 0, Qt::AlignTop);

        FeedbackView idea(Feedback::Kind::improvement, {}, *store.feedback, canvas);
        idea.show();
        // The two-character text brings an answer into the result line, and the picture is taken
        // only after it has come.
        idea.textArea()->editor()->setPlainText("ok");
        idea.sendButton()->click();
        ASSERT_TRUE(waitSent(idea));
        QTest::qWait(30);
        auto* two = new QLabel;
        two->setPixmap(idea.grab());
        grid->addWidget(two, 1, dark ? 1 : 0, Qt::AlignTop);
        }
        // Both sheets are locals with this canvas as their parent, so their block has to end
        // before the canvas is deleted.
        delete canvas;
    }
    sheet->adjustSize();
    EXPECT_FALSE(test::saveScreen(sheet, "feedback").isEmpty());
    delete sheet;
}
