/*
 * Drives the block list page as a person would, with typed keys, clicks and real widgets over a
 * simulated rules engine, and checks words, layout, spoken names and saved pictures. RulesSim
 * holds the entries and records the commands sent; a Page builds the view on the simulation's
 * state, with toasts of its own. After an action a test waits for the page's model to be idle and
 * then calls sim.settle(), since the rows are drawn from the reported state and not from the
 * click. The plugged sheets, the appearance settings and the window rooting are shared by the
 * whole process, so helpers or tests that set sheets or appearance put them back at their end.
 */
#include "gui/rules/BlockListView.h"
#include "support/Patience.h"

#include "core/kit/NVToastCenter.h"
#include "core/l10n/NVText.h"
#include "core/rules/BlockListContent.h"
#include "core/rules/RulesSim.h"
#include "core/support/Feedback.h"
#include "core/todaydesks/DoorDesk.h"
#include "gui/design/NVAppearance.h"
#include "gui/design/NVRootModifier.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVField.h"
#include "gui/kit/NVMenuField.h"
#include "gui/kit/NVMenuStyle.h"
#include "gui/kit/NVMoreButton.h"
#include "gui/kit/NVStateTag.h"
#include "gui/rules/BlockListCapRow.h"
#include "gui/rules/BlockListPane.h"
#include "gui/rules/BlockListRow.h"
#include "gui/support/FeedbackView.h"
#include "gui/today/FreeSiteSheet.h"
#include "gui/today/FreeStepView.h"
#include "support/Gallery.h"
#include "support/InkBounds.h"
#include "support/LayoutFaults.h"
#include "support/Screens.h"
#include "support/TempDir.h"
#include "support/TextSizeLooks.h"
#include "support/VisibleTexts.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Owns one block list page on a canvas of its own. The view goes into the canvas's layout and so
// becomes its child: deleting the canvas deletes the screen and the pane, and both pointers are
// only borrowed. Nothing read from them may be used once the Page is gone.
struct Page {
    explicit Page(test::RulesSim& sim, bool dark = false)
        : canvas(test::galleryCanvas(dark))
    {
        auto b = BlockListContent::liveBackend();
        b.toasts = &toasts;
        // This scheduler takes the callback and never runs it, so nothing the toast centre puts
        // off until later happens. A toast therefore can't time out before a test reads
        // toasts.current(), however slow the run.
        toasts.setScheduler([](int, QObject*, std::function<void()>) {});
        screen = new BlockListView(*sim.state, std::make_unique<BlockListContent>(*sim.state, b), canvas);
        view = screen->pane();
        auto* layout = new QVBoxLayout(canvas);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(screen);
        canvas->resize(960, 900);
        canvas->show();
        QCoreApplication::processEvents();
    }
    ~Page() { delete canvas; }
    // Waits up to 10 seconds for the running command to end and returns false if it is still busy.
    // Idle speaks only of the command: the rows follow the state, so callers run sim.settle()
    // before they look at them.
    bool idle() const
    {
        return nv::test::waitUntil([this] { return !view->model().busy(); }, 10000);
    }
    BlockListRow* row(const QString& domain) const
    {
        for (BlockListRow* r : view->rows())
            if (r->entry().domain == domain)
                return r;
        return nullptr;
    }

    // The page's content keeps a pointer to this centre. It lives until after the destructor's
    // body has deleted the canvas, so the view never outlasts the toasts it reports to.
    NVToastCenter toasts;
    QWidget* canvas;
    BlockListView* screen;
    BlockListPane* view;
};

