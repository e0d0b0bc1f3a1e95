// The top-up sheet against the engine stand-in over real sockets, driven by
// the keyboard alone: a tax state is picked, pay opens the checkout page (the
// link opener is the test's), the stand-in marks it paid and the checkout's
// return makes the store follow it, so the sheet tells the purchase's own
// amount and bonus with a clink. Each refusal shows its card with its remedy;
// copying the link reads it back. With screenshots of every state.
#include "core/l10n/NVText.h"
#include "core/onboarding/AboutYouDesk.h"
#include "core/protection/GuardState.h"
#include "core/shell/AppRouter.h"
#include "core/support/LegalUpdateDesk.h"
#include "core/wallet/MoneyStore.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVMenuField.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/QuobiButton.h"
#include "gui/kit/QuobiSelectableText.h"
#include "gui/kit/QuobiText.h"
#include "gui/kit/QuobiWait.h"
#include "gui/money/RechargeSheet.h"
#include "gui/support/LegalUpdateSheet.h"
#include "support/FakeClipboard.h"
#include "support/FakeUrlOpener.h"
#include "support/LiveGuard.h"
#include "support/ScreenSheet.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/DeskEngine.h"
#include "tools/engine-sim/HelpEngine.h"
#include "tools/engine-sim/SimWorld.h"
#include "tools/engine-sim/TopupEngine.h"
#include "support/Patience.h"

#include "gui/design/QuobiScript.h"
#include "gui/design/QuobiTokens.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace nv;

namespace recharge_sheet_test {

// The item's 500 is in rupees; the amount passed beside it is 50000 minor units.
const QString kItem = QStringLiteral("topup.500");

// Stands in for the desk's fetching. Location and table answer at once with nothing, while the
// regions come through a zero timer, so a test has to wait for them as it would for a real reply.
// If the context goes first, the timer never answers.
AboutYouDesk::Fetchers regionFetchers(bool fails)
{
    AboutYouDesk::Fetchers f;
    f.location = [](QObject*, AboutYouDesk::Done<NVSetupLocation> done) { done(std::nullopt); };
    f.table = [](const NVSetupAudience&, QObject*, AboutYouDesk::Done<NVSetupTable> done) { done(std::nullopt); };
    f.regions = [fails](const QString& country, QObject* context, AboutYouDesk::Done<NVSetupRegions> done) {
        QTimer::singleShot(0, context, [fails, country, done] {
            if (fails)
                return done(std::nullopt);
            done(NVSetupRegions{country, {NVSetupRegion{"IN-KA", "Karnataka"}, NVSetupRegion{"IN-MH", "Maharashtra"}}});
        });
    };
    return f;
}

struct Stage {
    test::SimEngine engine;
    sim::SimWorld world;
    sim::TopupEngine topups;
    std::unique_ptr<GuardState> state;
    std::unique_ptr<AboutYouDesk> regions;
    test::FakeUrlOpener opener;
    test::FakeClipboard clipboard;
    QWidget window;
    QList<QuobiSfx> played;
    QStringList said;
    QPointer<RechargeSheetView> view;

    explicit Stage(bool stateQuestion = true, bool regionsFail = false, qint64 version = 55)
        : engine(version), world(engine.folder().path()), topups(engine.sim(), world)
    {
        world.install(engine.sim());
        world.writeStarterDay();
        // Set before the store loads, so the first load already knows whether a state has to be
        // asked for.
        if (stateQuestion)
            topups.setStateQuestion(QStringLiteral("IN"));
        regions = std::make_unique<AboutYouDesk>(regionFetchers(regionsFail));
        state = test::liveGuard();
        bool loaded = false;
        MoneyStore::shared().load(true, [&] { loaded = true; });
        // The sheet is opened on a store that has its data, so tests don't have to pass through
        // the loading view.
        EXPECT_TRUE(nv::test::waitUntil([&] { return loaded; }, 10000));
        window.resize(900, 800);
        window.show();
    }
    ~Stage()
    {
        // The view goes first, while the desk, the guard state and the lists its callbacks write
        // to still exist. If the sheet has closed itself the pointer is null and the delete does
        // nothing. Clearing the store and the router keeps this test's purchase and open-sheet
        // flag out of the next one.
        delete view;
        MoneyStore::shared().clear();
        AppRouter::shared().resetForTests();
    }

