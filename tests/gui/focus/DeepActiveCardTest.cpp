// A running Deep Focus session on the Today page and the focus page: the
// active card's clock rules and redraws, its ways out against the engine
// stand-in (cancel, a paid break, a held slow exit, keep focusing), and the
// Today focus card's idle, locked and deep faces with the one-press lock.
#include "gui/focus/DeepActiveCard.h"
#include "gui/focus/TodayFocusCard.h"
#include "gui/focus/TodayOpenFocusButton.h"
#include "support/Patience.h"

#include "core/focus/FocusEngine.h"
#include "core/focus/FocusRouter.h"
#include "core/focus/FocusSim.h"
#include "core/focus/V3SpendFlow.h"
#include "gui/focus/DeepExitPanel.h"
#include "gui/focus/FocusText.h"
#include "gui/focus/SlowExitView.h"
#include "gui/kit/QuobiLink.h"
#include "gui/kit/QuobiWait.h"
#include "gui/kit/V3Button.h"
#include "gui/kit/V3MomentsTimer.h"
#include "gui/kit/V3Theme.h"
#include "support/Gallery.h"
#include "support/Screens.h"

#include "core/kit/NVWaitStep.h"
#include "core/kit/V3Clock.h"
#include "core/kit/V3MomentsSchedule.h"

#include <QApplication>
#include <QSemaphore>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace nv;

namespace {

// The same language as the page theme set in Running, so expected texts and drawn texts come from
// one set of words.
const V3Words kCardW{QStringLiteral("en")};

QString cardWords(const char* key, QuobiStrings::Args args = {})
{
    return kCardW.t(QString::fromLatin1(key), args);
}

// A session on the stand-in, with the page around its card.
struct Running {
    test::FocusSim s;
    std::unique_ptr<GuardState> guard = s.installedGuard();
    FocusRouter router;
    QWidget window;
    QVBoxLayout* column = new QVBoxLayout(&window);