// Light and dark side by side, each as tall as its page, drawn as they are now.
void shoot(test::RulesSim& sim, QGridLayout* grid, int row)
{
    for (bool dark : {false, true}) {
        Page page(sim, dark);
        // The height is taken from a size hint that can itself change once the new width has been
        // laid out, for example when words wrap. Three rounds of resizing and delivering the
        // posted layout events let the two settle before the picture is taken.
        for (int i = 0; i < 3; ++i) {
            page.canvas->resize(860, page.screen->widget()->sizeHint().height() + 8);
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        auto* shot = new QLabel;
        // grab() copies the page into a pixmap, so the label in the grid stays valid after this
        // Page is destroyed at the end of the loop's turn.
        shot->setPixmap(page.canvas->grab());
        grid->addWidget(shot, row, dark ? 1 : 0, Qt::AlignTop);
    }
}

// The pass and suggestion sheets plugged in as the application plugs them,
// over a door desk and a feedback store of the test's own.
struct Plugged {
    // The sheets are set on the class, not on one pane, and their functions capture this object. A
    // test therefore declares Plugged before its Page, so that the page is destroyed first and
    // can't call into a door desk or feedback store that has gone.
    Plugged()
    {
        Feedback::Setup setup;
        setup.queueFile = dir.filePath("feedback-queue.json");
        setup.supportAddress = "help@example.org";
        feedback = std::make_unique<Feedback>(setup);
        BlockListPane::Sheets sheets;
        sheets.doors = &doors;
        sheets.pass = [this](QWidget* page, GuardState& state, const QString& domain, std::function<void()> done,
                             std::function<void()> useWallet) {
            FreeSiteSheet::open(page, state, doors, domain, std::move(done), std::move(useWallet));
        };
        sheets.suggest = [this](QWidget* page, const QString& domain, std::function<void()> done) {
            FeedbackView::openSite(page, domain, std::move(done), *feedback);
        };
        BlockListPane::setSheets(sheets);
    }
    // Setting empty sheets drops the functions holding this object before its members are
    // destroyed, and leaves later tests with nothing plugged in.
    ~Plugged() { BlockListPane::setSheets({}); }

    DoorDesk doors;
    test::TempDir dir;
    // Declared after dir, so it is destroyed first: the store lets go while the folder of its
    // queue file still exists.
    std::unique_ptr<Feedback> feedback;
};

// The text size and the look a person chose in the settings, for as long as it lives.
struct ChosenLook {
    explicit ChosenLook(const test::TextSizeLook& look)
    {
        NVAppearance::shared().setTextSize(look.size);
        NVAppearance::shared().setMode(look.dark ? NVAppearance::Mode::dark : NVAppearance::Mode::light);
    }
    // Goes back to fixed values, large text and light, rather than to whatever was set before. Two
    // of these must not overlap, as the first to end would reset the look for the other.
    ~ChosenLook()
    {
        NVAppearance::shared().setTextSize(DynamicTypeSize::large);
        NVAppearance::shared().setMode(NVAppearance::Mode::light);
    }
};

// The page in that look, its window following the settings as the application's does.
struct PageInLook {
    PageInLook(test::RulesSim& sim, const test::TextSizeLook& look) : chosen(look), page(sim, look.dark)
    {
        nvRoot(page.canvas);
    }
    // The order of these two members matters. The look is chosen before the page is built, so the
    // page starts out in it, and the page is destroyed before the settings go back, so it is never
    // laid out again in the wrong size.
    ChosenLook chosen;
    Page page;
};

// The words the add card's controls cut: a menu narrower than its longest
// choice, a site field narrower than its prompt.
QStringList wordsCut(const BlockListPane& pane)
{
    // An empty list means nothing is cut. A menu is judged by its size hint, so the message names
    // the choice it shows now, which need not be the one that lacks room.
    QStringList out;
    for (const auto* menu : pane.findChildren<NVMenuField*>())
        if (menu->width() < menu->sizeHint().width())
            out << QStringLiteral("menu cut: ") + menu->current();
    const QLineEdit* input = pane.siteField()->input();
    // The room for the prompt is the field's contents less its text margins and 4 more pixels.
    // Contents 200 wide with margins of 10 on both sides leave 200 - 20 - 4 = 176, so a prompt 180
    // wide is reported.
    const int room = input->contentsRect().marginsRemoved(input->textMargins()).width() - 4;
    if (input->fontMetrics().horizontalAdvance(input->placeholderText()) > room)
        out << QStringLiteral("prompt cut: ") + input->placeholderText();
    return out;
}

} // namespace

