// The wallet page on its own, from page data: the one- and two-column
// layouts, new-credit detection, what a use-row press does, which card
// stands in for the top-ups, and the details kept open across pages.
#include "core/base/Prefs.h"
#include "core/l10n/L10nFixture.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "core/wallet/MoneyError.h"
#include "gui/kit/NVFade.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/QuobiButton.h"
#include "gui/kit/QuobiTapButton.h"
#include "gui/money/WalletDetails.h"
#include "gui/money/WalletPageView.h"
#include "gui/money/WalletRechargeSection.h"
#include "support/FakeAnnouncer.h"
#include "support/Screens.h"
#include "support/TempDir.h"
#include "support/Patience.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// The item's key has the price in it, and the card's object name is built on that key: 10000 gives
// topup.10000, looked up below as nv.wallet.topup.topup.10000.
PricedItem topup(qint64 price)
{
    PricedItem i;
    i.item = QStringLiteral("topup.%1").arg(price);
    i.kind = QStringLiteral("topup");
    i.amountMinor = price;
    return i;
}

// The id is what the page tells credits apart by, and what it hands to the jar as drop token.
MoneyRow credit(const QString& id, qint64 amount)
{
    MoneyRow r;
    r.id = id;
    r.kind = QStringLiteral("topup");
    r.amountMinor = amount;
    return r;
}

// Amounts are in minor units with two decimals, so 150000 is ₹1,500.00. By default YouTube has no
// free minutes and Instagram has 12, which gives one use row that can spend and one that cannot
// yet.
WalletPageData pageData(qint64 balance, const QList<MoneyRow>& rows = {}, const std::optional<MoneyError>& error = {},
                        qint64 instagramFree = 12)
{
    WalletInfo w;
    w.currency = {QStringLiteral("INR"), 2, QStringLiteral("₹")};
    w.balanceMinor = balance;
    PricingInfo p;
    p.checkout = QStringLiteral("razorpay");
    p.items = {topup(10000), topup(50000)};
    return WalletPageData::make(w, p, rows, {}, {{"yt", "YouTube", 0}, {"ig", "Instagram", instagramFree}}, error,
                                QStringLiteral("en"), QDateTime::currentDateTimeUtc(), false, {});
}

WalletPageView::Inputs inputsOf(const WalletPageData& data)
{
    // All but the data stays at its default: not loading, no lock, buying not off.
    WalletPageView::Inputs in;
    in.data = data;
    return in;
}

struct Page {
    // Member order matters: prefs needs the folder at construction, and the view comes last so
    // that it is destroyed first, before the prefs and the list its callback writes to.
    test::TempDir dir;
    Prefs prefs{dir.filePath("prefs.json")};
    test::FakeAnnouncer announcer;
    // The targets handed to onUse, in order. A press that is answered with a note leaves no entry.
    QStringList used;
    std::unique_ptr<WalletPageView> view;

    explicit Page(const WalletPageView::Inputs& in = inputsOf(pageData(150000))) { make(in); }
    // Can be called again for a second page on the same prefs. The new view is complete before the
    // assignment destroys the old one, so the old view's inputs may be passed in.
    void make(const WalletPageView::Inputs& in)
    {
        WalletPageView::Actions a;
        a.onUse = [this](const QString& target) { used << target; };
        view = std::make_unique<WalletPageView>(in, a, &prefs);
        // 1000 is above the 900 bound, so tests that set no size of their own see two columns.
        view->resize(1000, 800);
        view->show();
        // Gives the layout and the show events real time to run before a test looks at the
        // widgets.
        QTest::qWait(30);
    }
    // Starts from the view's current inputs, so a lock or loading state set before stays. Buying
    // off does not: leaving the argument out clears it.
    void set(const WalletPageData& data, std::optional<QString> buyingOff = std::nullopt)
    {
        WalletPageView::Inputs in = view->inputs();
        in.data = data;
        in.buyingOffLine = buyingOff;
        view->setInputs(in);
        QTest::qWait(30);
    }
    // Finds a widget by object name and passes over hidden ones, so null can mean hidden as well
    // as absent. Many widgets here exist all the time and are just shown or hidden, so the tests
    // ask for this and not for existence.
    template <typename T = QWidget>
    T* find(const QString& name) const
    {
        for (T* w : view->findChildren<T*>(name)) {
            // Asks whether it would show within the view, so the state of the view's own window
            // does not matter.
            if (w->isVisibleTo(view.get()))
                return w;
        }
        return nullptr;
    }
    // The texts said so far, oldest first. Comparing the whole list also proves that nothing else
    // was announced.
    QStringList spoken() const
    {
        QStringList out;
        for (const auto& s : announcer.said)
            out << s.text;
        return out;
    }
};

} // namespace