    RechargeSheetView* open(const QString& item = kItem, qint64 minor = 50000)
    {
        RechargeSheet::Services s;
        s.regions = regions.get();
        // Sounds and announcements are written to lists instead of being played or spoken, so a
        // test can check their order and number.
        s.play = [this](QuobiSfx sfx) { played << sfx; };
        s.announce = [this](const QString& text) { said << text; };
        view = RechargeSheet::open(*state, RechargeRequest{item, minor}, &window, s);
        // press() finds its control through the application's focus widget, which needs an active
        // window.
        QApplication::setActiveWindow(view);
        return view;
    }
    RechargeSheet* flow() const { return RechargeSheet::of(view); }
    // A reference to the sheet's current inputs. They change while the event loop runs, so read
    // them again after each wait.
    const RechargeSheetInputs& in() const { return flow()->inputs(); }

    int sent(const QString& op)
    {
        int n = 0;
        for (const sim::Request& r : engine.sim().requests())
            n += r.action == u"wallet" && r.op == op;
        return n;
    }
    // Walks all requests and keeps overwriting, so the latest match is left. Returns a copy, or
    // nothing when there was no such request.
    std::optional<sim::Request> last(const QString& op)
    {
        std::optional<sim::Request> found;
        for (const sim::Request& r : engine.sim().requests())
            if (r.action == u"wallet" && r.op == op)
                found = r;
        return found;
    }
    // Tab until the named control has focus, then press Space on it.
    bool press(const QString& name)
    {
        // Looked up on every poll, because a redraw can replace the control, and because a
        // disabled one would not take the Space.
        const auto shown = [&] {
            QWidget* w = view ? view->findChild<QWidget*>(name) : nullptr;
            return w && w->isVisible() && w->isEnabled();
        };
        if (!nv::test::waitUntil(shown, 15000))
            return false;
        // At most 60 Tabs, so a control that the keyboard can't reach makes the press fail instead
        // of looping for ever.
        for (int i = 0; i < 60; ++i) {
            QWidget* f = QApplication::focusWidget();
            if (f && f->objectName() == name) {
                QTest::keyClick(f, Qt::Key_Space);
                QTest::qWait(20);
                return true;
            }
            // With nothing focused yet, the Tab goes to the sheet itself to bring focus in.
            QTest::keyClick(f ? f : view.data(), Qt::Key_Tab);
        }
        return false;
    }
    // The named view shows, once the sheet has drawn itself again (a reload may redraw it).
    bool shows(const QString& name)
    {
        return nv::test::waitUntil([&] {
            QWidget* w = view ? view->findChild<QWidget*>(name) : nullptr;
            return w && w->isVisible();
        }, 5000);
    }
    // The stand-in marks the followed top-up paid and its checkout comes back
    // through norvale://wallet; true once the sheet tells the money.
    bool paidAtTheStandIn()
    {
        // Only a purchase the store is already following can be paid here. Before any checkout
        // exists this returns false, and nothing is marked.
        const std::optional<QString> purchase = MoneyStore::shared().pendingPurchase();
        if (!purchase || !world.payPurchase(*purchase))
            return false;
        // Plays the part of the checkout's return: the store asks about the purchase again and
        // finds it paid, and the sheet fills in what was added.
        MoneyStore::shared().followPurchase(MoneyCurrency{}, {}, {});
        return nv::test::waitUntil([&] { return in().added.has_value(); }, 10000);
    }
    bool pickState(int rowsDown)
    {
        if (!press(QStringLiteral("nv.recharge.state")))
            return false;
        auto* menu = view->stateMenu() ? view->stateMenu()->menu() : nullptr;
        if (!nv::test::waitUntil([&] { return view->stateMenu() && view->stateMenu()->menu(); }, 2000))
            return false;
        menu = view->stateMenu()->menu();
        for (int i = 0; i < rowsDown; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        // The field itself may be gone after the choice, if the sheet was redrawn, so that counts
        // as closed too.
        return nv::test::waitUntil([&] { return !view->stateMenu() || !view->stateMenu()->menu(); }, 2000);
    }
};



TEST(RechargeSheetTest, PickAStatePayAndTheMoneyArrives)
{
    Stage s;
    s.open();
    // The list of states arrives later than the sheet, so pickState() would have no menu to open
    // before this.
    ASSERT_TRUE(nv::test::waitUntil([&] { return s.in().statePick && s.in().statePick->regions; }, 5000));
    EXPECT_EQ(s.view->shown(), RechargeSheetView::Shown::form);
    // The router is told that a spending sheet is open, and at the end of the test that it has
    // closed.
    EXPECT_TRUE(AppRouter::shared().spendSheetOpen());
    EXPECT_FALSE(s.view->payButton()->isEnabled()); // a state first

    ASSERT_TRUE(s.pickState(2)); // Maharashtra
    EXPECT_EQ(s.in().statePick->chosen, u"IN-MH");
    ASSERT_TRUE(s.view->payButton()->isEnabled());
    // Return never pays.
    QTest::keyClick(s.view, Qt::Key_Return);
    EXPECT_EQ(s.sent("topup"), 0);

    ASSERT_TRUE(s.press(QStringLiteral("nv.recharge.pay")));
    ASSERT_TRUE(nv::test::waitUntil([&] { return s.in().opened; }, 10000));
    EXPECT_EQ(s.sent("topup"), 1);
    const auto sent = s.last("topup");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->items.value("item"), kItem);
    EXPECT_EQ(sent->items.value("state"), u"IN-MH");
    EXPECT_EQ(sent->items.value("back"), u"norvale://wallet");
    ASSERT_EQ(s.opener.opened.size(), 1);
    EXPECT_TRUE(s.opener.opened.first().toString().startsWith("https://pay.example.com/c/"));
    EXPECT_EQ(s.in().status, nv::tr(QStringLiteral("wallet.payPageOpened")));
    EXPECT_FALSE(s.view->payButton()->isEnabled());
    // The state went out with the checkout, so it can no longer be changed once the page is open.
    EXPECT_FALSE(s.view->stateMenu()->isEnabled());