// One page lives through the whole story, and each part starts from the state the one before it
// left: empty list, bad entry, added site, peek, removal asked, removal taken back. Moving a part
// means setting up its state anew.
TEST(BlockListViewTest, ASiteIsAddedPeekedRemovedAndKeptOnThePage)
{
    test::RulesSim sim;
    // Three days in seconds, 259,200. The confirmation's "3–4 days" and the row's "opens in 3
    // days" further down both rest on this delay, so it has to be set before the first settle and
    // changed together with those texts.
    sim.features.setTurnOffDelay(3 * 86400);
    sim.settle();
    Page p(sim);
    EXPECT_TRUE(p.view->emptyState()->isVisible());
    EXPECT_EQ(p.view->tickMs(), 0) << "no list, no clock";

    QLineEdit* input = p.view->siteField()->input();
    QTest::keyClicks(input, "not a site");
    EXPECT_TRUE(p.view->hint()->isVisible());
    EXPECT_FALSE(p.view->addButton()->isEnabled());
    EXPECT_EQ(p.view->addButton()->text(), "Type a site");
    input->clear();
    QTest::keyClicks(input, "   ");
    EXPECT_FALSE(p.view->hint()->isVisible()) << "white space alone asks for nothing";

    input->clear();
    QTest::keyClicks(input, "https://www.News.example.org/today");
    EXPECT_EQ(p.view->addButton()->text(), "Close it");
    EXPECT_EQ(p.view->addButton()->accessibleName(), "Close news.example.org");
    QTest::keyClick(input, Qt::Key_Return);
    ASSERT_TRUE(p.idle());
    sim.settle();
    ASSERT_TRUE(p.row("news.example.org"));
    EXPECT_TRUE(input->text().isEmpty());
    EXPECT_EQ(p.row("news.example.org")->subline()->text(), "Forever · no peek");
    EXPECT_TRUE(p.row("news.example.org")->noPeek()->isVisible());
    EXPECT_EQ(p.row("news.example.org")->tag()->shownText(), "Closed");
    // The page's clock has three speeds: 0 with no list, 30 seconds with a list where nothing
    // counts down, and 1 second while a peek is armed or open.
    EXPECT_EQ(p.view->tickMs(), 30000);

    // A site with a peek: two clicks open it.
    sim.features.setCustomEntries(QJsonArray{QJsonObject{{"domain", "news.example.org"}},
                                             QJsonObject{{"domain", "video.example.com"}, {"allow", 300}}});
    // The entries are set as a whole, so news.example.org is given again to keep it beside the new
    // site. The allow of 300 is in seconds and comes back as "5 minutes" in the peek button's
    // spoken name.
    sim.settle();
    // This pointer is used to the end of the test, across several settles. It holds only as long
    // as the pane updates the row of a site that stays listed instead of building a new one.
    BlockListRow* video = p.row("video.example.com");
    ASSERT_TRUE(video);
    EXPECT_EQ(p.view->rows().first()->entry().domain, "news.example.org") << "the engine's order";
    EXPECT_EQ(video->peek()->leadingSymbol(), QStringLiteral("eye"));
    EXPECT_EQ(video->peek()->accessibleName(), "Peek, 5 minutes") << "the eye is not read";
    QTest::mouseClick(video->peek(), Qt::LeftButton);
    EXPECT_EQ(video->peek()->text(), "Click again to peek");
    EXPECT_EQ(p.view->tickMs(), 1000) << "an arming counts down";
    QTest::mouseClick(video->peek(), Qt::LeftButton);
    ASSERT_TRUE(p.idle());
    sim.settle();
    // The 300 seconds are already running, so 299 left reads 4:59. Matching only the start of the
    // tag lets the check hold through the first minute of the peek, whatever second a slow run
    // arrives at.
    EXPECT_TRUE(video->tag()->shownText().startsWith("Peek · 4:")) << video->tag()->shownText().toStdString();
    EXPECT_FALSE(video->peek()->isVisible());
    EXPECT_TRUE(video->subline()->text().endsWith("peek open"));
    EXPECT_EQ(p.view->tickMs(), 1000);

    // Removal through the menu and its confirmation.
    QMenu* menu = video->more()->menu();
    // The signal stands in for opening the menu: whatever is filled in on aboutToShow is there to
    // read, and no popup takes the mouse and keyboard from the rest of the test.
    Q_EMIT menu->aboutToShow();
    // Removal is the only item here. TheMoreMenuShowsItsWordsWholeAtEveryTextSize gets a second
    // one, for the wallet, by linking an account and plugging in a spend sheet.
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), "Remove…");
    menu->actions()[0]->trigger();
    ASSERT_TRUE(p.view->removal());
    EXPECT_EQ(p.view->removal()->text(),
              "It stays closed for a random 3–4 days, then opens on this computer. You can keep it closed any time before then.");
    NVButton* remove = p.view->removal()->goButton();
    EXPECT_EQ(remove->text(), "Remove in 3–4 days");
    // The default button is the answer that changes nothing, so a stray Return on the question
    // does not start a removal.
    EXPECT_EQ(p.view->removal()->defaultButton()->text(), "Keep it closed");
    remove->click();
    // Read straight after the click, with no event handled in between: the row has to be disabled
    // within the click itself, or a second command could be given before the first is answered.
    EXPECT_FALSE(video->isEnabled()) << "the row waits for its command";
    ASSERT_TRUE(p.idle());
    sim.settle();
    EXPECT_TRUE(video->subline()->text().contains("removal asked: it opens in 3 days")) << video->subline()->text().toStdString();
    ASSERT_TRUE(video->keep()->isVisible());

    QTest::mouseClick(video->keep(), Qt::LeftButton);
    ASSERT_TRUE(p.idle());
    sim.settle();
    EXPECT_FALSE(video->keep()->isVisible());
    EXPECT_EQ(p.toasts.current()->lead, "video.example.com stays closed.");
}

// The same page is checked on both sides of its breakpoint: one line at the 960 that Page starts
// with, two lines at 560. The single long name with a peek gives the row both words and actions to
// fit.
TEST(BlockListViewTest, ANarrowPageStacksTheAddCardAndMovesActionsUnderTheWords)
{
    test::RulesSim sim;
    sim.features.setCustomEntries(QJsonArray{QJsonObject{{"domain", "a-rather-long-name.example.com"}, {"allow", 300}}});
    sim.settle();
    Page p(sim);
    ASSERT_EQ(p.view->rows().size(), 1);
    EXPECT_FALSE(p.view->rows()[0]->twoLines());
    p.canvas->resize(560, 900);
    QTest::qWait(50);
    EXPECT_TRUE(p.view->rows()[0]->twoLines());
    // y() counts from the parent widget's top, so this comparison means something only while the
    // button and the field share a parent.
    EXPECT_GT(p.view->addButton()->y(), p.view->siteField()->y()) << "the button sits under the field";
}

