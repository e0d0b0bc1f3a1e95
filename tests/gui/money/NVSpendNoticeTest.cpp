// The spend notice on the offscreen platform, on clocks the test moves: the
// lock counted on the uptime clock with its warning floor, the early press,
// the lapse, the countdown's tick and announcements, Escape by phase, the
// form that fits the room, and the screenshot sheet.
#include "core/money/NoticeLines.h"
#include "gui/money/NVNoticeButton.h"
#include "gui/money/NVSpendNotice.h"
#include "support/FakeAnnouncer.h"
#include "support/Gallery.h"
#include "support/Screens.h"
#include "support/TabFocus.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using namespace nv;

namespace {

// The wall time that goes with uptime 500. Fifteen minutes later is the 18:15 that the receipts
// name.
const QDateTime kShown = QDateTime(QDate(2026, 12, 17), QTime(18, 0), Qt::UTC);

// One number of seconds since the showing drives both the wall clock and the uptime clock, so they
// can't drift apart. After advance(5) they read 18:00:05 and 505.
struct Clocks {
    std::shared_ptr<double> seconds = std::make_shared<double>(0);
    SpendClock clock() const
    {
        // The lambdas share ownership of the number, so every copy of the clock sees an advance
        // and none depends on the Clocks object itself.
        return {[s = seconds] { return kShown.addMSecs(qint64(*s * 1000)); }, [s = seconds] { return 500.0 + *s; }};
    }
    void advance(double by) { *seconds += by; }
};

// A priced intent as the server sends it, shown at the uptime 500.
NVNoticeModel model(const char* extra = "", bool exact = false)
{
    // The extra text is pasted inside the intent object, after "month", so it has to begin with a
    // comma; an empty one leaves valid JSON. The price of 4500 minor units is the ₹45 on the yes
    // button, and 50000 less 4500 gives the ₹455 on the sheet's receipt.
    const QByteArray json = QByteArray(R"({"intent": {"intent_id": "in_7f3a", "item": "minutes.15", "pay": ")")
                            + (exact ? "exact" : "wallet")
                            + R"(", "price": {"minor": 4500, "currency": "INR"},
        "balance": {"before_minor": 50000}, "month": {"spent_minor": 12000, "minutes": 40})" + extra + "}}";
    const auto intent = MoneyIntent::fromJson(QJsonDocument::fromJson(json).object(), kShown, 500);
    EXPECT_TRUE(intent);
    NoticeLines::Input in;
    in.intent = *intent;
    in.appName = "YouTube";
    in.opensUntil = kShown.addSecs(15 * 60);
    in.razorpay = true;
    in.refundURL = QUrl("https://norvale.example/refunds");
    in.shownAt = kShown;
    // Must match the 500 that Clocks starts from, or the lock and the lapse would be counted from
    // another moment than the card's showing.
    in.shownUptime = 500;
    return NoticeLines::model(in);
}

// A started notice with its own clock and a counter for each thing it can ask for. The callbacks
// hold this object's address, so a Card must not be moved while its notice is in use.
struct Card {
    Clocks clocks;
    int nos = 0, yeses = 0, again = 0, dones = 0, ticks = 0;
    std::unique_ptr<NVSpendNotice> notice;

    explicit Card(const NVNoticeModel& m, NVNoticePhase phase = NVNoticePhase::question(),
                  NVSpendNotice::Options options = {})
    {
        // Clock and tick sound are set here over whatever the caller passed; the other options,
        // such as frozenAfter, are kept.
        options.clock = clocks.clock();
        options.tickSound = [this] { ++ticks; };
        notice = std::make_unique<NVSpendNotice>(
            m, phase,
            NVSpendNotice::Actions{[this] { ++nos; }, [this] { ++yeses; }, [this] { ++again; }, [this] { ++dones; }},
            options);
        // Sized first, then started. Starting already makes the first tick sound when the card is
        // locked, so the counter reads 1 before any time has passed.
        notice->resize(560, notice->heightForWidth(560));
        notice->start();
    }
    // Takes seconds since the showing, not a step: at(5) after at(4.9) advances the clock by 0.1.
    // It then ticks the notice by hand, so no test waits for real seconds to count a lock down.
    void at(double seconds)
    {
        clocks.advance(seconds - *clocks.seconds);
        notice->tick();
    }
    // Joins the button's lines with a slash, so one comparison covers both the words and where
    // they break.
    QString yesWords() const
    {
        QStringList lines;
        for (const auto& l : notice->yesButton()->lines())
            lines << l.text;
        return lines.join(" / ");
    }
};

} // namespace