    // A second press after the page opened sends nothing.
    s.flow()->pay();
    // Calls the flow directly, past the disabled button, so the guard against paying twice must be
    // in pay() itself.
    EXPECT_EQ(s.sent("topup"), 1);

    ASSERT_TRUE(s.paidAtTheStandIn());
    EXPECT_EQ(s.view->shown(), RechargeSheetView::Shown::added);
    // 50000 minor units are told as ₹500. The starter world gives no bonus on it, so the line for
    // one is absent.
    EXPECT_EQ(s.in().added->title, QStringLiteral("₹500 added"));
    EXPECT_FALSE(s.in().added->bonus);
    // Comparing the whole list proves one clink, not merely that there was one among others.
    EXPECT_EQ(s.played, QList<QuobiSfx>{QuobiSfx::clink});
    EXPECT_EQ(s.said.last(), s.in().added->title);

    // Return presses done.
    QTest::keyClick(s.view, Qt::Key_Return);
    // The view deletes itself on closing, which the tracked pointer shows by turning null.
    ASSERT_TRUE(nv::test::waitUntil([&] { return s.view.isNull(); }, 5000));
    EXPECT_FALSE(AppRouter::shared().spendSheetOpen());
}

TEST(RechargeSheetTest, TheMoneyIsSpendableOnThisComputerAsLinux)
{
    Stage s(false);
    // The server's word for a desktop is "mac". The sheet has to say Linux here, while Android
    // keeps its name.
    s.world.setSpendableOn({QStringLiteral("mac"), QStringLiteral("android")});
    bool loaded = false;
    // The Stage has already loaded the store once, so a second load is needed for it to learn of
    // the changed world.
    MoneyStore::shared().load(true, [&] { loaded = true; });
    ASSERT_TRUE(nv::test::waitUntil([&] { return loaded; }, 10000));
    s.open();
    ASSERT_TRUE(s.in().data);
    EXPECT_EQ(s.in().data->deviceLine, u"Spendable on Linux and Android");
    // Checks the drawn text as well as the data, since the line could be worked out and still not
    // be shown.
    bool shown = false;
    for (QuobiText* t : s.view->findChildren<QuobiText*>())
        shown = shown || (t->isVisible() && t->text() == u"Spendable on Linux and Android");
    EXPECT_TRUE(shown);
}

TEST(RechargeSheetTest, StatesAreAskedOnlyWhereTheyCount)
{
    {
        // Each case has its own block, so that one Stage has cleared the shared store before the
        // next one fills it.
        Stage s(true, false, 54); // an engine before 55 never asks
        s.open();
        // Gives a states answer time to arrive, had it been asked for, before checking that there
        // is none.
        QTest::qWait(50);
        EXPECT_FALSE(s.in().statePick);
        EXPECT_TRUE(s.view->payButton()->isEnabled());
        EXPECT_EQ(s.view->stateMenu(), nullptr);
    }
    {
        Stage s(true, true); // the list failed: pay without a state
        s.open();
        ASSERT_TRUE(nv::test::waitUntil([&] { return s.in().statePick && s.in().statePick->failed; }, 5000));
        EXPECT_EQ(s.view->stateMenu(), nullptr);
        ASSERT_TRUE(s.press(QStringLiteral("nv.recharge.pay")));
        ASSERT_TRUE(nv::test::waitUntil([&] { return s.in().opened; }, 10000));
        // The key is missing altogether, not sent empty.
        EXPECT_FALSE(s.last("topup")->items.contains("state"));
    }
    {
        Stage s;
        s.open();
        ASSERT_TRUE(nv::test::waitUntil([&] { return s.in().statePick && s.in().statePick->regions; }, 5000));
        // A code that isn't in the fetched list is dropped, so nothing made up can reach the
        // server.
        s.flow()->pickState(QStringLiteral("IN-XX")); // not in the list
        EXPECT_FALSE(s.in().statePick->chosen);
        // Two ways to have no state: never chosen, and chosen then cleared. Neither pay() may send
        // a request.
        s.flow()->pay();
        s.flow()->pickState(QStringLiteral("IN-KA"));
        s.flow()->pickState(QString()); // the placeholder clears it
        s.flow()->pay();
        QTest::qWait(50);
        EXPECT_EQ(s.sent("topup"), 0);
    }
}

TEST(RechargeSheetTest, EachRefusalShowsItsRemedy)
{
    Stage s(false);
    s.open();
    NVLegalRequired legal;
    // A refusal and what the sheet should make of it. An empty button means that no remedy is
    // offered; retry means that the pay button's words turn to "Try again".
    struct Case {
        const char* name;
        QString code;
        QJsonObject details;
        QString button;
        bool retry;
    };
    // An hour ahead of now, so the cap's end always lies in the future when the test runs.
    const double resets = double(QDateTime::currentSecsSinceEpoch() + 3600);
    // The first two share a code and differ in their details: with legal_required the terms are
    // agreed to here, with only agree_url the remedy is a web page. The price and cap refusals
    // offer no retry, as the same payment would be refused again; a timeout does.
    const QList<Case> cases{
        {"terms", "legal_outdated",
         {{"legal_required", QJsonObject{{"terms", "2026-03"}, {"terms_url", "https://example.com/terms"}}}},
         "nv.recharge.agree", true},
        {"terms-page", "legal_outdated", {{"agree_url", "https://example.com/agree"}}, "nv.recharge.agreePage", true},
        {"price-changed", "price_changed", {{"price_minor", 55000}}, {}, false},
        {"balance-cap", "balance_cap", {{"cap_minor", 100000}}, {}, false},
        {"daily-cap", "daily_cap_reached", {{"resets_at", resets}}, {}, false},
        {"network", "timeout", {}, {}, true},
    };
    for (const Case& c : cases) {
        // One sheet goes through all the cases, so each refusal also has to replace what the one
        // before it left on screen.
        s.topups.refuseTopups(c.code, {}, c.details);
        ASSERT_TRUE(s.press(QStringLiteral("nv.recharge.pay"))) << c.name;
        ASSERT_TRUE(nv::test::waitUntil([&] { return s.in().problem.has_value() && !s.in().busy; }, 10000)) << c.name;
        EXPECT_FALSE(s.in().opened) << c.name;
        ASSERT_TRUE(s.shows(QStringLiteral("nv.recharge.problem"))) << c.name;
        // Title and message are announced as one sentence run, so a screen reader hears the whole
        // refusal.
        EXPECT_EQ(s.said.last(), s.in().problem->title + u' ' + s.in().problem->message) << c.name;
        if (c.button.isEmpty()) {
            EXPECT_EQ(s.view->problemButton(), nullptr) << c.name;
        } else {
            ASSERT_TRUE(s.view->problemButton()) << c.name;
            EXPECT_EQ(s.view->problemButton()->objectName(), c.button) << c.name;
        }
        EXPECT_EQ(s.view->payButton()->text().startsWith(u"Try again"), c.retry) << c.name;
        // The daily cap has a further line, as its details carry the time at which it resets.
        if (QString(c.name) == u"daily-cap") {
            EXPECT_TRUE(s.in().problem->detail) << c.name;
        }
    }

    // The page remedy opens the terms page; one that does not open offers its link instead.
    s.topups.refuseTopups("legal_outdated", {}, {{"agree_url", "https://example.com/agree"}});
    ASSERT_TRUE(s.press(QStringLiteral("nv.recharge.pay")));
    ASSERT_TRUE(nv::test::waitUntil([&] { return s.view->problemButton() != nullptr; }, 10000));
    // From here on the opener still notes the address but reports failure, which turns the remedy
    // from opening the page into copying its link.
    s.opener.succeeds = false;
    ASSERT_TRUE(s.press(QStringLiteral("nv.recharge.agreePage")));
    EXPECT_EQ(s.opener.opened.last(), QUrl("https://example.com/agree"));
    ASSERT_TRUE(std::holds_alternative<TopupProblem::Action::CopyLink>(s.in().problem->action.value));
    ASSERT_TRUE(s.press(QStringLiteral("nv.recharge.copy")));
    EXPECT_EQ(s.clipboard.texts.last(), u"https://example.com/agree");
    EXPECT_TRUE(s.in().copied);
    EXPECT_EQ(s.view->problemButton()->text(), nv::tr(QStringLiteral("pay.err.copied")));
}

// The checkout whose page did not open is still the one to pay: its link is
// offered to copy, no second payment is offered, and the sheet follows it
// to the money however the page was opened.
TEST(RechargeSheetTest, AnUnopenedCheckoutOffersItsLinkAndIsFollowedToItsMoney)
{
    Stage s(false);
    // Fails from the start, so the checkout is created at the server but its page never appears.
    s.opener.succeeds = false;
    s.open();
    ASSERT_TRUE(s.press(QStringLiteral("nv.recharge.pay")));
    ASSERT_TRUE(nv::test::waitUntil([&] { return s.in().problem.has_value() && !s.in().busy; }, 10000));
    const auto* copy = std::get_if<TopupProblem::Action::CopyLink>(&s.in().problem->action.value);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->url.toString().startsWith("https://pay.example.com/c/"));
    ASSERT_TRUE(s.shows(QStringLiteral("nv.recharge.link")));
    EXPECT_EQ(s.said.last(), s.in().problem->title + u' ' + s.in().problem->message);
    // Waiting for that checkout, as after a page that opened: no second payment.
    EXPECT_TRUE(s.in().opened);
    EXPECT_FALSE(s.view->payButton()->isEnabled());
    ASSERT_TRUE(s.view->wait());
    // The waiting line and the refusal's card show together: the payment is still expected
    // although the page did not open.
    EXPECT_EQ(s.view->wait()->line(), NVWaitSteps::line(NVWaitStep::payConfirm));
    // The button no longer says cancel, because closing the sheet does not undo a checkout that
    // already exists.
    EXPECT_EQ(s.view->cancelButton()->text(), s.in().data->done);
    s.flow()->pay();
    // Still the one request from the first press; the second pay() sent nothing.
    EXPECT_EQ(s.sent("topup"), 1);