// The page as wide as the main window leaves it at its first size, at its
// narrowest and maximised on a large screen, at 100 % and 200 % text and in
// dark: every control and text whole, the menus' and the field's words
// uncut, every ring whole; and a site typed and added from the keyboard.
TEST(BlockListViewTest, TheWebsiteFieldHoldsAtEveryTextSizeAndAddsFromTheKeyboard)
{
    test::RulesSim sim;
    sim.settle();
    struct Look {
        DynamicTypeSize size;
        bool dark;
        const char* name;
    };
    const Look looks[] = {{DynamicTypeSize::large, false, "100"},
                          {DynamicTypeSize::accessibility2, false, "200"},
                          {DynamicTypeSize::accessibility2, true, "200-dark"}};
    for (const Look& look : looks)
        for (const int width : {664, 944, 1364}) {
            const QString where = QStringLiteral("%1 at %2").arg(QLatin1String(look.name)).arg(width);
            Page p(sim, look.dark);
            nvRoot(p.canvas, look.size);
            p.canvas->resize(width, 900);
            // The add card arranges itself just after the page has its width.
            QCoreApplication::processEvents();
            // The first pass delivers the resize and the second the rearranging that the card puts
            // off until after it. With one pass the faults could be measured on the old
            // arrangement.
            QCoreApplication::processEvents();
            (void)nv::test::waitUntil([&] { return test::layoutFaults(p.canvas).isEmpty(); }, 2000);
            // The wait before this only gives the layout time, and its result is dropped. The
            // faults are gathered afresh here, so a failure prints each of them instead of just a
            // timeout.
            QStringList faults = test::layoutFaults(p.canvas) + wordsCut(*p.view) + test::focusFaults(p.canvas);
            QLineEdit* input = p.view->siteField()->input();
            EXPECT_TRUE(faults.isEmpty()) << where.toStdString() << ":\n" << faults.join(u'\n').toStdString();

            // A bad entry says why in plain words, whole, and Return sends nothing.
            input->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(input, "not a site");
            QTest::keyClick(input, Qt::Key_Return);
            EXPECT_TRUE(p.view->hint()->isVisible()) << where.toStdString();
            EXPECT_TRUE(p.view->emptyState()->isVisible()) << "typing keeps the empty list's words, " << where.toStdString();
            EXPECT_EQ(p.view->hint()->text(), "Enter a site like example.com: no spaces, no path.");
            (void)nv::test::waitUntil([&] { return test::layoutFaults(p.canvas).isEmpty(); }, 2000);
            const QStringList withHint = test::layoutFaults(p.canvas);
            EXPECT_TRUE(withHint.isEmpty()) << where.toStdString() << ":\n" << withHint.join(u'\n').toStdString();
            // The simulation is shared by all nine pages of this loop, three looks at three
            // widths, so the check also covers the pages before this one. The count of exactly two
            // adds at the test's end relies on it too.
            EXPECT_TRUE(sim.sent("custom", "add").isEmpty());
            test::saveScreen(p.canvas, QStringLiteral("block-list-website-%1-%2").arg(QLatin1String(look.name)).arg(width));
            input->clear();
        }

    // The body alone, wider than a page lets it be: on one line at 100 %;
    // at 200 % on one line only where the menus' and the field's words fit.
    for (const Look& look : looks)
        for (const int width : {1000, 1300}) {
            std::unique_ptr<QWidget> canvas(test::galleryCanvas(look.dark));
            auto* pane = new BlockListPane(*sim.state, canvas.get());
            auto* column = new QVBoxLayout(canvas.get());
            column->addWidget(pane);
            // The stretch takes the spare height below the pane, so the add card is measured at
            // its own height and not pulled out to fill the 900.
            column->addStretch(1);
            nvRoot(canvas.get(), look.size);
            canvas->resize(width, 900);
            canvas->show();
            // The card arranges itself just after each resize.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            // At 100 % both widths give one line. At 200 % the card stacks at 1000 and is back on
            // one line at 1300. One line is recognised by the button's top lying above the field's
            // bottom edge.
            const bool oneLine = look.size == DynamicTypeSize::large || width == 1300;
            EXPECT_TRUE(nv::test::waitUntil(
                [&] { return (pane->addButton()->y() < pane->siteField()->geometry().bottom()) == oneLine; }, 2000))
                << look.name << " at " << width;
            QCoreApplication::processEvents(); // the column takes the card's new height
            (void)nv::test::waitUntil([&] { return test::layoutFaults(canvas.get()).isEmpty(); }, 2000);
            const QStringList faults = test::layoutFaults(canvas.get()) + wordsCut(*pane);
            EXPECT_TRUE(faults.isEmpty()) << look.name << " at " << width << ":\n" << faults.join(u'\n').toStdString();
            test::saveScreen(canvas.get(), QStringLiteral("block-list-add-card-%1-%2").arg(QLatin1String(look.name)).arg(width));
        }

    // At 200 % and narrowest: typed, then Return adds it; typed, then Tab to
    // the button and Space adds the next.
    Page p(sim);
    nvRoot(p.canvas, DynamicTypeSize::accessibility2);
    p.canvas->resize(664, 900);
    ASSERT_TRUE(nv::test::waitUntil([&] { return test::layoutFaults(p.canvas).isEmpty(); }, 2000));
    QLineEdit* input = p.view->siteField()->input();
    input->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(input, "news.example.org");
    QTest::keyClick(input, Qt::Key_Return);
    ASSERT_TRUE(p.idle());
    sim.settle();
    ASSERT_TRUE(nv::test::waitUntil([&] { return p.row("news.example.org"); }, 5000));
    EXPECT_TRUE(input->text().isEmpty());
    input->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(input, "Video.Example.com/watch");
    QStringList stops;
    for (int i = 0; i < 3; ++i) {
        // Each Tab goes to whichever widget has the focus at that moment, so the loop walks on
        // from the site field. Sending all three to the field would not test the order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops << QApplication::focusWidget()->accessibleName();
    }
    EXPECT_EQ(stops.join(" > ").toStdString(), "For > Allowance > Close video.example.com") << "Tab goes on in reading order";
    ASSERT_EQ(QApplication::focusWidget(), p.view->addButton());
    QTest::keyClick(p.view->addButton(), Qt::Key_Space);
    ASSERT_TRUE(p.idle());
    sim.settle();
    ASSERT_TRUE(nv::test::waitUntil([&] { return p.row("video.example.com"); }, 5000));
    ASSERT_EQ(sim.sent("custom", "add").size(), 2);
}