    // `slowOn`: the session always offers the slow exit (the stand-in's mode "on").
    explicit Running(bool start = true, bool slowOn = false)
    {
        v3Theme(&window, QuobiWorld::free, QuobiMode::light, QString("en"));
        // Set before the session starts, so that the session is offered the slow exit from its
        // first reading.
        if (slowOn)
            s.world.setDeepSlowMode(QStringLiteral("on"));
        if (start) {
            // The session lasts 60 minutes; the desk learns of it through the reload. These are
            // EXPECT checks because googletest's ASSERT macros cannot be used in a constructor.
            EXPECT_TRUE(FocusEngine::deepStart(60).ok);
            EXPECT_TRUE(s.reload());
            EXPECT_TRUE(s.desk->deep().session);
        }
        window.resize(460, 900);
    }
    DeepActiveCard* activeCard(std::function<void()> open = {})
    {
        // The card reads time through a lambda that captures this Running, so tests move it with
        // s.clock and the Running must outlive the card. The window owns the card. Waiting until
        // the window is exposed lets later mouse events and visibility checks work.
        auto in = DeepActiveCard::fromDesk(*s.desk, kCardW, std::nullopt, std::move(open));
        auto* c = new DeepActiveCard(in, *s.desk, platform::OSInternet::shared(), &window, [this] { return s.clock.now(); });
        c->setRouter(&router);
        c->setFollowsDesk(true);
        column->addWidget(c);
        column->addStretch();
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return c;
    }
    // Holds the card's slow exit for its whole hold, as a person does, until the engine took it.
    bool holdSlowExit(DeepActiveCard* c)
    {
        // No slow view means there is nothing to hold; the false reaches the caller's ASSERT.
        SlowExitView* slow = c->panel()->slowView();
        if (!slow)
            return false;
        slow->setClock([this] { return s.clock.now(); });
        QTest::mousePress(slow->holdButton(), Qt::LeftButton);
        s.clock.advance(double(slow->current().seconds));
        slow->tick();
        // Waits for the command to be sent and for the desk to stop waiting on its answer. The
        // count covers the whole session, so this works only for the first slow exit of a Running.
        // The button is let go after that.
        const bool taken = nv::test::waitUntil([&] { return s.sent("deep", "slow-exit") == 1 && !s.desk->deepWait(); }, 10000);
        QTest::mouseRelease(slow->holdButton(), Qt::LeftButton);
        return taken;
    }
    bool toastIs(const QString& text, NVStateGlyphKind glyph)
    {
        // The toast centre is shared by the whole process, so an earlier toast may still be
        // current; polling goes on until text, glyph, empty lead and no money all match, or ten
        // seconds pass.
        return nv::test::waitUntil([&] {
            const auto& t = NVToastCenter::shared().current();
            return t && t->text == text && t->glyph == glyph && t->lead.isEmpty() && !t->money;
        }, 10000);
    }
};

// Holds the desk's Deep Focus commands until released. Leaving, it lets every one go
// (retries included), so none still waits in the background pool when the program ends.
struct HeldSends {
    FocusDesk& desk;
    // Shared with the lambda below, because a command in the background can still be using the
    // semaphore after this object is gone.
    std::shared_ptr<QSemaphore> held = std::make_shared<QSemaphore>();
    explicit HeldSends(FocusDesk& d)
        : desk(d)
    {
        // Each send takes one permit before it goes to the engine, and with no permits at the
        // start every command blocks in the background until release is called.
        desk.setDeepSend([held = held](const QString& op, const QMap<QString, QString>& items) {
            held->acquire();
            return FocusEngine::deep(op, items);
        });
    }
    // A copy's destructor would lift the hold while the original still counts on it.
    HeldSends(const HeldSends&) = delete;
    HeldSends& operator=(const HeldSends&) = delete;
    ~HeldSends()
    {
        // The holding function is taken off first, so that later commands no longer pick it up.
        // Then about a million permits are released, enough for commands and retries that already
        // have it.
        desk.setDeepSend({});
        held->release(1 << 20);
    }
    void release(int n) { held->release(n); }
};

} // namespace

TEST(DeepActiveCardTest, FailedPaymentAndReconnectWindows)
{
    const QDateTime t(QDate(2026, 3, 5), QTime(10, 0), QTimeZone::utc());
    struct Row {
        double secondsBefore;
        bool within;
    };
    // A failed payment counts for less than 30 minutes: 1799 seconds ago is within, 1800 is not. A
    // negative number puts the failure after the moment asked about, 10:01 against 10:00, and
    // still counts.
    for (const Row& r : {Row{1799, true}, Row{1800, false}, Row{-60, true}})
        EXPECT_EQ(DeepActiveCard::payFailed(t.addSecs(-qint64(r.secondsBefore)), t), r.within) << r.secondsBefore;
    EXPECT_FALSE(DeepActiveCard::payFailed(std::nullopt, t));
    // Reconnected from 60 seconds before the moment's reconnect up to, not including, 30 minutes after it.
    for (const Row& r : {Row{-60, true}, Row{-61, false}, Row{1799, true}, Row{1800, false}})
        EXPECT_EQ(DeepActiveCard::reconnected(t.addSecs(-qint64(r.secondsBefore)), t), r.within) << r.secondsBefore;
}