TEST(WalletPageViewTest, TwoColumnsFrom900PointsWithTheLeftExactly420)
{
    Page p;
    // One point under the bound: a single column, with the left part capped at 560 and the right
    // part below it.
    p.view->resize(899, 800);
    QTest::qWait(30);
    EXPECT_FALSE(p.view->twoColumns());
    EXPECT_LE(p.view->leftColumn()->width(), 560);
    EXPECT_GT(p.view->rightColumn()->y(), p.view->leftColumn()->y());

    p.view->resize(900, 800);
    QTest::qWait(30);
    // Asserted first, because the widths below mean nothing in one column. Left and right take 420
    // and at least 360 of the 900, and the rest is room around them.
    ASSERT_TRUE(p.view->twoColumns());
    EXPECT_EQ(p.view->leftColumn()->width(), 420);
    EXPECT_GE(p.view->rightColumn()->width(), 360);
    EXPECT_EQ(p.view->rightColumn()->y(), p.view->leftColumn()->y());
}

TEST(WalletPageViewTest, ANewCreditDropsACoinOnceAndARiseWithoutOneDoesNothing)
{
    // The credit a page starts with is taken as seen, so r1 never drops a coin.
    Page p(inputsOf(pageData(100000, {credit("r1", 100000)})));
    // The balance is up by 20000 but the rows are the same. A rise alone is not enough to
    // celebrate.
    p.set(pageData(120000, {credit("r1", 100000)}));
    EXPECT_FALSE(p.view->dropToken());

    // Now the balance is higher and r2 is new, so its id becomes the token. The chip's ₹500.00 is
    // the 50000 of that row.
    p.set(pageData(170000, {credit("r2", 50000), credit("r1", 100000)}));
    EXPECT_EQ(p.view->dropToken(), "r2");
    const QString added = nv::tr(QStringLiteral("recharge.addedMoney"), QStringLiteral("₹500.00"));
    EXPECT_EQ(p.view->addedChip(), added);
    EXPECT_TRUE(p.find("nv.wallet.added"));
    // Said once, though the same news shows as a chip, a coin drop and a bubble.
    EXPECT_EQ(p.spoken(), QStringList{added});
    // The jar learns of the credit through its inputs, and this flag makes it use its added texts.
    EXPECT_TRUE(p.view->jarInputs().justAdded);

    // A spend lowers the balance; the next credit still counts.
    p.set(pageData(150000, {credit("r2", 50000)}));
    // 160000 is less than the 170000 of the earlier peak, so the rise must be measured from the
    // last balance, 150000, and not from the highest one seen.
    p.set(pageData(160000, {credit("r3", 10000), credit("r2", 50000)}));
    EXPECT_EQ(p.view->dropToken(), "r3");
    // One for r2 and one for r3, so the spend in between was not announced.
    EXPECT_EQ(p.spoken().size(), 2);
}

TEST(WalletPageViewTest, APageThatAppearsBeforeTheWalletTakesTheFirstReadyWalletAsSeen)
{
    // With no wallet there is neither a balance nor rows to compare with, so the page shows its
    // waiting state.
    Page p(inputsOf(WalletPageData::make(std::nullopt, {}, {}, {}, {}, {}, "en", QDateTime::currentDateTimeUtc(), false, {})));
    EXPECT_TRUE(p.find("nv.wallet.waiting"));
    // Going from no wallet to 150000 looks like a rise with a new row. It must count as the
    // starting point, or opening the page would celebrate an old credit.
    p.set(pageData(150000, {credit("r1", 150000)}));
    EXPECT_FALSE(p.view->dropToken());
    EXPECT_TRUE(p.spoken().isEmpty());
    // From then on the usual comparison holds: r2 is new and the balance is up by 10000.
    p.set(pageData(160000, {credit("r2", 10000), credit("r1", 150000)}));
    EXPECT_EQ(p.view->dropToken(), "r2");
}