// Signed out with the list full: the card says how many sites this computer
// keeps and, only where this build has accounts, that signing in adds more,
// with a primary button to do it. A build without accounts offers neither.
TEST(BlockListViewTest, TheCapRowOffersASignInOnlyWhereThisBuildHasAccounts)
{
    // The second argument decides whether the build has accounts: 1 gives the row its text and
    // button, 0 leaves both pointers null. A fresh simulation for each turn keeps the refused add
    // of one case out of the other.
    for (const int keys : {1, 0}) {
        test::RulesSim sim(54, keys);
        sim.features.setCustomCap(0);
        sim.settle();
        Page p(sim);
        QTest::keyClicks(p.view->siteField()->input(), "x.com");
        QTest::mouseClick(p.view->addButton(), Qt::LeftButton);
        ASSERT_TRUE(p.idle());
        auto* cap = p.view->findChild<BlockListCapRow*>();
        ASSERT_NE(cap, nullptr);
        ASSERT_TRUE(nv::test::waitUntil([&] { return cap->isVisible(); }, 5000)) << keys;
        EXPECT_EQ(cap->lead()->text(), "Signed out, this computer keeps 3 sites on its block list.");
        // A build without accounts may show no toast at all. The empty string then stands for it,
        // so the check that nothing speaks of signing in holds either way and a null toast is
        // never read.
        const QString toast = p.toasts.current() ? p.toasts.current()->text : QString();
        if (keys > 0) {
            ASSERT_NE(cap->text(), nullptr);
            EXPECT_EQ(cap->text()->text(), "Sign in to add more sites. Signing in is free.");
            // The first line in the medium face.
            EXPECT_GT(cap->lead()->font().weight(), cap->text()->font().weight());
            ASSERT_NE(cap->signInButton(), nullptr);
            EXPECT_EQ(cap->signInButton()->buttonStyle().kind, NVButtonStyle::Kind::primary);
            EXPECT_EQ(toast, "Sign in to add more sites. Signing in is free.");
        } else {
            EXPECT_EQ(cap->text(), nullptr);
            EXPECT_EQ(cap->signInButton(), nullptr);
            EXPECT_FALSE(toast.contains("Sign in")) << toast.toStdString();
        }
        // The looks are drawn from rows made here for the purpose, with the cap of 3 from the
        // sentence above and no sign-in action. The page's own row is not touched.
        const QStringList faults = test::faultsInEveryLook(
            [keys](QWidget* window) { return new BlockListCapRow(3, keys > 0, {}, window); }, 640,
            keys > 0 ? QStringLiteral("block-list-cap-row") : QStringLiteral("block-list-cap-row-keyless"));
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    }
}