    // A clipboard that takes nothing is not told as copied.
    s.clipboard.refuses = true;
    // The press goes through, but the copied mark depends on what the clipboard reports, not on
    // the press.
    ASSERT_TRUE(s.press(QStringLiteral("nv.recharge.copy")));
    EXPECT_FALSE(s.in().copied);
    s.clipboard.refuses = false;
    ASSERT_TRUE(s.press(QStringLiteral("nv.recharge.copy")));
    EXPECT_TRUE(s.in().copied);
    EXPECT_EQ(s.clipboard.texts.last(), copy->url.toString());

    // The person opens the link by hand and pays.
    ASSERT_TRUE(s.paidAtTheStandIn());
    EXPECT_EQ(s.view->shown(), RechargeSheetView::Shown::added);
    EXPECT_EQ(s.in().added->title, QStringLiteral("₹500 added"));
    EXPECT_EQ(s.played, QList<QuobiSfx>{QuobiSfx::clink});
    // Once the money is told there is no pay button at all, so the same sheet can't start another
    // top-up.
    EXPECT_FALSE(s.view->payButton());
}

TEST(RechargeSheetTest, AgreeingToTheTermsOverTheSheet)
{
    Stage s(false);
    sim::DeskEngine desks(s.engine.sim());
    sim::HelpEngine help(s.engine.sim(), desks);
    s.open();
    s.topups.refuseTopups("legal_outdated", {},
                          {{"legal_required", QJsonObject{{"terms", "2026-03"}, {"terms_url", "https://example.com/terms"}}}});
    ASSERT_TRUE(s.press(QStringLiteral("nv.recharge.pay")));
    ASSERT_TRUE(nv::test::waitUntil([&] { return s.view->problemButton() != nullptr; }, 10000));
    ASSERT_TRUE(s.press(QStringLiteral("nv.recharge.agree")));
    ASSERT_TRUE(nv::test::waitUntil([&] { return s.view->findChild<LegalUpdateSheet*>() != nullptr; }, 5000));
    LegalUpdateSheet* terms = s.view->findChild<LegalUpdateSheet*>();
    // Not now: the problem stays.
    terms->notNowButton()->click();
    // Waits for the desk and not for the widget: it is the desk that decides whether the terms
    // count as being shown.
    ASSERT_TRUE(nv::test::waitUntil([&] { return !s.flow()->agreeDesk().presented(); }, 5000));
    EXPECT_TRUE(s.in().problem);

    // Asked again, the terms show again, however often "not now" was said.
    QApplication::setActiveWindow(s.view);
    ASSERT_TRUE(s.press(QStringLiteral("nv.recharge.agree")));
    // The old sheet can linger for a moment after it was dismissed, so the test waits for a
    // different one that is visible.
    ASSERT_TRUE(nv::test::waitUntil([&] {
        auto* again = s.view->findChild<LegalUpdateSheet*>();
        return again && again->isVisible() && again != terms;
    }, 5000));
    terms = s.view->findChild<LegalUpdateSheet*>();
    terms->agreeButton()->click();
    ASSERT_TRUE(nv::test::waitUntil([&] { return !s.flow()->agreeDesk().presented(); }, 10000));
    // Agreeing clears the refusal and leaves a status line in its place, so the pay button is what
    // the person turns to next.
    EXPECT_FALSE(s.in().problem);
    EXPECT_EQ(s.in().status, nv::tr(QStringLiteral("pay.err.agreed")));
}

