// The focus page: what the content shows for a running lock, a running deep
// session and the Deep choice; the page sheet's Focus Lock start against the
// engine stand-in and its Deep hand-over; and the host that turns the focus
// router's slot into one sheet at a time.
#include "gui/focus/FocusPageContent.h"
#include "gui/focus/FocusPageScene.h"
#include "gui/focus/FocusPageSheet.h"
#include "gui/focus/FocusSheetsHost.h"
#include "support/Patience.h"

#include "core/focus/FocusRouter.h"
#include "core/focus/V3SpendFlow.h"
#include "core/protection/GuardState.h"
#include "gui/focus/DeepRulesCard.h"
#include "gui/focus/DeepStakeCard.h"
#include "gui/focus/FocusChoiceCard.h"
#include "gui/focus/FocusText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/V3Theme.h"
#include "core/focus/FocusSim.h"
#include "gui/focus/FocusPageLive.h"
#include "support/Screens.h"
#include "support/VisibleTexts.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace nv;
using Mode = FocusPageModel::Mode;

namespace {

// Tests the page in three layers. Page holds the content alone and plays its host: a click calls
// an action, the test changes the input, and setInput hands it back, since the content does not
// keep the choice itself. Live puts the page sheet over a simulated engine and a router, where a
// Focus Lock start is answered later and a Deep start leaves its length in the router's slot. The
// host test works from that slot and checks which dialog stands for it. Views and cards registered
// through static setters outlast a test, so they are cleared again.
const QTimeZone kPageTz("Asia/Kolkata");

// The common starting point: signed in, no lock, no session and a price list without rules. The
// mode and the prices stand both in the model and beside it, so a test that changes one has to
// change the other too.
FocusPageInput pageInput(Mode mode)
{
    FocusPageInput in;
    in.model.w = V3Words{"en"};
    in.model.mode = mode;
    // A fixed moment makes the expected texts exact: a length of 15 minutes from 12:30 gives "Lock
    // until 12:45".
    in.model.now = QDateTime(QDate(2026, 3, 5), QTime(12, 30), kPageTz);
    in.model.tz = kPageTz;
    in.model.durations = FocusPageModel::offered(std::nullopt);
    in.model.signedIn = true;
    in.model.pricing = V3Pricing::from(QJsonObject{{"rate_version", "t"},
                                                   {"group", QJsonObject{{"currency", "INR"}, {"symbol", "₹"}}}});
    in.pricing = in.model.pricing;
    in.mode = mode;
    return in;
}

// Shows the content without sheet or engine. The test changes `in` and passes it to setInput, as a
// host would; modes and picks record what the content asked for.
struct Page {
    QWidget window;
    FocusPageContent* content;
    FocusPageInput in;
    QList<Mode> modes;
    QList<qint64> picks;