// Puts three states of one simulation under each other, light on the left and dark on the right:
// the empty list, three kinds of entry, then the same list with a peek open. shoot() builds new
// pages for each state, so the order of the calls is the order of the picture.
TEST(BlockListViewTest, Screens)
{
    test::RulesSim sim;
    sim.settle();
    auto* sheet = test::galleryCanvas(false);
    auto* grid = new QGridLayout(sheet);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    shoot(sim, grid, 0);

    // Read once, so the end in 7 days and the removal in 3 days are counted from the same second.
    // Both are absolute times in seconds since the epoch, while allow is a length of time.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    sim.features.setCustomEntries(QJsonArray{
        QJsonObject{{"domain", "reddit.com"}},
        QJsonObject{{"domain", "news.example.org"}, {"until", now + 7 * 86400}, {"allow", 300}},
        QJsonObject{{"domain", "shop.example.com"}, {"allow", 300}, {"remove_at", now + 3 * 86400}},
    });
    sim.settle();
    shoot(sim, grid, 1);

    // No page is alive between two shots, so the peek is run through a content of its own. The new
    // pages find it in the state after the settle.
    BlockListContent content(*sim.state);
    content.run("peek", "news.example.org", 0, 0, {});
    ASSERT_TRUE(nv::test::waitUntil([&] { return !content.busy(); }, 10000));
    sim.settle();
    shoot(sim, grid, 2);

    sheet->adjustSize();
    QCoreApplication::processEvents();
    EXPECT_FALSE(test::saveScreen(sheet, "block-list", 1).isEmpty());
    delete sheet;
}

TEST(BlockListViewTest, APassIsAskedThroughItsSheetAndASiteSuggestedThroughTheFeedbackSheet)
{
    test::RulesSim sim;
    sim.features.setCustomEntries(QJsonArray{QJsonObject{{"domain", "reddit.com"}, {"allow", 300}}});
    sim.settle();
    Plugged plugged;
    DoorDesk& doors = plugged.doors;

    Page p(sim);
    BlockListRow* row = p.row("reddit.com");
    ASSERT_TRUE(row && row->pass()->isVisible());
    ASSERT_TRUE(row->pass()->isEnabled()) << row->pass()->toolTip().toStdString();
    QTest::mouseClick(row->pass(), Qt::LeftButton);
    auto* sheet = p.view->findChild<FreeSiteSheet*>();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->steps()->step(), FreeStep::confirm(NVDoorKind::later)) << "the pass sheet opens at its confirmation";
    auto* go = sheet->findChild<QAbstractButton*>("nv.free.go");
    ASSERT_TRUE(go);
    go->click();
    // The row has to change within the click, before the request is answered. Any wait here could
    // let the answer arrive first and the "asking" state be gone.
    EXPECT_EQ(row->pass()->text(), nv::tr(QStringLiteral("mac.door.asking"))) << "the row says the pass is being asked for";
    EXPECT_FALSE(row->pass()->isEnabled());
    EXPECT_TRUE(row->askingMark()->isVisible());
    EXPECT_FALSE(test::saveScreen(row, "block-list-row-asking", 2).isEmpty());
    // An empty working set means the desk has its answer, and only then is the number of requests
    // sure. The pass itself reaches the state on its own path, hence the separate wait for it
    // below.
    ASSERT_TRUE(nv::test::waitUntil([&] { return doors.working().isEmpty(); }, 10000));
    ASSERT_EQ(sim.sent("pass", "request").size(), 1);
    EXPECT_EQ(sim.sent("pass", "request")[0].items.value("target"), "reddit.com");
    ASSERT_TRUE(nv::test::waitUntil([&] { return sim.state->pass().has_value(); }, 5000));
    EXPECT_FALSE(row->pass()->isVisible()) << "a pass on the site itself hides its pass control";
    EXPECT_TRUE(row->tag()->shownText().startsWith("Opens in ")) << row->tag()->shownText().toStdString();
    ASSERT_TRUE(nv::test::waitUntil([&] { return sheet->steps()->step() && sheet->steps()->step()->kind == FreeStep::Kind::done; }, 5000));
    // The sheet is deleted some time after its button is clicked, and a QPointer turns null at
    // that moment. Waiting on the raw pointer would read freed memory.
    QPointer<FreeSiteSheet> closing(sheet);
    auto* close = sheet->findChild<QAbstractButton*>("nv.free.close");
    ASSERT_TRUE(close);
    close->click();
    ASSERT_TRUE(nv::test::waitUntil([&] { return !closing; }, 5000));
    EXPECT_FALSE(p.view->model().freeSite());

    // The suggestion takes the typed site in its normal form.
    ASSERT_TRUE(p.view->findChild<NVButton*>("nv.blocklist.suggest"));
    QTest::keyClicks(p.view->siteField()->input(), "HTTPS://www.Forum.Example.net/thread");
    QTest::mouseClick(p.view->findChild<NVButton*>("nv.blocklist.suggest"), Qt::LeftButton);
    auto* suggest = p.view->findChild<FeedbackView*>();
    ASSERT_TRUE(suggest);
    EXPECT_EQ(suggest->kind(), Feedback::Kind::site);
    EXPECT_EQ(suggest->website()->text(), "forum.example.net");
    QPointer<FeedbackView> open(suggest);
    suggest->closeButton()->click();
    ASSERT_TRUE(nv::test::waitUntil([&] { return !open; }, 5000));
    EXPECT_FALSE(p.view->model().suggest());
}

