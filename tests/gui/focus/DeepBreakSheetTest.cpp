// The paid break of a running Deep Focus session: the spend notice card on a
// driven uptime clock (lock, countdown, a press while locked, keyboard), the
// picture band's entrance, and the break sheet against the engine stand-in:
// a wallet break, and a checkout paid after the sheet was closed while
// another focus sheet is up.
#include "gui/focus/DeepBreakSheet.h"
#include "gui/focus/V3NoticeView.h"
#include "support/Patience.h"

#include "core/focus/DeepStakeModel.h"
#include "core/focus/FocusEngine.h"
#include "core/focus/FocusRouter.h"
#include "core/focus/FocusSim.h"
#include "core/kit/NVToastCenter.h"
#include "core/kit/V3Money.h"
#include "core/l10n/NVText.h"
#include "gui/focus/FocusSheetsHost.h"
#include "gui/focus/FocusText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSpinner.h"
#include "gui/kit/V3Button.h"
#include "gui/kit/V3NoticeArt.h"
#include "gui/kit/V3Ring.h"
#include "gui/kit/V3Theme.h"
#include "gui/kit/NVRunsText.h"
#include "support/Accessible.h"
#include "support/FakeAnnouncer.h"
#include "support/FakeUrlOpener.h"
#include "support/Screens.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;
using Step = V3SpendFlow::Phase::Step;

namespace {

// Fixed to English, so the expected strings built from it later match the cards, which are handed
// the same words.
const V3Words kBreakW{QStringLiteral("en")};

// Builds the card's content through the same parsing steps as a reply from the engine: pricing,
// then intent, then the notice model. With `exact` set the intent carries "pay": "exact", and the
// content then has a via line, which the layout test below relies on. Both parse results are
// dereferenced unchecked, so the JSON must stay valid.
V3NoticeContent breakContent(bool exact = false)
{
    const V3Pricing p = *V3Pricing::from(QJsonObject{
        {"rate_version", "t"},
        {"group", QJsonObject{{"currency", "INR"}, {"symbol", "₹"}, {"decimals", 2}}},
        {"checkout", "razorpay"},
        {"items", QJsonArray{QJsonObject{{"item", "break"}, {"breakable", true}, {"amount_minor", 9900}}}}});
    // The amounts have to agree with each other and with the price list: 50000 before, less 9900,
    // leaves 40100. With two decimals, 9900 reads as 99.00.
    QJsonObject intent{{"intent_id", "in_1"}, {"item", "break"}, {"price", QJsonObject{{"minor", 9900}}},
                       {"balance", QJsonObject{{"before_minor", 50000}, {"after_minor", 40100}}}};
    if (exact)
        intent.insert("pay", "exact");
    // The end time is built in the system zone and the model gets that same zone, so the card
    // reads 11:00 on any machine.
    const QDateTime ends(QDate(2026, 3, 5), QTime(11, 0), QTimeZone::systemTimeZone());
    return V3NoticeContent(DeepBreakNoticeModel(*V3Intent::from(intent), p, ends, false, QTimeZone::systemTimeZone(), kBreakW));
}

// A shown notice card whose clock and callbacks belong to the test. The lambdas capture `this`, so
// a Card has to stay where it was built. The view is a child of `window` and goes with it.
struct Card {
    QWidget window;
    // Starts at the moment the default lock {130, 100, 5} begins: it runs from 100 to 130 and
    // counts down from 5.
    double up = 100;
    int keeps = 0, yeses = 0, asks = 0, ticks = 0;
    V3NoticeView* view;