// The uptime decides, and yes never unlocks sooner than the warning length
// after the card first showed, even when the model's own unlock has passed.
TEST(NVSpendNoticeTest, YesUnlocksAfterTheWarningCountedFromTheShowing)
{
    // A warning of 8 seconds is kept, one of 3 is raised to the floor of 5, and a missing one gets
    // the same 5.
    const struct {
        const char* timing;
        double unlocksAt;
    } cases[] = {{R"(, "warning": {"seconds": 8})", 8}, {R"(, "warning": {"seconds": 3})", 5}, {"", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timing);
        NVNoticeModel m = model(c.timing);
        m.unlockUptime = 400; // already passed when the card shows
        Card card(m);
        // A tenth of a second remains, and the message rounds it up to "1 second" rather than
        // telling the person to wait 0.
        card.at(c.unlocksAt - 0.1);
        card.notice->pressYes();
        EXPECT_EQ(card.yeses, 0);
        EXPECT_EQ(card.notice->message(), "Not yet. You can confirm in 1 second.");
        card.at(c.unlocksAt);
        // The tick that ends the lock also takes the message away; no second press is needed for
        // that.
        EXPECT_EQ(card.notice->message(), "");
        card.notice->pressYes();
        EXPECT_EQ(card.yeses, 1);
    }
}

TEST(NVSpendNoticeTest, TheCountdownTicksOncePerSecondAndSaysWhenItIsReady)
{
    // Made before the card, so that it hears "Wait 8 seconds, then confirm." from the very start.
    test::FakeAnnouncer said;
    Card card(model(R"(, "warning": {"seconds": 8})"));
    EXPECT_EQ(card.ticks, 1);
    EXPECT_EQ(card.yesWords(), "Spend \u20B945 (8)");
    EXPECT_EQ(card.notice->yesButton()->strength(), 0.55);
    // Eighty small steps but only eight tick sounds, so the sound must follow the digit and not
    // the calls. The bound of 8.05 lets the step near 8.0 run despite rounding in the sum and
    // leaves out 8.1.
    for (double t = 0.1; t < 8.05; t += 0.1)
        card.at(t);
    EXPECT_EQ(card.ticks, 8); // 8 at the start, then 7 down to 1
    EXPECT_EQ(card.yesWords(), "Spend \u20B945");
    EXPECT_EQ(card.notice->yesButton()->strength(), 1.0);
    QStringList texts;
    for (const auto& s : said.said)
        texts << s.text;
    // The whole list is compared, which proves that the seconds in between are not announced one
    // by one.
    EXPECT_EQ(texts, (QStringList{"Wait 8 seconds, then confirm.", "You can confirm now."}));

    // An early press of a new lock is said, and the lock's end once more.
    NVNoticeModel later = card.notice->model();
    // Locks a card that was already open: uptime 520 is second 20 on the card's clock, so the
    // press at 15 has 5 seconds left.
    later.unlockUptime = 500 + 20;
    card.notice->setModel(later);
    card.at(15);
    card.notice->pressYes();
    EXPECT_EQ(card.notice->message(), "Not yet. You can confirm in 5 seconds.");
    card.at(20);
    EXPECT_EQ(said.said.last().text, "You can confirm now.");
    // The early press was refused, not stored, so the lock's end doesn't carry it out.
    EXPECT_EQ(card.yeses, 0);
}

TEST(NVSpendNoticeTest, ALapsedOfferCanOnlyBeAskedAgain)
{
    NVNoticeModel m = model();
    Card card(m);
    // Turns the model's expiry from uptime into seconds on the card, which puts the clock exactly
    // on the limit. The offer has lapsed at that instant, not just after it.
    card.at(m.expiresUptime.value() - 500);
    EXPECT_TRUE(card.notice->askAgain());
    EXPECT_EQ(card.yesWords(), "Ask again / That price ran out. Ask again for a fresh one.");
    EXPECT_EQ(card.notice->yesSpokenLabel(), "Ask again. That price ran out. Ask again for a fresh one.");
    // The same button and the same call, but a lapsed offer routes the press to the ask-again
    // callback, so no money can be spent at the old price.
    card.notice->pressYes();
    EXPECT_EQ(card.yeses, 0);
    EXPECT_EQ(card.again, 1);

    // Frozen clocks stand still: nothing unlocks, nothing lapses.
    NVSpendNotice::Options frozen;
    // Without a stated warning the lock lasts 5 seconds. Held at second 2 it shows 3, even though
    // the test's clock goes on to 600.
    frozen.frozenAfter = 2;
    Card still(m, NVNoticePhase::question(), frozen);
    still.at(600);
    EXPECT_EQ(still.notice->digit(), 3);
    still.notice->pressYes();
    EXPECT_EQ(still.yeses + still.again, 0);
}