TEST(DeepActiveCardTest, ItRedrawsEveryHalfMinuteAndJustAfterTheCancelWindow)
{
    Running r;
    // A copy, so that its deadlines stay the same whatever the desk reads later.
    const V3DeepSession session = *r.s.desk->deep().session;
    ASSERT_TRUE(session.cancelUntil);
    DeepActiveCard* c = r.activeCard();
    EXPECT_TRUE(std::holds_alternative<DeepExitModel::CancelStart>(c->model().primary));
    EXPECT_EQ(c->title()->text(), cardWords("deep.activeTitle", {QuobiStrings::Arg::text(V3Clock::hhmm(*session.endsAt, QTimeZone::systemTimeZone()))}));
    // 30 seconds on, then a quarter second after the window closes.
    EXPECT_EQ(c->timer()->pending(), r.s.clock.now().addSecs(30));
    // Five seconds before the window closes, the next redraw is due in 5.25 seconds rather than
    // 30, because the schedule takes the nearer moment.
    r.s.clock.set(session.cancelUntil->addSecs(-5));
    c->timer()->start(V3MomentsSchedule::deep(session.cancelUntil));
    const QDateTime closes = session.cancelUntil->addMSecs(250);
    EXPECT_EQ(c->timer()->pending(), closes);
    // The two draws stand on either side of the deadline: one second before it the main button
    // still cancels, and a quarter second after it the same button ends the session.
    c->draw(session.cancelUntil->addSecs(-1));
    EXPECT_EQ(c->panel()->primaryButton()->objectName(), "cancel");
    r.s.clock.set(closes);
    c->draw(closes);
    EXPECT_TRUE(std::holds_alternative<DeepExitModel::EndNow>(c->model().primary));
    EXPECT_EQ(c->panel()->primaryButton()->objectName(), "endNow");
    // Without a cancel deadline ahead only the half-minute redraws are left.
    c->timer()->start(V3MomentsSchedule::deep(session.cancelUntil));
    EXPECT_EQ(c->timer()->pending(), closes.addSecs(30));

    // A fixed moment is drawn once and keeps no clock of its own.
    auto in = c->inputs();
    in.now = r.s.clock.now();
    c->setInputs(in);
    EXPECT_FALSE(c->timer()->isActive());
    EXPECT_FALSE(c->openFocusButton()->isVisible()); // no open-focus action, no button
}

TEST(DeepActiveCardTest, CancelInTheWindowAndAfterIt)
{
    {
        // Each half has a session of its own, so the count of sent commands starts from nothing.
        Running r;
        DeepActiveCard* c = r.activeCard();
        QTest::mouseClick(c->panel()->primaryButton(), Qt::LeftButton);
        // The command waits on the engine: the card says so until the answer.
        EXPECT_TRUE(r.toastIs(cardWords("toast.deepCancelled"), NVStateGlyphKind::check));
        EXPECT_EQ(r.s.sent("deep", "cancel"), 1);
    }
    {
        Running r;
        DeepActiveCard* c = r.activeCard();
        // Drawn still inside the window, answered after it: the engine's words come back.
        r.s.clock.advance(600);
        // Called directly and without a redraw, as the card still shows the state from inside the
        // window while the clock is already ten minutes past the start.
        c->cancel();
        EXPECT_TRUE(r.toastIs("This session can no longer be cancelled.", NVStateGlyphKind::warning));
    }
}

TEST(DeepActiveCardTest, EndNowOpensTheBreakSheetForThisSession)
{
    Running r;
    DeepActiveCard* c = r.activeCard();
    // Ten minutes is past the cancel window, and the redraw is what turns the main button into
    // endNow.
    r.s.clock.advance(600);
    c->draw(r.s.clock.now());
    ASSERT_EQ(c->panel()->primaryButton()->objectName(), "endNow");
    QTest::mouseClick(c->panel()->primaryButton(), Qt::LeftButton);
    ASSERT_TRUE(r.router.sheet());
    EXPECT_EQ(r.router.sheet()->kind, FocusSheet::Kind::deepBreak);
    ASSERT_TRUE(r.router.sheet()->flow);
    // The flow is tied to this session's id and starts at the asking step, before anything is
    // spent.
    EXPECT_EQ(r.router.sheet()->flow->kind().deepID, r.s.desk->deep().session->id);
    EXPECT_EQ(r.router.sheet()->flow->phase().step, V3SpendFlow::Phase::Step::asking);
}