TEST(WalletPageViewTest, AUseRowOpensTheSpendSheetOrSaysWhyNot)
{
    Page p;
    // No free minutes are left here, so the press goes through to onUse.
    QTest::mouseClick(p.find("nv.wallet.use.yt"), Qt::LeftButton);
    EXPECT_EQ(p.used, QStringList{"yt"});
    // Free minutes are left here, so the press gives a reason and onUse is not called. The note is
    // both shown and spoken.
    QTest::mouseClick(p.find("nv.wallet.use.ig"), Qt::LeftButton);
    QTest::qWait(30);
    const QString still = QStringLiteral("Instagram still has 12 free minutes.");
    EXPECT_EQ(p.view->useNote(), still);
    EXPECT_TRUE(p.find("nv.wallet.useNote"));
    EXPECT_EQ(p.spoken(), QStringList{still});
    {
        // One minute left reads as one.
        Page one(inputsOf(pageData(150000, {}, {}, 1)));
        QTest::mouseClick(one.find("nv.wallet.use.ig"), Qt::LeftButton);
        EXPECT_TRUE(nv::test::waitUntil([&] { return one.view->useNote() == QStringLiteral("Instagram still has 1 free minute."); }, 2000))
            << one.view->useNote().value_or(QString()).toStdString();
    }

    // A lock comes before the question of minutes: YouTube, which opened the sheet above, now
    // gives the lock's line, and the list of uses stays at one.
    WalletPageView::Inputs in = p.view->inputs();
    in.focusLockedLine = QStringLiteral("Locked until 18:00");
    p.view->setInputs(in);
    QTest::qWait(30);
    QTest::mouseClick(p.find("nv.wallet.use.yt"), Qt::LeftButton);
    EXPECT_EQ(p.view->useNote(), "Locked until 18:00");
    EXPECT_EQ(p.used.size(), 1);
}

// The note a tap on an open area put up stays true to that area: it tells
// the minutes left as they run down and goes once the area has closed, when a
// tap opens the spend sheet instead.
TEST(WalletPageViewTest, TheStillOpenNoteGoesOnceTheAreaHasClosed)
{
    Page p;
    QTest::mouseClick(p.find("nv.wallet.use.ig"), Qt::LeftButton);
    ASSERT_TRUE(p.view->useNote());
    // Changes open and the minutes together, since the row keeps them as two fields and the page
    // would otherwise get data that contradicts itself. At 0 the area is closed.
    const auto withInstagram = [](qint64 minutes) {
        WalletPageData data = pageData(150000);
        for (UseRowData& row : data.use)
            if (row.target == u"ig") {
                row.open = minutes > 0;
                row.freeMinutes = minutes;
            }
        return data;
    };
    // The note counts down from 12 to 1 through new data alone, without another press.
    p.set(withInstagram(1));
    EXPECT_EQ(p.view->useNote(), nv::tr(QStringLiteral("toast.stillOpen"), QStringLiteral("Instagram"), qint64(1)));
    EXPECT_TRUE(p.find("nv.wallet.useNote"));

    // With the area closed the note would be untrue, so it goes from both the state and the
    // screen.
    p.set(withInstagram(0));
    EXPECT_EQ(p.view->useNote(), std::nullopt);
    EXPECT_FALSE(p.find("nv.wallet.useNote"));
    QTest::mouseClick(p.find("nv.wallet.use.ig"), Qt::LeftButton);
    // Exactly one entry: the first press, made while minutes were left, did not open the sheet.
    EXPECT_EQ(p.used, QStringList{"ig"});
}