TEST(NVSpendNoticeTest, EscapeAndTheButtonsFollowThePhase)
{
    const NVReceipt receipt{"15 minutes open", "YouTube is open until 18:15.", "\u20B945 from your wallet.", "rcpt_1"};
    // Escape means no while a question or a failure shows, nothing while the spending is under
    // way, and done on the receipt.
    const struct {
        NVNoticePhase phase;
        int nos, dones;
    } cases[] = {{NVNoticePhase::question(), 1, 0},
                 {NVNoticePhase::failed("No.", false), 1, 0},
                 {NVNoticePhase::spending(), 0, 0},
                 {NVNoticePhase::spent(receipt), 0, 1}};
    for (const auto& c : cases) {
        Card card(model(), c.phase);
        QTest::keyClick(card.notice.get(), Qt::Key_Escape);
        EXPECT_EQ(card.nos, c.nos);
        EXPECT_EQ(card.dones, c.dones);
        // The dones column serves twice: the one phase where Escape means done is also the one
        // that has a done button.
        EXPECT_EQ(card.notice->doneButton() != nullptr, c.dones == 1);
    }

    // A refusal that allows no retry leaves yes inert at full strength.
    Card refused(model(), NVNoticePhase::failed("Nothing was taken.", false));
    // Long past the 5-second lock, so it is the refusal and not the countdown that keeps yes from
    // acting.
    refused.at(30);
    EXPECT_EQ(refused.notice->message(), "Nothing was taken.");
    EXPECT_EQ(refused.notice->yesButton()->strength(), 1.0);
    refused.notice->pressYes();
    EXPECT_EQ(refused.yeses + refused.again, 0);
}

TEST(NVSpendNoticeTest, TheCardFitsItsRoom)
{
    using F = NVSpendNotice::Fit;
    // The arguments are the room, the full height and the compact height. An unknown room or
    // unknown heights give the full form. Half a pixel over still fits: 500.5 goes into 500 and
    // 500.6 does not. Scroll is chosen only when the compact height is known and too large as
    // well, as 501 is.
    EXPECT_EQ(NVSpendNotice::fitFor(std::nullopt, 900, 800), F::full);
    EXPECT_EQ(NVSpendNotice::fitFor(500, std::nullopt, std::nullopt), F::full);
    EXPECT_EQ(NVSpendNotice::fitFor(500, 500.5, 400), F::full);
    EXPECT_EQ(NVSpendNotice::fitFor(500, 500.6, 500.5), F::compact);
    EXPECT_EQ(NVSpendNotice::fitFor(500, 600, std::nullopt), F::compact);
    EXPECT_EQ(NVSpendNotice::fitFor(500, 600, 501), F::scroll);

    Card roomy(model());
    ASSERT_TRUE(roomy.notice->fullHeight() && roomy.notice->compactHeight());
    EXPECT_GT(*roomy.notice->fullHeight(), *roomy.notice->compactHeight());
    EXPECT_EQ(roomy.notice->fit(), F::full);
    roomy.notice->setRoom(*roomy.notice->compactHeight() + 1);
    EXPECT_EQ(roomy.notice->fit(), F::compact);
    roomy.notice->setRoom(320);
    EXPECT_EQ(roomy.notice->fit(), F::scroll);
    // In the scrolling form the height is the room itself, whatever the words would need.
    EXPECT_EQ(roomy.notice->heightForWidth(560), 320);
}