TEST(DeepActiveCardTest, AHeldSlowExitReachesTheEngineAndARefusedOneToastsWhy)
{
    Running r(true, true);
    DeepActiveCard* c = r.activeCard();
    r.s.clock.advance(600);
    c->draw(r.s.clock.now());
    ASSERT_TRUE(r.holdSlowExit(c));
    // The pending exit shows its time and the keep link.
    c->draw(r.s.clock.now());
    ASSERT_TRUE(c->panel()->slowView());
    ASSERT_TRUE(c->panel()->slowView()->waiting());
    QuobiLink* keep = c->panel()->slowView()->keepLink();
    ASSERT_TRUE(keep->isVisible());
    QTest::mouseClick(keep, Qt::LeftButton);
    ASSERT_TRUE(nv::test::waitUntil([&] { return r.s.sent("deep", "slow-exit-cancel") == 1; }, 10000));
    // The desk has to finish reading the cancelled exit first; the next request is refused from
    // what the desk knows by then.
    ASSERT_TRUE(nv::test::waitUntil([&] { return !r.s.desk->reloading(); }, 10000));

    // Used today: this computer refuses without asking the engine, and says why.
    c->slowExit(QStringLiteral("no_payment_rail_on_device"));
    EXPECT_TRUE(r.toastIs(cardWords("slow.usedToday"), NVStateGlyphKind::warning));
    // Still the one from the hold: the refused request was never sent.
    EXPECT_EQ(r.s.sent("deep", "slow-exit"), 1);
}

TEST(DeepActiveCardTest, ASlowExitHeldNearTheEndLeavesWhenTheSessionEnds)
{
    // Ten minutes before the hour's end, the half-hour wait would run past it.
    Running r(true, true);
    DeepActiveCard* c = r.activeCard();
    ASSERT_TRUE(r.s.desk->deep().session && r.s.desk->deep().session->endsAt);
    const QDateTime ends = *r.s.desk->deep().session->endsAt;
    // 3000 of the 3600 seconds are gone. A half-hour wait would end 20 minutes after the session
    // does, so the line is expected to give the session's end instead.
    r.s.clock.advance(50 * 60);
    c->draw(r.s.clock.now());
    ASSERT_TRUE(r.holdSlowExit(c));
    // The desk reads the pending exit again before the card is drawn from it.
    ASSERT_TRUE(r.s.reload());
    c->draw(r.s.clock.now());
    ASSERT_TRUE(c->panel()->slowView() && c->panel()->slowView()->waiting());
    EXPECT_EQ(c->panel()->slowView()->slow().waitingLine->toStdString(),
              cardWords("deep.slowExitAt", {QuobiStrings::Arg::text(V3Clock::hhmm(ends, QTimeZone::utc()))}).toStdString());
}

TEST(DeepActiveCardTest, TheWaitingLineRetriesTheLastCommand)
{
    Running r;
    // Declared after Running so that it is destroyed first, while the desk it refers to still
    // exists.
    HeldSends held(*r.s.desk);
    DeepActiveCard* c = r.activeCard([] {});
    c->cancel();
    // The command is blocked, so the card goes on showing its waiting line until permits are
    // released.
    ASSERT_TRUE(nv::test::waitUntil([&] { return c->waiting(); }, 2000));
    EXPECT_EQ(c->waiting()->line(), NVWaitSteps::line(NVWaitStep::deepEnd, QString("en")));
    EXPECT_TRUE(c->openFocusButton()->isVisible());
    EXPECT_GT(c->openFocusButton()->y(), c->waiting()->y());
    // Each send takes one permit, so four let the command through with three to spare for retries.
    held.release(4);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !c->waiting(); }, 10000));
}