    explicit Page(FocusPageInput input) : in(std::move(input))
    {
        auto* column = new QVBoxLayout(&window);
        FocusPageActions actions;
        // Answers a mode click at once with the changed input, so the new cards exist when
        // mouseClick returns. The lambda uses `content`, which is assigned below, before any click
        // can happen.
        actions.setMode = [this](Mode m) {
            modes << m;
            in.mode = in.model.mode = m;
            content->setInput(in);
        };
        // The pick is only recorded and not fed back. A test that wants the length drawn as chosen
        // has to set `picked` itself and call setInput.
        actions.setPicked = [this](qint64 minutes) { picks << minutes; };
        content = new FocusPageContent(false, actions, &window);
        column->addWidget(content);
        v3Theme(&window, QuobiWorld::free, QuobiMode::light, QString("en"));
        content->setInput(in);
        window.resize(560, 1400);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Positions are mapped to the content, so widgets with different parents can be compared.
    int y(QWidget* w) const { return w->mapTo(content, QPoint(0, 0)).y(); }
};

} // namespace

TEST(FocusPageTest, ARunningLockPutsTheLockedCardFirstAndOffersOnlyLaterLengths)
{
    FocusPageInput in = pageInput(Mode::traps);
    // The lock ends at 15:30. Of the lengths from 12:30, 240 minutes reach 16:30 and 480 reach
    // 20:30, while shorter ones would end before the lock. The name ending in 0 is the length
    // until seven in the morning, which is later still.
    in.model.focusLockUntil = in.model.now.addSecs(3 * 3600);
    Page p(in);
    ASSERT_TRUE(p.content->lockedCard());
    EXPECT_LT(p.y(p.content->lockedCard()), p.y(p.content->chooser()));
    QStringList lengths;
    for (FocusChoiceCard* b : p.content->lengthButtons())
        lengths << b->objectName();
    EXPECT_EQ(lengths, QStringList({"nv.focus.length240", "nv.focus.length480", "nv.focus.length0"}));

    // With Deep Focus chosen the lock still shows and every length is offered.
    p.in.mode = p.in.model.mode = Mode::deep;
    p.content->setInput(p.in);
    EXPECT_TRUE(p.content->lockedCard());
    // A running Focus Lock limits only the Focus Lock lengths; a Deep session may be shorter than
    // what is left of the lock.
    EXPECT_EQ(p.content->lengthButtons().size(), 9);
}

TEST(FocusPageTest, TheUntilSevenLengthSpansTheRowAndTheOthersShareIt)
{
    Page p(pageInput(Mode::traps));
    // Lets the layout finish, as the widths compared below are not settled before.
    QApplication::processEvents();
    FocusChoiceCard* morning = p.content->findChild<FocusChoiceCard*>("nv.focus.length0");
    FocusChoiceCard* quarter = p.content->findChild<FocusChoiceCard*>("nv.focus.length15");
    ASSERT_TRUE(morning && quarter);
    EXPECT_GT(morning->width(), 2 * quarter->width());
    // Picking a length goes out to the host; the chosen one is drawn as chosen.
    QTest::mouseClick(quarter, Qt::LeftButton);
    EXPECT_EQ(p.picks, QList<qint64>{15});
    // The click was only recorded, so the pick is put into the input and the model here, as the
    // host would do.
    p.in.picked = p.in.model.picked = 15;
    p.content->setInput(p.in);
    EXPECT_TRUE(quarter->isSelected());
    EXPECT_EQ(p.content->startButton()->text(), "Lock until 12:45");
    EXPECT_TRUE(p.content->startButton()->isEnabled());
    // While a start is under way the button gives up its text and takes no second press, although
    // a length is still picked.
    p.in.locking = true;
    p.content->setInput(p.in);
    EXPECT_EQ(p.content->startButton()->text(), "…");
    EXPECT_FALSE(p.content->startButton()->isEnabled());
}

TEST(FocusPageTest, ARunningDeepSessionHidesTheChooserAndTheStartBlock)
{
    FocusPageInput in = pageInput(Mode::traps);
    V3DeepSession session;
    session.id = "d1";
    session.status = "active";
    session.endsAt = in.model.now.addSecs(25 * 60);
    in.model.deepRunning = session;
    // The application gives the session's card.
    FocusPageContent::setActiveCard([](const FocusPageInput&, QWidget* parent) { return new QWidget(parent); });
    Page p(in);
    EXPECT_FALSE(p.content->chooser()->isVisible());
    EXPECT_FALSE(p.content->startBlock()->isVisible());
    ASSERT_TRUE(p.content->activeCard());
    EXPECT_TRUE(p.content->rulesCard()) << "the rules show while a session runs, whatever the mode";
    // Cleared because the setting would otherwise carry over into the tests that follow.
    FocusPageContent::setActiveCard({});
}

TEST(FocusPageTest, TheRulesCardComesWithDeepAndOpensClosedEachTime)
{
    Page p(pageInput(Mode::traps));
    EXPECT_FALSE(p.content->rulesCard());
    // Focus Lock has one line of text in the place where Deep Focus shows its rules card.
    EXPECT_TRUE(p.content->findChild<FocusText*>("nv.focus.trapsLine"));
    QTest::mouseClick(p.content->modeCards().at(1), Qt::LeftButton);
    ASSERT_EQ(p.modes, QList<Mode>{Mode::deep});
    ASSERT_TRUE(p.content->rulesCard());
    EXPECT_TRUE(qobject_cast<DeepStakeCard*>(p.content->stakePart()));
    EXPECT_FALSE(p.content->rulesCard()->details()->isVisible());
    // The card was made during the click above; it needs its place in the layout before a click on
    // its toggle can land.
    QApplication::processEvents();
    QTest::mouseClick(p.content->rulesCard()->toggle(), Qt::LeftButton);
    EXPECT_TRUE(p.content->rulesCard()->details()->isVisible());

    QTest::mouseClick(p.content->modeCards().at(0), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(p.content->rulesCard());
    QTest::mouseClick(p.content->modeCards().at(1), Qt::LeftButton);
    ASSERT_TRUE(p.content->rulesCard());
    // Going back to Focus Lock removed the card. The one made now starts closed, although the
    // earlier one was left open.
    EXPECT_FALSE(p.content->rulesCard()->isOpen());
}

TEST(FocusPageTest, TheOpenRulesCardTakesThePricesWhenTheyComeAndStaysOpen)
{
    FocusPageInput in = pageInput(Mode::deep);
    // Both copies are emptied, so the card is first built without any prices.
    in.pricing.reset();
    in.model.pricing.reset();
    Page p(in);
    // The pointer is kept to show later that the same card took the prices. A rebuilt card would
    // start closed and lose what the reader had opened.
    DeepRulesCard* card = p.content->rulesCard();
    ASSERT_TRUE(card);
    QApplication::processEvents();
    QTest::mouseClick(card->toggle(), Qt::LeftButton);
    ASSERT_TRUE(card->isOpen());

    // The price list comes with a cancel window and the slow exit.
    const std::optional<V3Pricing> priced = V3Pricing::from(QJsonObject{
        {"rate_version", "t"}, {"group", QJsonObject{{"currency", "INR"}, {"symbol", "₹"}}},
        {"rules", QJsonObject{{"cancel_start_seconds", 120}, {"slow_mode", "auto"}, {"slow_hold_seconds", 10},
                              {"slow_wait_minutes", 30}}}});
    ASSERT_TRUE(priced);
    // Makes sure the list really brought its cancel window of 120 seconds, so the card has
    // something new to show.
    ASSERT_GT(priced->cancelStartSeconds(), 0);
    p.in.pricing = p.in.model.pricing = priced;
    p.content->setInput(p.in);
    QApplication::processEvents();
    EXPECT_EQ(p.content->rulesCard(), card);
    EXPECT_TRUE(card->isOpen());
    EXPECT_TRUE(card->details()->isVisible());
    const QStringList shown = test::visibleTexts(card);
    // The expected rows come from a second model built with the same words and prices, so the test
    // follows changes of wording. The card draws each row with a bullet in front.
    for (const DeepRulesModel::Device& d : DeepRulesModel(p.in.model.w, priced).devices)
        for (const QString& row : d.rows)
            EXPECT_TRUE(shown.contains(QStringLiteral("• ") + row)) << row.toStdString();
}

TEST(FocusPageTest, TheSceneStandsStillWithReducedMotionAndKeepsItsHeight)
{
    for (const bool reduced : {false, true}) {
        QWidget holder;
        auto* column = new QVBoxLayout(&holder);
        auto* scene = new FocusPageScene(&holder);
        column->addWidget(scene);
        nvScope(&holder, {.forceReduceMotion = reduced});
        // The two runs also differ in width, 640 and 320, so the height check shows that the scene
        // does not grow or shrink with its width.
        holder.resize(reduced ? 320 : 640, 300);
        holder.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&holder));
        EXPECT_EQ(scene->height(), int(FocusPageScene::kHeight));
        EXPECT_EQ(scene->motionReduced(), reduced);
        if (reduced) {
            EXPECT_FALSE(scene->moving());
        }
        holder.hide();
        // Hiding stops the movement in both runs, so a page out of sight does not keep animating.
        EXPECT_FALSE(scene->moving());
    }
}