TEST(RechargeSheetTest, TheColoursFollowTheWorldWhileOpen)
{
    Stage s(false);
    s.open();
    EXPECT_EQ(NVViewEnv::of(s.view).quobiColors, QuobiColors::free);
    // A focus running for another hour is what turns the colours; clearing it below must turn them
    // back on the same open sheet.
    s.world.setFocusUntil(double(QDateTime::currentSecsSinceEpoch() + 3600));
    // Each poll refreshes the guard state itself, so the test doesn't depend on when the next
    // regular refresh would come.
    EXPECT_TRUE(nv::test::waitUntil([&] {
        test::refreshOnce(*s.state);
        return NVViewEnv::of(s.view).quobiColors == QuobiColors::trapped;
    }, 10000));
    s.world.setFocusUntil(std::nullopt);
    EXPECT_TRUE(nv::test::waitUntil([&] {
        test::refreshOnce(*s.state);
        return NVViewEnv::of(s.view).quobiColors == QuobiColors::free;
    }, 10000));
}

// The engine publishes every few seconds while the person pays in the
// browser: the wait keeps its clock through them, so after its delay it says
// it is still working and offers to look again. A refusal's sentence can be
// selected and copied.
TEST(RechargeSheetTest, ThePaymentWaitTurnsSlowWhileTheEnginePublishes)
{
    Stage s(false);
    s.open();
    ASSERT_TRUE(s.press(QStringLiteral("nv.recharge.pay")));
    ASSERT_TRUE(nv::test::waitUntil([&] { return s.in().opened && s.view->wait(); }, 10000));
    QElapsedTimer clock;
    clock.start();
    // Runs in real time until one and a half seconds past the slow mark. The used seconds grow by
    // 30 each turn, so every refresh brings something new; a wait rebuilt on each of them would
    // never get slow.
    for (int i = 1; clock.elapsed() < QuobiWait::kSlowMs + 1500; ++i) {
        s.world.setWindow(QStringLiteral("youtube"), double(QDateTime::currentSecsSinceEpoch() - 600), 30.0 * i);
        test::refreshOnce(*s.state);
        if (i == 3) {
            // A redraw with other words keeps the same wait's clock too.
            RechargeSheetInputs changed = s.view->inputs();
            // One added space makes the inputs differ from the last ones without changing what
            // they mean, so the view can't skip the redraw.
            changed.status += u' ';
            s.view->setInputs(changed);
        }
        QTest::qWait(1500);
    }
    ASSERT_TRUE(s.view->wait());
    EXPECT_TRUE(s.view->wait()->slowShown());
    EXPECT_TRUE(s.view->wait()->retryButton());
}