TEST(WalletPageViewTest, OfflineAndBuyingOffTakeTheTopUpsPlace)
{
    Page p;
    // The starting point for the checks below: with buying on and no error, both sections can be
    // seen.
    EXPECT_TRUE(p.find("nv.wallet.recharge"));
    EXPECT_TRUE(p.find("nv.wallet.use"));

    // The wallet data is the same as before, so the card appears because of the line alone.
    p.set(pageData(150000), QStringLiteral("Buying is off on this computer. You chose this in Settings."));
    EXPECT_TRUE(p.find("nv.wallet.buyingOff"));
    test::saveScreen(p.view.get(), "wallet-page-buying-off");
    EXPECT_FALSE(p.find("nv.wallet.recharge"));
    EXPECT_FALSE(p.find("nv.wallet.use"));

    // Offline wins over buying off; neither the top-ups nor the use rows show.
    p.set(pageData(150000, {}, MoneyError(QStringLiteral("timeout"), QStringLiteral("x"))), QStringLiteral("Buying is off."));
    EXPECT_TRUE(p.find("nv.wallet.offline"));
    test::saveScreen(p.view.get(), "wallet-page-offline");
    EXPECT_FALSE(p.find("nv.wallet.buyingOff"));
    // The helper line goes too: what it says about the balance may be out of date while offline.
    EXPECT_FALSE(p.find("nv.wallet.helper"));
    EXPECT_FALSE(p.find("nv.wallet.use"));
}

TEST(WalletPageViewTest, TheHelperLineSaysEmptyLowOrHowLong)
{
    // Worked straight on the data, with no page. The cases build on each other: 0 is empty, 5000
    // (₹50) is low, and 50000 (₹500) is neither, so there the line depends on the estimate in
    // aboutMinutes.
    WalletPageData d = pageData(0);
    EXPECT_EQ(WalletPageView::helperLine(d, "off"), nv::tr(QStringLiteral("wallet3.empty.text")));
    d = pageData(5000);
    EXPECT_EQ(WalletPageView::helperLine(d, "off"), nv::tr(QStringLiteral("wallet3.low.text"), d.balance));
    d = pageData(50000);
    // Enough money and no estimate leaves nothing to say, so there is no line at all and not an
    // empty one.
    EXPECT_FALSE(WalletPageView::helperLine(d, "off"));
    d.aboutMinutes = QStringLiteral("About 500 minutes");
    EXPECT_EQ(WalletPageView::helperLine(d, "off"), "About 500 minutes");
    // When the data's message equals the second argument, the estimate is held back even though it
    // is set.
    d.message = "off";
    EXPECT_FALSE(WalletPageView::helperLine(d, "off"));
}

TEST(WalletPageViewTest, DetailsStayOpenForTheNextPage)
{
    Page p;
    EXPECT_FALSE(p.find("nv.wallet.detailsBody"));
    QTest::mouseClick(p.find("nv.wallet.details"), Qt::LeftButton);
    QTest::qWait(30);
    EXPECT_TRUE(p.find("nv.wallet.detailsBody"));
    // The press is written to the prefs at once, not when the page closes.
    EXPECT_EQ(p.prefs.boolValue(WalletPageView::kDetailsKey), true);

    // A second view on the same prefs object. It comes up open without a press, and its links are
    // there to be found.
    p.make(p.view->inputs());
    EXPECT_TRUE(p.view->detailsOpen());
    EXPECT_TRUE(p.find("nv.wallet.link.refunds"));
}