using Live = test::FocusPageLive;

TEST(FocusPageTest, AFocusLockStartToastsAndClosesAndADeepStartHandsOverToTheConfirmSheet)
{
    Live l;
    int closed = 0;
    auto* sheet = new FocusPageSheet(Mode::traps, [&] { ++closed; }, *l.state, *l.s.desk, platform::OSInternet::shared(),
                                     l.router, {}, &l.window);
    v3Theme(sheet, QuobiWorld::free);
    sheet->open();
    sheet->setPicked(60);
    sheet->start();
    // start() goes into the locking state before it returns, and the answer comes later. That is
    // why the end is waited for below.
    EXPECT_TRUE(sheet->locking());
    ASSERT_TRUE(nv::test::waitUntil([&] { return closed == 1; }, 10000));
    // The simulator's clock supplies the start, so the expected end does not depend on how long
    // the test takes.
    const QDateTime end = l.s.clock.now().addSecs(3600);
    // The engine's end is in whole seconds, so the expected moment is cut to whole seconds before
    // the two are compared.
    EXPECT_EQ(l.state->focusUntil(), QDateTime::fromSecsSinceEpoch(end.toSecsSinceEpoch(), Qt::UTC));
    EXPECT_EQ(l.s.toast(), "Locked until " + end.toLocalTime().toString("HH:mm") + ".");

    // A refusal keeps the page open with the engine's sentence under the start button.
    l.s.world.refuseFocusLock(QString("Focus Lock is paused on this account."));
    // Eight hours reach past the one-hour lock that now runs. The close callback only counts here,
    // so the same sheet can be used again.
    sheet->setPicked(480);
    sheet->start();
    ASSERT_TRUE(nv::test::waitUntil([&] { return !sheet->locking(); }, 10000));
    EXPECT_EQ(sheet->failure(), QString("Focus Lock is paused on this account."));
    auto* failure = sheet->findChild<FocusText*>("nv.focus.failure");
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->isVisibleTo(sheet));
    // The count stays at the one close from the first start, so the refused start did not close
    // the page.
    EXPECT_EQ(closed, 1);

    // Deep Focus, signed in with a price list: the start only hands the length to the router.
    ASSERT_TRUE(l.signIn());
    sheet->setMode(Mode::deep);
    // Zero stands for the length until seven and not for a missing pick. It becomes the last part
    // of the id "confirm0".
    sheet->setPicked(0);
    // Counted before the start, so the comparison shows that the hand-over itself sends no deep
    // start request.
    const int sent = l.s.sent("deep", "start");
    sheet->start();
    ASSERT_TRUE(l.router.sheet());
    EXPECT_EQ(l.router.sheet()->id(), "confirm0");
    EXPECT_EQ(l.s.sent("deep", "start"), sent);
    delete sheet;
}