    explicit Card(V3SpendFlow::Phase phase = {Step::notice, {}, false}, V3NoticeLock lock = {130, 100, 5},
                  bool reduceMotion = false)
    {
        auto* column = new QVBoxLayout(&window);
        V3NoticeView::Options o;
        o.uptime = [this] { return up; };
        o.tickSound = [this] { ++ticks; };
        nvScope(&window, {.forceReduceMotion = reduceMotion});
        view = new V3NoticeView({breakContent(), phase, lock}, {[this] { ++keeps; }, [this] { ++yeses; }, [this] { ++asks; }},
                                kBreakW, o, &window);
        column->addWidget(view);
        window.resize(520, 700);
        window.show();
        // EXPECT, because the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Moves the clock first and redraws after, so the view works out its state from the new time
    // at once instead of waiting for its own countdown.
    void at(double uptime)
    {
        up = uptime;
        view->redraw();
    }
};

} // namespace

TEST(V3NoticeViewTest, TheLockCountsDownWithRingTickAndPoliteWords)
{
    // Must exist before the card, since the first announcement is already made while the card
    // comes up.
    test::FakeAnnouncer said;
    Card c;
    EXPECT_TRUE(c.view->ring()->isVisible());
    // The digit is the time left, rounded up and capped at 5. At 100 there are 30 left, which
    // shows as 5.
    EXPECT_EQ(c.view->ring()->digit(), 5);
    EXPECT_EQ(c.view->yesButton()->text(), breakContent().yesLocked(5));
    ASSERT_FALSE(said.said.isEmpty());
    EXPECT_EQ(said.said.first().text, nv::tr(QStringLiteral("spend.lockedAnnounce"), qint64(5)));
    EXPECT_EQ(c.ticks, 1);
    c.at(115);
    // The ring fills with the elapsed share of the lock: (115 - 100) / (130 - 100) = 0.5.
    EXPECT_DOUBLE_EQ(c.view->ring()->fraction(), 0.5);
    EXPECT_EQ(c.ticks, 1); // still 5
    // The last five units count one by one: 126 leaves 4, 127 leaves 3, 128 leaves 2 and 129
    // leaves 1. Each new digit ticks once, on top of the tick for the first 5.
    for (double t : {126.0, 127.0, 128.0, 129.0})
        c.at(t);
    EXPECT_EQ(c.ticks, 5); // 4, 3, 2, 1
    // The end is inclusive: at exactly 130 the button is unlocked, with no further tick needed.
    c.at(130);
    EXPECT_EQ(said.said.last().text, nv::tr(QStringLiteral("spend.readyAnnounce")));
    EXPECT_EQ(c.view->ring()->digit(), 0);
    EXPECT_EQ(c.view->ring()->fraction(), 1);
    EXPECT_EQ(c.view->yesButton()->text(), breakContent().yesUnlocked);
    EXPECT_FALSE(c.view->countdownRunning());
    QTest::mouseClick(c.view->yesButton(), Qt::LeftButton);
    EXPECT_EQ(c.yeses, 1);
}

TEST(V3NoticeViewTest, APressWhileLockedSaysHowLongIsLeftAndShakesTheRow)
{
    for (const bool reduced : {false, true}) {
        test::FakeAnnouncer said;
        Card c({Step::notice, {}, false}, {130, 100, 5}, reduced);
        // 130 - 127.5 leaves 2.5, which is rounded up, so the line and the announcement both say
        // 3.
        c.at(127.5);
        QTest::mouseClick(c.view->yesButton(), Qt::LeftButton);
        const QString notYet = nv::tr(QStringLiteral("spend.notYet"), qint64(3));
        EXPECT_EQ(c.yeses, 0);
        EXPECT_EQ(c.view->notYet(), notYet);
        EXPECT_TRUE(c.view->notYetLine()->isVisible());
        EXPECT_EQ(said.said.last().text, notYet);
        EXPECT_EQ(c.view->shakes(), reduced ? 0 : 1) << reduced;
        if (!reduced) {
            // The shake runs in real time, not on the driven clock: -3 right after the press, +3
            // about 75 ms later, back at 0 by about 175 ms. A change to its timing has to move
            // these samples too.
            EXPECT_EQ(c.view->shake(), -3);
            QTest::qWait(75);
            EXPECT_EQ(c.view->shake(), 3);
            QTest::qWait(100);
            EXPECT_EQ(c.view->shake(), 0);
        }
        c.at(130); // the lock ends: the line goes
        EXPECT_FALSE(c.view->notYet());
        EXPECT_FALSE(c.view->notYetLine()->isVisible());
    }
}

TEST(V3NoticeViewTest, KeepHoldsTheFocusAndEscapeKeepsExceptWhileSpending)
{
    // `keeps` is the count expected after Escape alone, before any button is clicked.
    struct Case {
        Step step;
        bool askAgain;
        int keeps;
    };
    for (const Case& k : {Case{Step::notice, false, 1}, Case{Step::spending, false, 0}, Case{Step::payPageOpen, false, 1},
                          Case{Step::failed, true, 1}}) {
        // Only the failed phase carries a message; the status line shows it, together with the
        // ask-again button.
        Card c({k.step, k.step == Step::failed ? "Refused." : "", k.askAgain});
        EXPECT_EQ(c.view->ring()->isVisible(), k.step == Step::notice);
        EXPECT_EQ(c.view->countdownRunning(), k.step == Step::notice);
        // A disabled keep button (while paying) cannot hold it.
        if (k.step != Step::payPageOpen && k.step != Step::spending) {
            EXPECT_TRUE(c.view->keepButton()->hasFocus()) << int(k.step);
        }
        // Escape goes to whatever holds the focus, as a real key would. When the keep button is
        // disabled there may be no focus widget, so the view gets the key directly.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : c.view, Qt::Key_Escape);
        EXPECT_EQ(c.keeps, k.keeps) << int(k.step);
        if (k.step == Step::spending) {
            EXPECT_FALSE(c.view->keepButton()->isEnabled());
            EXPECT_FALSE(c.view->yesButton()->isEnabled());
        }
        if (k.step == Step::failed) {
            EXPECT_TRUE(c.view->statusLine()->isVisible());
            ASSERT_TRUE(c.view->askAgainButton()->isVisible());
            QTest::mouseClick(c.view->askAgainButton(), Qt::LeftButton);
            EXPECT_EQ(c.asks, 1);
        }
        if (k.step == Step::payPageOpen) {
            // The close button runs the same keep callback as Escape, so the count goes from 1 to
            // 2 here.
            EXPECT_EQ(c.view->statusLine()->text(), kBreakW.t("spend.payPageWait"));
            QTest::mouseClick(c.view->closeButton(), Qt::LeftButton);
            EXPECT_EQ(c.keeps, 2);
        }
    }
}

TEST(V3NoticeViewTest, WhilePayingTheSpinnerAndTheLabelStandCentredTogether)
{
    Card c({Step::spending, {}, false});
    V3Button* yes = c.view->yesButton();
    auto* spinner = yes->findChild<NVSpinner*>();
    ASSERT_TRUE(spinner);
    ASSERT_TRUE(spinner->isVisible());
    // Where the ink lies on the face: the spinner's arc first, the label's last letter at the end.
    const QImage face = yes->grab().toImage();
    // The scan below compares image pixels with widget geometry, which line up at a device pixel
    // ratio of 1.
    const QRectF faceRect = yes->faceRect();
    // The face's own colour, taken near the left edge at mid height, where neither spinner nor
    // label reaches. Everything else is measured against it.
    const QColor plain = face.pixelColor(4, int(faceRect.center().y()));
    // A column counts as inked when one of its pixels differs from the plain face by more than 90,
    // summed over red, green and blue. A shift of 10 per channel gives 30 and is ignored; white on
    // a mid-tone face is far above. Six pixels are left out at top and bottom to stay clear of the
    // border.
    const auto inked = [&](int x) {
        for (int y = int(faceRect.top()) + 6; y < int(faceRect.bottom()) - 6; ++y) {
            const QColor px = face.pixelColor(x, y);
            if (px.alphaF() < plain.alphaF() / 2)
                continue; // beyond the rounded corner: no face there
            if (std::abs(px.red() - plain.red()) + std::abs(px.green() - plain.green()) + std::abs(px.blue() - plain.blue()) > 90)
                return true;
        }
        return false;
    };
    // -1 means no ink found, which the assertion after the scan catches before the positions are
    // used.
    int first = -1, last = -1;
    // Inside the face's edge, whose border is no ink.
    for (int x = 3; x < face.width() - 3; ++x)
        if (inked(x)) {
            if (first < 0)
                first = x;
            last = x;
        }
    ASSERT_GE(first, 0);
    EXPECT_NEAR(first, spinner->geometry().left(), 1);
    // Compares the left margin with the right one. In a face 200 wide with ink from 60 to 139, the
    // right margin is 200 - 1 - 139 = 60, so the pair is centred.
    EXPECT_NEAR(first, face.width() - 1 - last, 3); // centred as one
    EXPECT_NEAR(spinner->geometry().center().y(), faceRect.center().y(), 1);
    // QRect::right() is the last column inside the spinner, so the search for the label starts one
    // further. The walk ends at the first inked column, or at the face's edge if there is no
    // label.
    int text = spinner->geometry().right() + 1;
    while (text < face.width() && !inked(text))
        ++text;
    // Counts the blank columns between the two: spinner ending at 79 and text starting at 88 gives
    // 88 - 79 - 1 = 8.
    EXPECT_NEAR(text - spinner->geometry().right() - 1, NVLipButton::kLeadGap, 1.5); // within the pixels' rounding
    // Paying done: the label stands alone again, centred.
    c.view->setState({breakContent(), {Step::notice, {}, false}, {130, 100, 5}});
    EXPECT_FALSE(spinner->isVisible());
}

TEST(V3NoticeViewTest, AScreenReaderHearsAModalCardWithAHeading)
{
    Card c;
    QAccessibleInterface* card = test::accessibleOf(c.view);
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->state().modal);
    EXPECT_GT(card->childCount(), 0); // a container that keeps its children
    ASSERT_TRUE(c.view->title());
    EXPECT_EQ(c.view->title()->text(), breakContent().title);
    EXPECT_TRUE(test::readsAsHeading(c.view->title()));
    EXPECT_EQ(test::accessibleOf(c.view->title())->text(QAccessible::Name), breakContent().title);
}