TEST(TodayFocusCardTest, IdleLockedAndDeepFaces)
{
    Running r(false);
    auto* focus = new TodayFocusCard(*r.guard, *r.s.desk, platform::OSInternet::shared(), &r.window,
                                     [&] { return r.s.clock.now(); });
    focus->setRouter(&r.router);
    r.column->addWidget(focus);
    r.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&r.window));
    EXPECT_EQ(focus->face(), TodayFocusCard::Face::idle);
    EXPECT_FALSE(focus->timer()->isActive()) << "nothing on the idle face moves with the clock";
    auto* one = focus->findChild<QAbstractButton*>("nv.today.focus1h");
    ASSERT_TRUE(one && focus->findChild<QAbstractButton*>("nv.today.focus2h"));
    EXPECT_EQ(one->text(), cardWords("focus.h", {QuobiStrings::Arg::text("1")}));
    auto* title = focus->findChild<QAbstractButton*>("nv.today.focusCard");
    EXPECT_EQ(title->accessibleName(), cardWords("focus.cardTitle") + ". " + cardWords("focus.cardText"));
    QTest::mouseClick(focus->findChild<QAbstractButton*>("nv.today.focusDeep"), Qt::LeftButton);
    EXPECT_EQ(r.router.sheet()->kind, FocusSheet::Kind::focusPageDeep);

    // One press locks for an hour; a second press meanwhile does nothing.
    QTest::mouseClick(one, Qt::LeftButton);
    // The press has been sent but not answered. The lock for two hours on the next line must be
    // dropped, which the single start command and the one-hour end further down confirm.
    EXPECT_TRUE(focus->starting());
    focus->lock(2);
    const QDateTime until = r.s.clock.now().addSecs(3600);
    ASSERT_TRUE(nv::test::waitUntil([&] { return focus->face() == TodayFocusCard::Face::locked; }, 10000));
    EXPECT_EQ(r.s.sent("focus", "start"), 1);
    ASSERT_TRUE(r.guard->focusUntil());
    EXPECT_EQ(focus->timer()->pending(), *r.guard->focusUntil()) << "the locked face waits for the lock's end alone";
    EXPECT_TRUE(r.toastIs(cardWords("toast.locked", {QuobiStrings::Arg::text(V3Clock::hhmm(until, QTimeZone::systemTimeZone()))}),
                          NVStateGlyphKind::check));
    ASSERT_TRUE(focus->findChild<TodayOpenFocusButton*>());
    QTest::mouseClick(focus->findChild<TodayOpenFocusButton*>(), Qt::LeftButton);
    EXPECT_EQ(r.router.sheet()->kind, FocusSheet::Kind::focusPage);

    // Deep Focus wins over the lock, and the lock comes back after it.
    ASSERT_TRUE(FocusEngine::deepStart(25).ok);
    ASSERT_TRUE(r.s.reload());
    EXPECT_EQ(focus->face(), TodayFocusCard::Face::deep);
    ASSERT_TRUE(focus->deepCard());
    EXPECT_TRUE(focus->deepCard()->openFocusButton()->isVisible());
    r.s.world.endDeepSession("done");
    ASSERT_TRUE(r.s.reload(true, true));
    EXPECT_EQ(focus->face(), TodayFocusCard::Face::locked);
    // A lock that ends now counts as over.
    const std::optional<QDateTime> end = r.guard->focusUntil();
    ASSERT_TRUE(end);
    // The end itself is outside the lock: drawn at exactly that moment, the card is idle again.
    focus->draw(*end);
    EXPECT_EQ(focus->face(), TodayFocusCard::Face::idle);
}

TEST(TodayFocusCardTest, ARefusedLockShowsTheEnginesWordsUntilTheNextPress)
{
    Running r(false);
    r.s.world.refuseFocusLock(QStringLiteral("The lock can't start right now."));
    auto* focus = new TodayFocusCard(*r.guard, *r.s.desk, platform::OSInternet::shared(), &r.window,
                                     [&] { return r.s.clock.now(); });
    r.column->addWidget(focus);
    r.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&r.window));
    focus->lock(1);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !focus->starting(); }, 10000));
    EXPECT_EQ(focus->failure(), "The lock can't start right now.");
    auto* line = focus->findChild<FocusText*>("failure");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text(), "The lock can't start right now.");
    r.s.world.refuseFocusLock(std::nullopt);
    focus->lock(1);
    EXPECT_FALSE(focus->failure()); // emptied at the press, before the answer
    ASSERT_TRUE(nv::test::waitUntil([&] { return !focus->starting(); }, 10000));
}