TEST(WalletPageViewTest, TheHeroKeepsItsRoundedEdgeAndALongBalanceShrinksBeforeItIsCut)
{
    Page p;
    p.view->resize(900, 800);
    QTest::qWait(30);
    auto* hero = p.find("nv.wallet.hero");
    ASSERT_TRUE(hero);
    // The jar stays inside the rounded face: the corner is the page's, the edge the line colour.
    const QImage face = hero->grab().toImage();
    const NVViewEnv env = NVViewEnv::of(hero);
    const QImage page = p.view->grab().toImage();
    // One point in from the corner is still outside the curve. A jar or a fill drawn square would
    // cover it with another colour.
    const QPoint corner = hero->mapTo(p.view.get(), QPoint(1, 1));
    EXPECT_EQ(page.pixelColor(corner), env.resolve(env.quobiColors.appBg));
    const QColor line = env.resolve(env.quobiColors.line);
    // The middle of the top row lies on the straight part of the edge, away from the rounded
    // corners.
    const QColor edge = face.pixelColor(face.width() / 2, 0);
    // The three channel differences are added up, and 12 leaves room for a little blending at the
    // edge.
    EXPECT_LE(std::abs(edge.red() - line.red()) + std::abs(edge.green() - line.green()) + std::abs(edge.blue() - line.blue()),
              12);

    auto* balance = p.find<NVRunsText>("nv.wallet.balance");
    ASSERT_TRUE(balance);
    EXPECT_EQ(balance->shownScale(), 1);
    // 1000000000 minor units are 10000000 rupees, grouped the Indian way as 1,00,00,000. The text
    // is asserted because the widths below depend on its length.
    WalletPageData d = pageData(1000000000);
    ASSERT_EQ(d.balance, QStringLiteral("₹1,00,00,000.00"));
    p.set(d);
    QTest::qWait(30);
    ASSERT_EQ(p.view->leftColumn()->width(), 420);
    EXPECT_FALSE(balance->isElided());
    // Given four fifths of its width it is drawn smaller, whole.
    QWidget* block = balance->parentWidget();
    const int margins = block->contentsMargins().left() + block->contentsMargins().right();
    // The margins are added back, so that the text itself gets 0.8 of its ideal width and not
    // less.
    block->setFixedWidth(int(balance->idealWidth() * 0.8) + margins);
    QTest::qWait(30);
    EXPECT_LT(balance->shownScale(), 1);
    // Shrinking comes first and has a floor. At 0.8 the text still fits above it, so nothing is
    // cut.
    EXPECT_GE(balance->shownScale(), WalletPageView::kMinBalanceScale);
    EXPECT_FALSE(balance->isElided());
    // The accessible name has the full amount, whatever is drawn.
    EXPECT_EQ(balance->accessibleName(), nv::tr(QStringLiteral("wallet.balance")) + " ₹1,00,00,000.00");
    // Far too narrow even at the smallest scale: the scale stops at its floor and only then is the
    // text cut.
    balance->parentWidget()->setFixedWidth(120);
    QTest::qWait(30);
    EXPECT_EQ(balance->shownScale(), WalletPageView::kMinBalanceScale);
    EXPECT_TRUE(balance->isElided());
}

TEST(WalletPageViewTest, ACreditCrossFadesTheBalanceAndANoteEasesIn)
{
    Page p;
    auto* balance = p.find("nv.wallet.balance");
    ASSERT_TRUE(balance);
    // The rows do not change, so the fade hangs on the balance alone and not on a detected credit.
    // The call already waits 30 ms, so the fade has to last longer than that to be caught under
    // way.
    p.set(pageData(170000));
    // Just after the change the new figure is still coming in over the old one.
    EXPECT_LT(NVFade::opacity(balance), 1);
    // Waits for the state and not for a fixed time, so a slow machine does not fail the test.
    EXPECT_TRUE(nv::test::waitUntil([&] { return NVFade::opacity(balance) == 1; }, 2000));
    // The old figure is gone once the new one stands.
    EXPECT_TRUE(nv::test::waitUntil([&] { return balance->parentWidget()->findChildren<QLabel*>().isEmpty(); }, 2000));

    p.view->say(QStringLiteral("Still open."));
    auto* note = p.find("nv.wallet.useNote");
    ASSERT_TRUE(note);
    // Looked at without a wait in between: the note is in the tree and visible at once, but not
    // yet fully opaque.
    EXPECT_LT(NVFade::opacity(note), 1);
    EXPECT_TRUE(nv::test::waitUntil([&] { return NVFade::opacity(note) == 1; }, 2000));

    // With motion reduced both change at once.
    nvScope(p.view.get(), {.forceReduceMotion = true});
    // No waitUntil here: after the short wait in set() the figure must already stand at full
    // opacity.
    p.set(pageData(180000));
    EXPECT_EQ(NVFade::opacity(balance), 1);
    p.view->say(QStringLiteral("Another."));
    EXPECT_EQ(NVFade::opacity(note), 1);
}