TEST(BlockListViewTest, SheetScreens)
{
    test::RulesSim sim;
    sim.features.setCustomEntries(QJsonArray{QJsonObject{{"domain", "reddit.com"}, {"allow", 300}}});
    sim.settle();
    Plugged plugged;
    auto* sheet = test::galleryCanvas(false);
    auto* grid = new QGridLayout(sheet);
    grid->setSpacing(16);
    for (bool dark : {false, true}) {
        Page p(sim, dark);
        QTest::mouseClick(p.row("reddit.com")->pass(), Qt::LeftButton);
        auto* pass = p.view->findChild<FreeSiteSheet*>();
        ASSERT_TRUE(pass);
        QTest::qWait(30);
        auto* one = new QLabel;
        one->setPixmap(pass->grab());
        grid->addWidget(one, 0, dark ? 1 : 0, Qt::AlignTop);
        // The pass sheet is turned down before the next part types into the page behind it. Its
        // picture is already copied into the label by then.
        pass->reject();

        QTest::keyClicks(p.view->siteField()->input(), "forum.example.net");
        QTest::mouseClick(p.view->findChild<NVButton*>("nv.blocklist.suggest"), Qt::LeftButton);
        auto* suggest = p.view->findChild<FeedbackView*>();
        ASSERT_TRUE(suggest);
        QTest::qWait(30);
        auto* two = new QLabel;
        two->setPixmap(suggest->grab());
        grid->addWidget(two, 1, dark ? 1 : 0, Qt::AlignTop);
        suggest->reject();
    }
    sheet->adjustSize();
    EXPECT_FALSE(test::saveScreen(sheet, "block-list-sheets").isEmpty());
    delete sheet;
}

// A row's "more" menu as a person opens it with the text at 100 % and 200 %,
// light and dark: its key grows with the text, and every item's words are
// drawn whole, as wide as they are written, inside its box, the menu on the
// screen.
TEST(BlockListViewTest, TheMoreMenuShowsItsWordsWholeAtEveryTextSize)
{
    test::RulesSim sim;
    sim.world.setLinked(true, QStringLiteral("a@example.com"));
    sim.features.setCustomEntries(QJsonArray{QJsonObject{{"domain", "reddit.com"}}});
    sim.settle();
    ASSERT_TRUE(nv::test::waitUntil([&] {
        // The linked account shows as a ready wallet only once a report says so, so each try asks
        // for a new one and gives it 20 milliseconds. Without Ready the menu would lack its wallet
        // item and the count of two would fail.
        sim.state->refresh();
        QTest::qWait(20);
        return sim.state->walletAvailability().kind == WalletAvailability::Kind::Ready;
    }, 5000));
    BlockListPane::Sheets sheets;
    // The function does nothing, but having one plugged in is what the wallet item needs to be
    // offered. The test never triggers that item.
    sheets.spend = [](QWidget*, GuardState&, const QString&, std::function<void()>) {};
    BlockListPane::setSheets(sheets);
    // A menu opens as a window of its own, outside the canvas that PageInLook roots, so the text
    // size has to reach new windows as well.
    nvRootEveryWindow();
    NVMenuStyle::install();
    QList<int> keyHeights;
    for (const test::TextSizeLook& look : test::textSizeLooks()) {
        SCOPED_TRACE(look.name);
        PageInLook in(sim, look);
        BlockListRow* row = in.page.row("reddit.com");
        ASSERT_TRUE(row);
        keyHeights << row->more()->height();
        test::saveScreen(row, QStringLiteral("block-list-row-%1").arg(QLatin1String(look.name)));
        QTest::mouseClick(row->more(), Qt::LeftButton);
        QMenu* menu = row->more()->menu();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        ASSERT_EQ(menu->actions().size(), 2);
        EXPECT_EQ(menu->actions()[0]->text(), "Open with wallet · reddit.com…");
        EXPECT_TRUE(menu->screen()->availableGeometry().contains(menu->geometry())) << "the menu opens on the screen";
        // The words as far as they are drawn: no shorter than they are written.
        const QFontMetricsF metrics(menu->font());
        for (QAction* action : menu->actions()) {
            const QRect box = menu->actionGeometry(action);
            const QRect ink = test::inkBounds(menu, box.adjusted(2, 2, -2, -2), box.topLeft() + QPoint(2, 2));
            // Drawn letters cover slightly less than the width the font reserves for them, so 8
            // pixels are allowed: words with an advance of 180 must show at least 172 of ink. A
            // shortened text would fall well below that.
            EXPECT_GE(ink.width() + 8, metrics.horizontalAdvance(action->text())) << action->text().toStdString();
            EXPECT_TRUE(box.contains(ink)) << action->text().toStdString();
        }
        const QStringList faults = test::paintedFaults(menu);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        test::saveScreen(menu, QStringLiteral("block-list-more-menu-%1").arg(QLatin1String(look.name)));
        menu->hide();

        // A menu of choices, the chosen one ticked, in the same look.
        NVMenuField* duration = in.page.view->findChildren<NVMenuField*>().value(0);
        ASSERT_TRUE(duration);
        duration->setFocus(Qt::TabFocusReason);
        QTest::keyClick(duration, Qt::Key_Space);
        ASSERT_TRUE(nv::test::waitUntil([&] { return duration->menu() && duration->menu()->isVisible(); }, 2000));
        const QStringList choiceFaults = test::paintedFaults(duration->menu());
        EXPECT_TRUE(choiceFaults.isEmpty()) << choiceFaults.join(u'\n').toStdString();
        test::saveScreen(duration->menu(), QStringLiteral("block-list-duration-menu-%1").arg(QLatin1String(look.name)));
        duration->menu()->close();
    }
    ASSERT_EQ(keyHeights.size(), 3);
    EXPECT_GT(keyHeights[1], keyHeights[0]) << "the key grows with the text";
    // The sheets belong to the class and would stay for the tests after this one, where the spend
    // item could turn up in a menu expected to hold only the removal.
    BlockListPane::setSheets({});
}