TEST(DeepActiveCardTest, Screens)
{
    QWidget board;
    auto* rows = new QVBoxLayout(&board);
    for (const bool dark : {false, true}) {
        QWidget* canvas = test::galleryCanvas(dark);
        canvas->setParent(&board);
        auto* row = new QHBoxLayout(canvas);
        struct Shot {
            const char* name;
            double after;
            bool slowPending;
            bool waiting;
        };
        for (const Shot& shot : {Shot{"cancel window", 10, false, false}, Shot{"end now, slow exit", 600, false, false},
                                 Shot{"slow exit pending", 600, true, false}, Shot{"waiting", 10, false, true}}) {
            Running r(true, true);
            r.s.clock.advance(shot.after);
            // Goes straight to the desk instead of holding the button, and waits for the answer so
            // that the card is drawn with the exit already pending.
            if (shot.slowPending) {
                test::Answered a;
                r.s.desk->slowExit(QStringLiteral("no_payment_rail_on_device"), a.done());
                ASSERT_TRUE(a.wait());
            }
            std::optional<HeldSends> held;
            if (shot.waiting) {
                // The hold must be in place before the cancel is sent, or the answer could arrive
                // before the picture is taken.
                held.emplace(*r.s.desk);
                r.s.desk->cancelDeep([](const FocusReply&) {});
            }
            v3Theme(&r.window, QuobiWorld::free, dark ? QuobiMode::dark : QuobiMode::light, QString("en"));
            DeepActiveCard* c = r.activeCard([] {});
            c->draw(r.s.clock.now());
            r.window.resize(400, 600);
            QTest::qWait(60);
            auto* column = new QVBoxLayout;
            column->addWidget(test::galleryCaption(shot.name, canvas));
            auto* pic = new QLabel(canvas);
            // The grab is a copy of the pixels, so it outlives the window that goes with this
            // turn's Running.
            pic->setPixmap(c->grab());
            column->addWidget(pic);
            column->addStretch();
            row->addLayout(column);
            // Lets the held cancel go, then waits for the desk to finish before the Running is
            // destroyed. For the other shots there is nothing to release.
            held.reset();
            EXPECT_TRUE(nv::test::waitUntil([&] { return !r.s.desk->deepWait(); }, 5000));
        }
        rows->addWidget(canvas);
    }
    EXPECT_FALSE(test::saveScreen(&board, "deep-active-card").isEmpty());

    QWidget today;
    auto* faces = new QHBoxLayout(&today);
    for (const bool locked : {false, true}) {
        Running r(false);
        if (locked)
            r.s.world.setFocusUntil(double(r.s.clock.now().addSecs(5400).toSecsSinceEpoch()));
        r.guard->refresh();
        // The idle turn passes at once; the locked one waits until the guard has read the
        // 90-minute lock, since the card takes its face from the guard.
        EXPECT_TRUE(nv::test::waitUntil([&] { return !locked || r.guard->focusUntil(); }, 5000));
        v3Theme(&r.window, QuobiWorld::free, QuobiMode::light, QString("en"));
        auto* focus = new TodayFocusCard(*r.guard, *r.s.desk, platform::OSInternet::shared(), &r.window,
                                         [&] { return r.s.clock.now(); });
        r.column->addWidget(focus);
        r.column->addStretch();
        r.window.resize(380, 400);
        r.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&r.window));
        focus->draw(r.s.clock.now());
        QTest::qWait(60);
        EXPECT_EQ(focus->face(), locked ? TodayFocusCard::Face::locked : TodayFocusCard::Face::idle);
        auto* pic = new QLabel(&today);
        pic->setPixmap(focus->grab());
        faces->addWidget(pic, 0, Qt::AlignTop);
    }
    EXPECT_FALSE(test::saveScreen(&today, "today-focus-card").isEmpty());
}