TEST(WalletPageViewTest, RefreshShowsItsArrowOrTheFlyingMascotAndTheHeaderFollowsTheLanguage)
{
    Page p;
    // The button has a symbol or a picture in front. The empty picture shows that the mascot
    // appears only for loading.
    EXPECT_EQ(p.view->refreshButton()->leadSymbol(), "arrow.clockwise");
    EXPECT_TRUE(p.view->refreshButton()->leadPicture().isEmpty());
    WalletPageView::Inputs in = p.view->inputs();
    in.loading = true;
    p.view->setInputs(in);
    EXPECT_EQ(p.view->refreshButton()->leadPicture(), "quobi_08_flying_free");
    // Disabled while loading, so a second refresh cannot be started on top of the first.
    EXPECT_FALSE(p.view->refreshButton()->isEnabled());
    test::saveScreen(p.view->refreshButton(), "wallet-refresh-loading", 2);

}

TEST(WalletPageViewTest, ANewLanguageReachesTheHeaderAtOnce)
{
    test::L10nFixture fixture;
    // Set up before the page, which reads its texts as it is built. The title and the refresh
    // label are the two header texts checked below.
    fixture.languages({QStringLiteral("en:ready"), QStringLiteral("hi:ready")})
        .main(R"({"wallet.title":{"localizations":{"en":{"stringUnit":{"state":"translated","value":"Wallet"}},)"
              R"("hi":{"stringUnit":{"state":"translated","value":"\u092C\u091F\u0941\u0906"}}}},)"
              R"("wallet3.refresh":{"localizations":{"en":{"stringUnit":{"state":"translated","value":"Refresh"}},)"
              R"("hi":{"stringUnit":{"state":"translated","value":"\u0924\u093E\u091C\u093C\u093E"}}}}})")
        .load();
    Page p;
    auto* title = p.find<NVRunsText>("nv.wallet.title");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "Wallet");
    // Before any new page data: the header is drawn in the new language.
    QuobiLocale::setChoice(QStringLiteral("hi"), true);
    // Choosing a language does not by itself stand for telling the views; this call does. No event
    // loop runs before the checks, so the header must change within it.
    QuobiLocaleStore::shared().raise();
    // The pointer taken before the change is used again, so the title is updated in place and not
    // rebuilt.
    EXPECT_EQ(title->text(), QString::fromUtf8("\u092C\u091F\u0941\u0906"));
    EXPECT_EQ(p.view->refreshButton()->text(), QString::fromUtf8("\u0924\u093E\u091C\u093C\u093E"));
}

TEST(WalletPageViewTest, ThePlaceholdersAreHiddenFromAssistiveTechnology)
{
    Page p(inputsOf(WalletPageData::make(std::nullopt, {}, {}, {}, {}, {}, "en", QDateTime::currentDateTimeUtc(), false, {})));
    // The lookup skips hidden widgets, so the tiles can be seen on screen. What follows is about
    // the accessibility tree alone.
    auto* tiles = p.find("nv.wallet.tiles");
    ASSERT_TRUE(tiles);
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(tiles);
    ASSERT_TRUE(a11y);
    // Marking the container is not enough, as a reader could still step into what is inside it, so
    // it must report no children either.
    EXPECT_TRUE(a11y->state().invisible);
    EXPECT_EQ(a11y->childCount(), 0);
}