// Only a build with accounts has a wallet for a session to close; the page
// says no wallet in both of its modes where there is none.
TEST(FocusPageTest, TheWalletIsNamedOnlyInABuildWithAccounts)
{
    for (const bool accounts : {false, true}) {
        for (const Mode mode : {Mode::traps, Mode::deep}) {
            Live l(accounts);
            auto* sheet = new FocusPageSheet(mode, {}, *l.state, *l.s.desk, platform::OSInternet::shared(), l.router,
                                             {}, &l.window);
            v3Theme(sheet, QuobiWorld::free);
            sheet->open();
            QTest::qWait(50);
            if (!accounts && mode == Mode::traps)
                test::saveScreen(sheet->content(), QStringLiteral("focus-page-keyless"));
            const QStringList texts = test::visibleTexts(sheet);
            const bool wallet = std::any_of(texts.begin(), texts.end(),
                                            [](const QString& t) { return t.contains(u"wallet", Qt::CaseInsensitive); });
            // Three of the four combinations are checked: no wallet in either mode without
            // accounts, and a wallet in Focus Lock mode with them. Deep mode with accounts is left
            // open.
            if (!accounts || mode == Mode::traps) {
                EXPECT_EQ(wallet, accounts) << int(mode) << texts.join(" | ").toStdString();
            }
            delete sheet;
        }
    }
}