TEST(RechargeSheetTest, TheRefusalCanBeSelected)
{
    Stage s(false);
    s.open();
    // A timeout is enough here: any refusal with a message would do.
    s.topups.refuseTopups("timeout", {}, {});
    ASSERT_TRUE(s.press(QStringLiteral("nv.recharge.pay")));
    ASSERT_TRUE(s.shows(QStringLiteral("nv.recharge.problem")));
    auto* message = s.view->findChild<QuobiSelectableText*>(QStringLiteral("nv.recharge.message"));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text(), s.in().problem->message);
    EXPECT_TRUE(message->textInteractionFlags().testFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard));
    // Selects from Home to Shift+End by keyboard alone, so the text must take focus and not just
    // answer to the mouse.
    message->setFocus(Qt::TabFocusReason);
    QTest::keyClick(message, Qt::Key_Home);
    QTest::keyClick(message, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(message->selectedText(), s.in().problem->message);
}

TEST(RechargeSheetViewTest, ALongAddressTakesTwoLinesCutInItsMiddle)
{
    const QFont font = QuobiTokens::Typography::small.font(QuobiScript::latn);
    const QString address = QStringLiteral("https://pay.example.com/c/") + QString(300, u'x') + QStringLiteral("/end");
    // Some 330 characters can't fit in two lines of 200 pixels, so the middle has to go. The host
    // at the start and the end of the path stay readable, with one ellipsis between.
    const QStringList lines = QuobiSelectableText::middleElidedLines(address, font, 200, 2);
    ASSERT_EQ(lines.size(), 2);
    const QString shown = lines.join(QString());
    EXPECT_TRUE(shown.startsWith(u"https://pay"));
    EXPECT_TRUE(shown.endsWith(u"/end"));
    EXPECT_TRUE(shown.contains(QChar(0x2026)));
    // A short address is returned whole and on one line; the second line is not padded.
    EXPECT_EQ(QuobiSelectableText::middleElidedLines(QStringLiteral("https://a.b/c"), font, 200, 2),
              QStringList{QStringLiteral("https://a.b/c")});
}