// In the scrolling form the words' scroll area is no Tab stop of its own (it
// would show no ring): Tab goes round the card's controls, each in sight.
TEST(NVSpendNoticeTest, TabInTheScrollingFormReachesOnlyControlsEachInSight)
{
    Card card(model(R"(, "warning": {"seconds": 8})"));
    card.notice->setRoom(320);
    ASSERT_EQ(card.notice->fit(), NVSpendNotice::Fit::scroll);
    card.notice->resize(560, 320);
    card.notice->show();
    // Past the 8-second lock, so the round is taken with yes open.
    card.at(9);
    // Keyboard focus needs an active window, so the Tab round can't start before this.
    QApplication::setActiveWindow(card.notice.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(card.notice.get()));
    const test::TabRound round = test::tabRound(card.notice.get());
    EXPECT_TRUE(round.faults.isEmpty()) << round.said();
    EXPECT_TRUE(round.stops.contains(static_cast<QWidget*>(card.notice->yesButton())));
    EXPECT_TRUE(test::saveLightAndDark(card.notice.get(), QStringLiteral("spend-notice-scrolling")));
}

TEST(NVSpendNoticeTest, Screens)
{
    const NVReceipt receipt{"15 minutes open", "YouTube is open until 18:15.",
                            "\u20B945 from your wallet. Balance now \u20B9455.", "rcpt_91"};
    // Each card has its own clock, so one sheet can show different moments. At 4.2 seconds 3.8 of
    // the 8 remain, which shows as 4; at 9 the lock is over.
    const struct {
        const char* caption;
        NVNoticePhase phase;
        double at;
        bool exact;
    } states[] = {
        {"locked", NVNoticePhase::question(), 0, false},
        {"counting (exact checkout)", NVNoticePhase::question(), 4.2, true},
        {"answered (refused)",
         NVNoticePhase::failed("That didn't go through, and nothing was taken: Buying is off on this device.", false), 9,
         false},
        {"receipt", NVNoticePhase::spent(receipt), 9, false}};

    // Light above, dark below; the card keeps its own light colours in both.
    QWidget sheet;
    auto* rows = new QVBoxLayout(&sheet);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    std::vector<std::unique_ptr<Card>> cards;
    for (const bool dark : {false, true}) {
        QWidget* canvas = test::galleryCanvas(dark);
        canvas->setParent(&sheet);
        rows->addWidget(canvas);
        auto* row = new QHBoxLayout(canvas);
        row->setContentsMargins(24, 24, 24, 24);
        row->setSpacing(24);
        for (const auto& s : states) {
            auto* column = new QVBoxLayout;
            column->addWidget(test::galleryCaption(s.caption, canvas));
            cards.push_back(std::make_unique<Card>(model(R"(, "warning": {"seconds": 8})", s.exact), s.phase));
            Card& card = *cards.back();
            card.notice->setParent(canvas);
            card.notice->setFixedWidth(440);
            card.at(s.at);
            column->addWidget(card.notice.get());
            column->addStretch(1);
            row->addLayout(column);
        }
    }
    sheet.show();
    QTest::qWait(20);
    // Each card at its natural height for the width it was given.
    for (auto& c : cards)
        c->notice->setFixedHeight(c->notice->heightForWidth(440));
    // Comes after the cards have their fixed heights, since the sheet's size hint is built from
    // them.
    sheet.resize(sheet.sizeHint());
    QTest::qWait(50);
    EXPECT_FALSE(test::saveScreen(&sheet, "spend-notice").isEmpty());
    for (auto& c : cards)
        (void)c->notice.release(); // the sheet owns them
}

#include "core/l10n/NVText.h"
#include "gui/design/NVAppearance.h"
#include "gui/design/NVMetrics.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/V3Ring.h"

#include <QAccessible>

namespace {

// The ring the person sees, not a measuring copy's.
V3Ring* shownRing(QWidget* notice)
{
    // Visibility is asked relative to the notice, so a hidden copy is skipped even though
    // findChildren returns it too. Gives null when no ring shows.
    for (V3Ring* ring : notice->findChildren<V3Ring*>())
        if (ring->isVisibleTo(notice))
            return ring;
    return nullptr;
}

} // namespace