// The peek button keeps its words whole beside the eye at every text size.
TEST(BlockListViewTest, ThePeekButtonKeepsItsWordsWholeBesideTheEyeAtEveryTextSize)
{
    test::RulesSim sim;
    // The allow is what gives the row a peek button. An entry without it shows the "no peek" mark
    // instead, as the first test checks.
    sim.features.setCustomEntries(QJsonArray{QJsonObject{{"domain", "video.example.com"}, {"allow", 300}}});
    sim.settle();
    nvRootEveryWindow();
    for (const test::TextSizeLook& look : test::textSizeLooks()) {
        SCOPED_TRACE(look.name);
        PageInLook in(sim, look);
        BlockListRow* row = in.page.row("video.example.com");
        ASSERT_TRUE(row);
        ASSERT_TRUE(row->peek()->isVisible());
        const QStringList faults = test::paintedFaults(row->peek());
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        EXPECT_FALSE(test::saveScreen(row, QStringLiteral("block-list-peek-%1").arg(QLatin1String(look.name))).isEmpty());
    }
}

// The question before a site's removal, as a person opens it from the more
// menu with the text at 100 % and 200 %, light and dark: the question stands
// inside it as its heading, its two answers in the kit's buttons 12 points
// apart and of one height, every word whole, the box on the screen.
TEST(BlockListViewTest, TheRemovalQuestionFollowsTheTextSizeAndTheKitsSpacing)
{
    test::RulesSim sim;
    sim.features.setCustomEntries(QJsonArray{QJsonObject{{"domain", "reddit.com"}}});
    sim.settle();
    nvRootEveryWindow();
    for (const test::TextSizeLook& look : test::textSizeLooks()) {
        SCOPED_TRACE(look.name);
        PageInLook in(sim, look);
        BlockListRow* row = in.page.row("reddit.com");
        ASSERT_TRUE(row);
        QMenu* menu = row->more()->menu();
        Q_EMIT menu->aboutToShow();
        // Removal is taken as the last item and not by number, so this still finds it when a
        // wallet item stands before it.
        menu->actions().last()->trigger();
        QDialog* question = in.page.view->removal();
        ASSERT_TRUE(question);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(question));
        QTest::qWait(50);
        EXPECT_TRUE(test::spokenNames(question).contains("Remove reddit.com?")) << "the question is its heading";
        auto* stay = question->findChild<QAbstractButton*>("no");
        auto* go = question->findChild<QAbstractButton*>("yes");
        ASSERT_TRUE(stay && go);
        EXPECT_EQ(stay->text(), "Keep it closed");
        // A kit button can paint its face smaller than the widget's box, so the painted heights
        // are compared. For a button of another class the widget's height is used.
        const auto face = [](QAbstractButton* b) {
            auto* kit = qobject_cast<NVButton*>(b);
            return kit ? kit->faceRect().height() : qreal(b->height());
        };
        EXPECT_EQ(face(stay), face(go));
        const QRect a = stay->geometry(), b = go->geometry();
        // The answers may stand beside or under each other, depending on the text size. They count
        // as side by side when their vertical spans overlap, and the gap is then measured across,
        // otherwise downwards.
        const bool sideBySide = a.top() <= b.bottom() && b.top() <= a.bottom();
        // QRect's right and bottom are the last pixel inside, hence the extra 1. If the first
        // button ends at 119 and the second starts at 132, the gap is 132 - 119 - 1 = 12. The sums
        // expect "go" to the right of "stay" or below it.
        const int gap = sideBySide ? std::abs(b.left() - a.right()) - 1 : b.top() - a.bottom() - 1;
        EXPECT_EQ(gap, 12) << "between " << a.x() << "," << a.y() << " and " << b.x() << "," << b.y();
        const QStringList faults = test::layoutFaults(question) + test::paintedFaults(question);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        EXPECT_TRUE(question->screen()->availableGeometry().contains(question->frameGeometry()));
        test::saveScreen(question, QStringLiteral("block-list-removal-question-%1").arg(QLatin1String(look.name)));
        // Closed before the turn ends, while its page still exists, so the next look starts with
        // no question open.
        question->close();
    }
}