TEST(WalletPageViewTest, ATopUpCardSinksWhenPressedAndItsAmountShrinks)
{
    Page p;
    p.view->resize(700, 900);
    QTest::qWait(30);
    auto* card = p.find<QuobiTapButton>("nv.wallet.topup.topup.10000");
    ASSERT_TRUE(card);
    // Positions are compared with the face at rest, so the test does not depend on where the
    // layout puts it.
    const int rest = card->face()->y();
    QTest::mousePress(card, Qt::LeftButton, {}, card->rect().center());
    // The face moves down 2 points inside the card while the card itself stays put, so the area
    // that takes the press does not shift under the pointer.
    EXPECT_TRUE(nv::test::waitUntil([&] { return card->face()->y() == rest + 2; }, 1000));
    QTest::mouseRelease(card, Qt::LeftButton, {}, card->rect().center());
    EXPECT_TRUE(nv::test::waitUntil([&] { return card->face()->y() == rest; }, 1000));

    // Reduced motion: the face stays where it is.
    nvScope(p.view.get(), {.forceReduceMotion = true});
    QTest::mousePress(card, Qt::LeftButton, {}, card->rect().center());
    // That something does not move cannot be waited for, so the test gives it a fixed time in
    // which a motion would have shown.
    QTest::qWait(150);
    EXPECT_EQ(card->face()->y(), rest);
    QTest::mouseRelease(card, Qt::LeftButton, {}, card->rect().center());

    auto* amount = card->findChild<NVRunsText*>("nv.wallet.topupAmount");
    ASSERT_TRUE(amount);
    // Narrows the box two levels up, since the text takes its width from the layout around it.
    amount->parentWidget()->parentWidget()->setFixedWidth(70);
    QTest::qWait(30);
    EXPECT_LT(amount->shownScale(), 1);
    // As with the balance, shrinking has a floor that keeps the amount readable.
    EXPECT_GE(amount->shownScale(), WalletRechargeSection::kMinTextScale);
}

TEST(WalletPageViewTest, DetailsOpenWithAFadeAndATurningChevron)
{
    Page p;
    auto* details = p.view->findChild<WalletDetails*>();
    ASSERT_TRUE(details);
    EXPECT_EQ(details->chevronTurn(), 0);
    QTest::mouseClick(p.find("nv.wallet.details"), Qt::LeftButton);
    auto* body = p.find("nv.wallet.detailsBody");
    ASSERT_TRUE(body);
    // Read straight after the press, with no event loop in between: the body is visible and counts
    // as open, but has not fully come in.
    EXPECT_LT(NVFade::opacity(body), 1);
    EXPECT_LT(details->chevronTurn(), 90);
    // Both motions must reach their end exactly. A chevron left at 89 degrees or a body not quite
    // opaque would fail.
    EXPECT_TRUE(nv::test::waitUntil([&] { return details->chevronTurn() == 90 && NVFade::opacity(body) == 1; }, 2000));
    // The two refund links say where they go.
    EXPECT_NE(p.find<QAbstractButton>("nv.wallet.link.account")->text(),
              p.find<QAbstractButton>("nv.wallet.link.refunds")->text());

    QTest::mouseClick(p.find("nv.wallet.details"), Qt::LeftButton);
    // Closing runs the same way back. The body must be hidden at the end and not merely
    // transparent, or its links could still be reached.
    EXPECT_TRUE(nv::test::waitUntil([&] { return details->chevronTurn() == 0 && !p.find("nv.wallet.detailsBody"); }, 2000));
}

TEST(WalletPageViewTest, InputsThatChangeNothingTheSectionsShowMakeNoWidget)
{
    Page p;
    // Counts hidden widgets as well, so showing one that already exists changes nothing while
    // making one does.
    const auto count = [&] { return p.view->findChildren<QWidget*>().size(); };
    const qsizetype before = count();
    // The count alone would miss a section that is deleted and built again. This pointer turns
    // null when its widget, the top-up section, is destroyed.
    QPointer<QWidget> statement = p.find("nv.wallet.recharge");
    WalletPageView::Inputs in = p.view->inputs();
    // Loading goes on and off again, so the page ends with the inputs it began with and has
    // handled two changes.
    in.loading = !in.loading;
    p.view->setInputs(in);
    in.loading = !in.loading;
    p.view->setInputs(in);
    // The note and the details body are there from the start and are just shown, so neither may
    // add to the count.
    p.view->say(QStringLiteral("A note."));
    QTest::mouseClick(p.find("nv.wallet.details"), Qt::LeftButton);
    QTest::qWait(30);
    EXPECT_EQ(count(), before);
    EXPECT_TRUE(statement);
}