// The ring glides to its new share along the standard curve for an eighth
// of a second each time the count moves on; between, and under reduced
// motion, it stands where the share is.
TEST(NVSpendNoticeTest, TheRingGlidesAnEighthOfASecondEachTimeTheCountMovesOn)
{
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced);
        Card card(model(R"(, "warning": {"seconds": 8})"));
        // Set before the card is shown, so the motion setting already holds for the first count.
        nvScope(card.notice.get(), {.forceReduceMotion = reduced});
        card.notice->show();
        QApplication::processEvents();
        V3Ring* ring = shownRing(card.notice.get());
        ASSERT_NE(ring, nullptr);
        // 7.5 seconds remain, which still rounds up to 8, so the ring has no reason to move.
        card.at(0.5);
        ASSERT_EQ(ring->digit(), 8);
        EXPECT_NE(ring->glide().state(), QAbstractAnimation::Running) << "the count stands";
        EXPECT_DOUBLE_EQ(ring->drawnFraction(), ring->fraction());
        const double before = ring->drawnFraction();

        // 6.95 seconds remain, so the digit becomes 7 and the glide may begin.
        card.at(1.05);
        ASSERT_EQ(ring->digit(), 7);
        if (reduced) {
            EXPECT_NE(ring->glide().state(), QAbstractAnimation::Running);
            EXPECT_DOUBLE_EQ(ring->drawnFraction(), ring->fraction());
            // Under reduced motion the ring is already at its new share, and the checks on the
            // glide below don't apply.
            continue;
        }
        ASSERT_EQ(ring->glide().state(), QAbstractAnimation::Running);
        EXPECT_EQ(ring->glide().duration(), 125);
        EXPECT_EQ(ring->glide().easingCurve(), NV::Easing::standard(NV::Duration::tick).easingCurve());
        EXPECT_DOUBLE_EQ(ring->drawnFraction(), before) << "it sets off from where it stood";
        // The glide runs on real time, not on the test's clock, so the event loop has to run until
        // it ends.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ring->glide().state() != QAbstractAnimation::Running; }, 2000));
        EXPECT_DOUBLE_EQ(ring->drawnFraction(), ring->fraction());
    }
}

// The warning badge and the receipt's "Spent" chip are headings a screen
// reader can jump between, named by their words.
TEST(NVSpendNoticeTest, TheBadgeAndTheSpentChipAreHeadings)
{
    const NVReceipt receipt{"15 minutes open", "YouTube is open until 18:15.", "\u20B945 from your wallet.", "rcpt_91"};
    Card question(model());
    Card spent(model(), NVNoticePhase::spent(receipt));
    const struct {
        QWidget* notice;
        const char* name;
        // The badge's warning sign is removed from the expected words: a screen reader should hear
        // the text, not the symbol.
        QString words;
    } cases[] = {{question.notice.get(), "nv.notice.badge", QString(question.notice->model().badge).remove(u'\u26A0').trimmed()},
                 {spent.notice.get(), "nv.receipt.spent", nv::tr(QStringLiteral("receipt.spent"))}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Several widgets can carry the same name, so the one visible within the notice is picked,
        // as with the ring.
        QWidget* shown = nullptr;
        for (QWidget* w : c.notice->findChildren<QWidget*>(QString::fromLatin1(c.name)))
            if (w->isVisibleTo(c.notice))
                shown = w;
        ASSERT_NE(shown, nullptr);
        QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(shown);
        ASSERT_NE(a11y, nullptr);
        EXPECT_EQ(a11y->role(), QAccessible::Heading);
        EXPECT_EQ(a11y->text(QAccessible::Name), c.words);
        EXPECT_FALSE(c.words.isEmpty());
        // "eading" matches the word with a capital or a small h. The role already says heading, so
        // the description must not say it again.
        EXPECT_FALSE(a11y->text(QAccessible::Description).contains(QStringLiteral("eading")));
    }
    for (const DynamicTypeSize size : {DynamicTypeSize::large, DynamicTypeSize::accessibility2}) {
        // A setting shared by the whole process. The cards are built after it changes, and it is
        // put back at the end so that later tests don't run with large text.
        NVAppearance::shared().setTextSize(size);
        QApplication::processEvents();
        const QString suffix = size == DynamicTypeSize::large ? QStringLiteral("-100") : QStringLiteral("-200");
        Card asked(model());
        Card paid(model(), NVNoticePhase::spent(receipt));
        for (Card* card : {&asked, &paid}) {
            card->notice->resize(560, card->notice->heightForWidth(560));
            card->notice->show();
            QApplication::processEvents();
        }
        EXPECT_FALSE(test::saveScreen(asked.notice.get(), "spend-notice-question" + suffix).isEmpty());
        EXPECT_FALSE(test::saveScreen(paid.notice.get(), "spend-notice-receipt" + suffix).isEmpty());
    }
    NVAppearance::shared().setTextSize(DynamicTypeSize::large);
}