TEST(RechargeSheetTest, Pictures)
{
    // Everything here is built by hand, with no engine or store, so each state can be drawn
    // without first driving the sheet into it.
    WalletInfo wallet;
    wallet.balanceMinor = 12000;
    wallet.balanceCapMinor = 1000000;
    wallet.spendableOn = {"mac", "android"};
    PricingInfo pricing;
    pricing.firstBonusOffered = true;
    pricing.firstBonusMinor = 5000;
    pricing.taxWords = QStringLiteral("gst_included");
    PricedItem ten;
    ten.item = "minutes.10";
    ten.kind = "minutes";
    ten.minutes = 10;
    ten.amountMinor = 1000;
    PricedItem pass = ten;
    pass.item = "pass.15";
    pass.kind = "pass";
    pass.minutes = 15;
    pass.amountMinor = 2000;
    pricing.items = {ten, pass};
    const RechargeData data = RechargeData::make(kItem, 50000, wallet, pricing, QStringLiteral("en"));
    RechargeStatePick pick = RechargeStatePick::make(QList<NVSetupRegion>{{"IN-KA", "Karnataka"}, {"IN-MH", "Maharashtra"}},
                                                     QStringLiteral("IN-KA"), false, QStringLiteral("en"));
    // Wraps the code and its details in a reply and lets the usual parsing turn it into a problem,
    // so the pictures show the words a real refusal would get.
    const auto problem = [](const char* code, QJsonObject details = {}) {
        QJsonObject error = details;
        error.insert("code", QString::fromLatin1(code));
        MoneyError e(ControlReply{200, QJsonObject{{"ok", false}, {"error", error}}});
        return TopupProblem::make(e, MoneyCurrency{}, QStringLiteral("en"), QDateTime::currentDateTimeUtc());
    };
    struct State {
        const char* caption;
        RechargeSheetInputs in;
    };
    // The base state. The others are copies with one or two fields changed, so what differs
    // between two pictures is what those fields do.
    RechargeSheetInputs form{data, false, false, {}, std::nullopt, pick, std::nullopt, false};
    RechargeSheetInputs opening = form;
    opening.busy = true;
    RechargeSheetInputs waiting = form;
    waiting.opened = true;
    waiting.status = nv::tr(QStringLiteral("wallet.payPageOpened"));
    const auto withProblem = [&](const TopupProblem& p, bool copied = false) {
        RechargeSheetInputs in = form;
        in.problem = p;
        in.copied = copied;
        return in;
    };
    RechargeSheetInputs waitingForTheLink = form;
    waitingForTheLink.opened = true;
    waitingForTheLink.problem = TopupProblem::browserFailed(QUrl("https://pay.example.com/c/pur_1234567890abcdef"), "en");
    RechargeSheetInputs added = waiting;
    // The balance goes from 12000 to 67000, which is 55000 for a top-up of 50000. The 5000 on top
    // equals the first bonus set in the pricing above.
    added.added = RechargeAdded::make(std::nullopt, false, 50000, 12000, 67000, MoneyCurrency{}, QStringLiteral("en"));
    const QList<State> states{
        {"form with the state menu", form},
        {"opening the page", opening},
        {"waiting for the payment", waiting},
        {"agree to new terms",
         withProblem(problem("legal_outdated", {{"legal_required", QJsonObject{{"terms", "2026-03"}}}}))},
        {"agree on the terms page", withProblem(problem("legal_outdated", {{"agree_url", "https://example.com/agree"}}))},
        {"copy the checkout link",
         withProblem(TopupProblem::browserFailed(QUrl("https://pay.example.com/c/pur_1234567890abcdef"), "en"), true)},
        {"waiting for the payment through the copied link", waitingForTheLink},
        {"daily cap, no remedy", withProblem(problem("daily_cap_reached", {{"resets_at", 1767312000}}))},
        {"money added", added},
        {"loading", RechargeSheetInputs{}},
    };
    test::ScreenSheet sheet;
    for (const State& state : states) {
        for (const bool dark : {false, true}) {
            // A new view for each picture, with callbacks that do nothing, so no state carries
            // over from the one before.
            RechargeSheetView view({[](const QString&) {}, [] {}, [] {}, [] {}, [](const TopupProblem::Action&) {}});
            nvScope(&view, {.dark = dark});
            view.setInputs(state.in);
            view.show();
            QTest::qWait(20);
            sheet.add(&view, QStringLiteral("%1 (%2)").arg(state.caption, dark ? "dark" : "light"));
        }
    }
    EXPECT_FALSE(sheet.save(QStringLiteral("topup-sheet")).isEmpty());
}