TEST(V3NoticeViewTest, TheViaLineSitsCloserAndTheFailedKeepKeepsItsHeight)
{
    // The height a button would take by itself at its present width, whatever the layout stretched
    // it to. A button that wraps answers by width, others by their size hint.
    const auto natural = [](QWidget* b) { return b->hasHeightForWidth() ? b->heightForWidth(b->width()) : b->sizeHint().height(); };
    V3NoticeContent content = breakContent(true);
    ASSERT_TRUE(content.via);
    // Long enough to wrap at this window's width, so the yes button grows taller than the keep
    // button needs to be.
    content.yesUnlocked = QStringLiteral("Pay now and end the focus session for a while, then come back to it");
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    V3NoticeView::Options o;
    // Past the lock's end at 130, so the card shows the long unlocked label.
    o.frozenUptime = 140;
    auto* view = new V3NoticeView({content, {Step::notice, {}, false}, {130, 100, 5}}, {}, kBreakW, o, &window);
    column->addWidget(view);
    column->addStretch();
    window.resize(520, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(20);
    // The row and the via line have to be siblings for their geometries to be comparable, as each
    // is relative to its parent.
    QWidget* row = view->keepButton()->parentWidget();
    EXPECT_EQ(view->viaLine()->geometry().top() - row->geometry().bottom() - 1,
              int(V3NoticeView::kSpacing - V3NoticeView::kViaPull));
    // The usual row: the keep button as tall as the wrapped yes button.
    EXPECT_GT(view->yesButton()->height(), natural(view->keepButton()));
    EXPECT_EQ(view->keepButton()->height(), view->yesButton()->height());

    view->setState({content, {Step::failed, QStringLiteral("Refused."), true}, {130, 100, 5}});
    QTest::qWait(20);
    ASSERT_TRUE(view->askAgainButton()->isVisible());
    // With the ask-again button up, the keep button no longer stretches to match a neighbour and
    // drops back to its natural height.
    EXPECT_EQ(view->keepButton()->height(), natural(view->keepButton()));
}

TEST(V3NoticeArtTest, TheFiguresSpringInOrFadeUnderReducedMotion)
{
    for (const bool reduced : {false, true}) {
        QWidget window;
        nvScope(&window, {.forceReduceMotion = reduced});
        auto* column = new QVBoxLayout(&window);
        auto* art = new V3NoticeArt("bg_13_home_branch_night", "quobi_24_sleepy", 120, &window);
        column->addWidget(art);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(art->height(), 120);
        EXPECT_EQ(art->entranceReduced(), reduced);
        // Read straight after the window shows, while the entrance is still under way in both
        // modes; the wait below then sees it finish.
        EXPECT_LT(art->shownShare(), 1);
        ASSERT_TRUE(nv::test::waitUntil([&] { return art->shownShare() == 1 && !art->entering(); }, 3000)) << reduced;
        // The picture is decoration, so it has no name for a screen reader to read out.
        EXPECT_TRUE(art->accessibleName().isEmpty());
    }
}

namespace {

// The break sheet over a running hour of Deep Focus, on the stand-in.
struct Break {
    test::FocusSim s;
    std::unique_ptr<GuardState> guard = s.installedGuard();
    double up = 500;
    QWidget window;
    int toasts = 0;
    V3DeepSession session;

    Break()
    {
        window.resize(600, 800);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The order matters: start the session, reload so the desk knows it, copy it, and only
        // then advance the clock, which leaves the session partly used.
        EXPECT_TRUE(FocusEngine::deepStart(60).ok);
        EXPECT_TRUE(s.reload());
        session = s.desk->deep().session.value_or(V3DeepSession());
        s.clock.advance(600);
        // A change that clears the toast is not counted, only one that leaves a toast showing. The
        // window is the connection's context, so the shared centre stops calling in once the
        // window is gone.
        QObject::connect(&NVToastCenter::shared(), &NVToastCenter::currentChanged, &window, [this] {
            if (NVToastCenter::shared().current())
                ++toasts;
        });
    }
    std::shared_ptr<V3SpendFlow> flow()
    {
        V3SpendFlow::Backend b = V3SpendFlow::Backend::live();
        b.uptime = [this] { return up; };
        auto f = std::make_shared<V3SpendFlow>(V3SpendFlow::Kind::deepBreak(session.id, *session.endsAt), b);
        f->setWatchPauses(20, 10);
        return f;
    }
    // Waits for both the card and the notice step, because the price arrives asynchronously and
    // the sheet opens before there is a card.
    bool cardUp(DeepBreakSheet* sheet)
    {
        return nv::test::waitUntil([&] { return sheet->card() && sheet->flow().phase().step == Step::notice; }, 10000);
    }
};

} // namespace

TEST(DeepBreakSheetTest, AWalletBreakToastsOnceAndClearsTheFailedMark)
{
    Break b;
    // Set beforehand so that the successful break has a mark to clear.
    b.s.desk->notePayFailed(QStringLiteral("card_declined"));
    ASSERT_TRUE(b.s.desk->payFailedAt());
    const auto flow = b.flow();
    int closes = 0;
    auto* sheet = new DeepBreakSheet(flow, *b.s.desk, *b.guard, [&] { ++closes; }, &b.window);
    // The sheet must read the same clock as the flow, or the card and the flow would disagree on
    // when the lock ends.
    sheet->setUptime([&] { return b.up; });
    v3Theme(sheet, QuobiWorld::free);
    sheet->open();
    ASSERT_TRUE(b.cardUp(sheet));
    EXPECT_EQ(b.s.sent("wallet", "intent"), 1);
    // Jumps to the flow's own unlock time instead of waiting. The redraw has to come before the
    // click, or the press would land on a button still drawn as locked.
    b.up = flow->unlockUptime();
    sheet->card()->redraw();
    QTest::mouseClick(sheet->card()->yesButton(), Qt::LeftButton);
    ASSERT_TRUE(nv::test::waitUntil([&] { return closes > 0; }, 10000));
    const QString price = V3Money::text(flow->intent()->priceMinor(), b.s.desk->pricing()->group, "en", false);
    EXPECT_EQ(b.s.toast(), kBreakW.t("toast.deepSpent", {QuobiStrings::Arg::text(price)}));
    EXPECT_FALSE(b.s.desk->payFailedAt());
    EXPECT_TRUE(b.s.desk->toasted(b.session.id));
    // The desk's reload sees the session end and says nothing more.
    ASSERT_TRUE(nv::test::waitUntil([&] { return !b.s.desk->reloading(); }, 10000));
    // Leaves time for a late second toast to appear, which would make the count below 2.
    QTest::qWait(200);
    EXPECT_EQ(b.toasts, 1);
    // Deleted by hand while `closes` is still alive, since the sheet's close callback refers to
    // it.
    delete sheet;
}

TEST(DeepBreakSheetTest, ACheckoutPaidAfterTheSheetClosedToastsAndLeavesTheNextSheetUp)
{
    Break b;
    test::FakeUrlOpener opener;
    // With an empty wallet the price has to be paid through a checkout, so the intent comes back
    // exact.
    b.s.world.setBalance(0);
    FocusRouter router;
    FocusSheetsHost host(router, *b.guard, &b.window, b.s.desk.get());
    // Views are registered statically, not per host. A plain dialog is enough here, as the test
    // only asks whether the next sheet stays up.
    FocusSheetsHost::setView(FocusSheet::Kind::passSheet, [](const FocusSheet&, GuardState&, std::function<void()>,
                                                             QWidget* window) { return new QDialog(window); });
    const auto flow = b.flow();
    router.setSheet(FocusSheet::deepBreak(flow));
    auto* sheet = qobject_cast<DeepBreakSheet*>(host.current());
    ASSERT_TRUE(sheet);
    sheet->setUptime([&] { return b.up; });
    ASSERT_TRUE(b.cardUp(sheet));
    ASSERT_TRUE(flow->intent()->isExact());
    b.up = flow->unlockUptime();
    sheet->card()->redraw();
    QTest::mouseClick(sheet->card()->yesButton(), Qt::LeftButton);
    ASSERT_TRUE(nv::test::waitUntil([&] { return flow->phase().step == Step::payPageOpen; }, 10000));
    ASSERT_EQ(opener.opened.size(), 1);
    ASSERT_TRUE(nv::test::waitUntil([&] { return sheet->card() && sheet->card()->closeButton()->isVisible(); }, 2000));
    // Closing clears the router's sheet but does not end the payment: the flow is held by the
    // shared pointer above and keeps watching. `sheet` is not used after this.
    QTest::mouseClick(sheet->card()->closeButton(), Qt::LeftButton);
    EXPECT_FALSE(router.sheet());

    // The person opens the pass picker; then the checkout is paid.
    router.setSheet(FocusSheet::passSheet());
    ASSERT_TRUE(host.current());
    ASSERT_TRUE(b.s.world.payExact(flow->intent()->id()));
    ASSERT_TRUE(nv::test::waitUntil([&] { return flow->phase().step == Step::done; }, 10000));
    const QString price = V3Money::text(flow->intent()->priceMinor(), b.s.desk->pricing()->group, "en", false);
    EXPECT_EQ(b.s.toast(), kBreakW.t("toast.deepPaid", {QuobiStrings::Arg::text(price)}));
    // Finishing the old flow must not close whatever sheet is up now, only its own.
    ASSERT_TRUE(router.sheet());
    EXPECT_EQ(router.sheet()->kind, FocusSheet::Kind::passSheet);
    EXPECT_TRUE(host.current() && host.current()->isVisible());
    FocusSheetsHost::setView(FocusSheet::Kind::passSheet, {});
}

TEST(DeepBreakSheetTest, AFailureBeforeAnyPriceOffersOnlyKeepGoing)
{
    Break b;
    // Ended before the flow asks for its price, so the sheet goes straight to the failure view and
    // never builds a card.
    b.s.world.endDeepSession("cancelled"); // the engine refuses a price for a session that is gone
    const auto flow = b.flow();
    int closes = 0;
    auto* sheet = new DeepBreakSheet(flow, *b.s.desk, *b.guard, [&] { ++closes; }, &b.window);
    sheet->open();
    ASSERT_TRUE(nv::test::waitUntil([&] { return sheet->failureView(); }, 10000));
    EXPECT_FALSE(sheet->card());
    auto* keep = sheet->failureView()->findChild<V3Button*>("keepGoing");
    ASSERT_TRUE(keep);
    QTest::mouseClick(keep, Qt::LeftButton);
    EXPECT_EQ(closes, 1);
    delete sheet;
}

TEST(DeepBreakSheetTest, Screens)
{
    using Phase = V3SpendFlow::Phase;
    struct Shot {
        Phase phase;
        // The frozen uptime: 103 lies inside the lock that runs to 130, 140 after it.
        double at;
        bool exact;
    };
    const Shot shots[] = {
        {{Step::notice, {}, false}, 103, false},
        {{Step::notice, {}, false}, 140, false},
        {{Step::spending, {}, false}, 140, false},
        {{Step::payPageOpen, {}, false}, 140, true},
        {{Step::failed, kBreakW.t("deep.payFailed"), true}, 140, false},
    };
    QWidget board;
    auto* row = new QHBoxLayout(&board);
    QList<QWidget*> columns;
    for (const Shot& shot : shots) {
        auto* column = new QWidget(&board);
        v3Theme(column, QuobiWorld::free, QuobiMode::light, QString("en"));
        auto* l = new QVBoxLayout(column);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        auto* art = new V3NoticeArt("bg_13_home_branch_night", "quobi_24_sleepy", 140, column);
        V3NoticeView::Options o;
        // A frozen clock keeps the countdown still, so the picture does not depend on when it is
        // taken.
        o.frozenUptime = shot.at;
        auto* card = new V3NoticeView({breakContent(shot.exact), shot.phase, {130, 100, 5}}, {}, kBreakW, o, column);
        l->addWidget(art);
        l->addWidget(card);
        l->addStretch();
        column->setFixedWidth(520);
        // Aligned to the top, so columns whose cards differ in height start on one line.
        row->addWidget(column, 0, Qt::AlignTop);
    }
    board.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&board));
    QTest::qWait(1000); // the figures come in
    // Checks that saving gave a result; the picture itself is not compared with anything here.
    EXPECT_FALSE(test::saveScreen(&board, "deep-break-notice").isEmpty());
}