TEST(FocusPageTest, TheHostShowsOneSheetPerIdAndEmptiesTheSlotWhenItCloses)
{
    Live l;
    auto* page = new QWidget(&l.window);
    FocusSheetsHost host(l.router, *l.state, page);

    l.router.setSheet(FocusSheet::focusPage());
    auto* first = qobject_cast<FocusPageSheet*>(host.current());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->mode(), Mode::traps);
    // Setting the same id again must leave the open sheet alone; a new one would lose what was
    // picked in it.
    l.router.setSheet(FocusSheet::focusPage());
    EXPECT_EQ(host.current(), first);
    // The deep page has an id of its own, so the host replaces the sheet instead of switching its
    // mode.
    l.router.setSheet(FocusSheet::focusPageDeep());
    auto* deep = qobject_cast<FocusPageSheet*>(host.current());
    ASSERT_TRUE(deep);
    EXPECT_NE(deep, first);
    EXPECT_EQ(deep->mode(), Mode::deep);

    // Escape on the page empties the slot.
    QApplication::setActiveWindow(deep);
    ASSERT_TRUE(QTest::qWaitForWindowActive(deep));
    QTest::keyClick(deep, Qt::Key_Escape);
    EXPECT_FALSE(l.router.sheet());
    EXPECT_FALSE(host.current());

    // A money notice refuses Escape and closes through its own action only.
    std::function<void()> close;
    // The view keeps the host's close callback so the test can call it later, as the notice's own
    // button would. The view is static and refers to the local `close`, so it has to be removed
    // before this test ends.
    FocusSheetsHost::setView(FocusSheet::Kind::deepBreak, [&](const FocusSheet&, GuardState&, std::function<void()> onClose,
                                                               QWidget* window) {
        close = onClose;
        return new QDialog(window);
    });
    l.router.setSheet(FocusSheet::deepBreak(std::make_shared<V3SpendFlow>(
        V3SpendFlow::Kind::deepBreak("d1", l.s.clock.now().addSecs(600)))));
    QDialog* notice = host.current();
    ASSERT_TRUE(notice);
    QApplication::setActiveWindow(notice);
    ASSERT_TRUE(QTest::qWaitForWindowActive(notice));
    QTest::keyClick(notice, Qt::Key_Escape);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(l.router.sheet());
    // The same dialog that stayed open on Escape goes through this callback, and the slot is
    // emptied with it.
    close();
    EXPECT_FALSE(l.router.sheet());
    EXPECT_FALSE(host.current());
    FocusSheetsHost::setView(FocusSheet::Kind::deepBreak, {});

    // A case no part shows is dropped, so the slot stays free.
    l.router.setSheet(FocusSheet::passSheet());
    // The slot may be emptied a little later than setSheet returns, so this waits instead of
    // checking at once.
    EXPECT_TRUE(nv::test::waitUntil([&] { return !l.router.sheet(); }, 2000));
}

TEST(FocusPageTest, Screens)
{
    QWidget board;
    auto* row = new QHBoxLayout(&board);
    for (const bool dark : {false, true}) {
        for (const Mode mode : {Mode::traps, Mode::deep}) {
            Live l;
            // Set before signIn(), whose refresh of the state also brings in the lock, so the
            // locked card is there when the sheet opens.
            if (mode == Mode::traps)
                l.s.world.setFocusUntil(double(l.s.clock.now().addSecs(3 * 3600).toSecsSinceEpoch()));
            ASSERT_TRUE(l.signIn());
            auto* sheet = new FocusPageSheet(mode, {}, *l.state, *l.s.desk, platform::OSInternet::shared(), l.router,
                                             {}, &l.window);
            v3Theme(sheet, QuobiWorld::free, dark ? QuobiMode::dark : QuobiMode::light);
            sheet->open();
            QTest::qWait(100);
            if (mode == Mode::deep) {
                sheet->setPicked(60);
                QApplication::processEvents();
                // Opens the rules so the picture shows their details, since the card starts
                // closed.
                QTest::mouseClick(sheet->content()->rulesCard()->toggle(), Qt::LeftButton);
            } else {
                EXPECT_TRUE(sheet->content()->lockedCard());
            }
            QTest::qWait(50);
            // The sheet as it opens, and its whole scrolling body beside it.
            for (QWidget* part : {static_cast<QWidget*>(sheet), static_cast<QWidget*>(sheet->content())}) {
                auto* shot = new QLabel(&board);
                shot->setPixmap(part->grab());
                row->addWidget(shot, 0, Qt::AlignTop);
            }
            // Deleted within the round, while the state, desk and router it refers to still exist.
            // The pictures on the board are copies and stay.
            delete sheet;
        }
    }
    EXPECT_FALSE(test::saveScreen(&board, "focus-page").isEmpty());
}