// Sets one view's inputs step by step to show which of them wins when several are set: missing
// data gives loading, then added beats everything else, then busy beats opened.
TEST(RechargeSheetViewTest, WhatEachInputShows)
{
    int closes = 0, pays = 0;
    std::optional<TopupProblem::Action> acted;
    RechargeSheetView view({[](const QString&) {}, [&] { ++pays; }, [&] { ++closes; }, {},
                            [&](const TopupProblem::Action& a) { acted = a; }});
    WalletInfo wallet;
    PricingInfo pricing;
    RechargeData data = RechargeData::make(kItem, 50000, wallet, pricing, QStringLiteral("en"));
    RechargeSheetInputs in;
    in.added = RechargeAdded{};
    view.setInputs(in); // added without data: still loading
    EXPECT_EQ(view.shown(), RechargeSheetView::Shown::loading);
    in.data = data;
    // Busy, opened and a problem are all set on purpose; the added money must still be what shows.
    in.busy = in.opened = true;
    in.problem = TopupProblem::browserFailed(QUrl("https://x.example/p"), "en");
    view.setInputs(in);
    EXPECT_EQ(view.shown(), RechargeSheetView::Shown::added);
    in.added.reset();
    view.setInputs(in);
    ASSERT_TRUE(view.wait());
    EXPECT_EQ(view.wait()->line(), NVWaitSteps::line(NVWaitStep::payOpening)); // busy wins over opened
    // Opened is set too, so the button already reads "done" although the opening line shows.
    EXPECT_EQ(view.cancelButton()->text(), data.done);
    in.busy = in.opened = false;
    // A problem without an action gets no button, while the pay label depends on retry alone. The
    // two are set apart to show that neither implies the other.
    in.problem->action = {};
    view.setInputs(in);
    EXPECT_EQ(view.problemButton(), nullptr);
    EXPECT_EQ(view.payButton()->text(), data.payLabel); // no retry offered
    in.problem->retry = true;
    view.setInputs(in);
    EXPECT_EQ(view.payButton()->text(), nv::tr(QStringLiteral("pay.err.retryPay"), data.payLabel));
    data.over = true;
    // The inputs hold their own copy of the data, so the change has to be put back into them to
    // reach the view.
    in.data = data;
    view.setInputs(in);
    EXPECT_FALSE(view.payButton()->isEnabled());
    // Escape closes; Return does not pay.
    view.show();
    QTest::keyClick(&view, Qt::Key_Return);
    QTest::keyClick(&view, Qt::Key_Escape);
    // Pay is disabled by now, so this covers Return on a sheet that can't be paid; the Stage test
    // covers it with pay enabled.
    EXPECT_EQ(pays, 0);
    EXPECT_EQ(closes, 1);
}

} // namespace recharge_sheet_test
