// The spend sheet over a window, against the engine stand-in over real
// sockets: picking minutes, the notice, paying from the wallet, the receipt
// and its toast; a press before the unlock sends nothing; the context read
// from the protection state; the height the notice may take; screenshots.
#include "core/kit/NVToastCenter.h"
#include "core/l10n/NVFormat.h"
#include "core/protection/GuardState.h"
#include "core/shell/AppRouter.h"
#include "core/wallet/MoneyStore.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/QuobiButton.h"
#include "gui/money/NVSheetParentHeight.h"
#include "gui/money/SpendOptionTile.h"
#include "gui/money/SpendSheetBody.h"
#include "gui/money/SpendWarningSheet.h"
#include "support/Gallery.h"
#include "support/Screens.h"
#include "support/FakeSpendClock.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/SimWorld.h"
#include "support/Patience.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>

using namespace nv;

namespace {

// An installed engine with a day under way and a signed-in wallet, the
// protection state reading its files, and the shared money store loaded.
struct World {
    // The members build on one another: world needs the engine's folder, state reads what world
    // wrote there, and window comes last. They are destroyed in reverse, so window goes first,
    // while the state and clocks its sheets were given still exist.
    test::SimEngine engine;
    sim::SimWorld world{engine.folder().path()};
    std::unique_ptr<GuardState> state;
    test::FakeSpendClock clocks;
    QWidget window;

    // The engine's handlers and the day's files have to be in place before the refresh, which is
    // what brings the wallet into the state. The checks are EXPECT because a fatal ASSERT can't be
    // used in a constructor; a load that times out marks the test failed but lets it run on.
    World()
    {
        world.install(engine.sim());
        world.writeStarterDay();
        GuardState::Options o;
        o.intervalMs = 0;
        state = std::make_unique<GuardState>(GuardState::Backend::live(), GuardState::Neighbours{}, o);
        state->refresh();
        EXPECT_TRUE(nv::test::waitUntil([&] { return state->wallet().has_value(); }, 10000));
        bool loaded = false;
        MoneyStore::shared().load(true, [&] { loaded = true; });
        EXPECT_TRUE(nv::test::waitUntil([&] { return loaded; }, 10000));
        window.resize(900, 700);
        window.show();
    }
    ~World()
    {
        // Both of these are shared by the whole process and outlive this struct, so a wallet or an
        // open sheet left here would show up in the next test.
        MoneyStore::shared().clear();
        AppRouter::shared().resetForTests();
    }
    SpendWarningSheet* open()
    {
        auto* sheet = new SpendWarningSheet("yt", state.get(), &window, nullptr, clocks.clock());
        sheet->show();
        return sheet;
    }
    // Counts over the whole request log since the engine started, so a later figure includes the
    // earlier ones.
    int sent(const QString& op)
    {
        int n = 0;
        for (const sim::Request& r : engine.sim().requests())
            n += r.action == u"wallet" && r.op == op;
        return n;
    }
};

SpendOptionTile* tile(QWidget* sheet, const QString& item)
{
    for (auto* t : sheet->findChildren<SpendOptionTile*>())
        if (t->option().item == item)
            return t;
    return nullptr;
}

// Picks an item and continues to the notice.
void priced(SpendWarningSheet* sheet, const QString& item)
{
    // ASSERT in a helper returns from the helper only; the calling test goes on after a failure
    // here.
    SpendOptionTile* option = tile(sheet, item);
    ASSERT_TRUE(option);
    QTest::mouseClick(option, Qt::LeftButton);
    auto* go = sheet->findChild<QuobiButton*>("nv.spend.continue");
    ASSERT_TRUE(go);
    EXPECT_TRUE(go->isEnabled());
    // The tile is looked up again so that the check doesn't depend on the first pointer outliving
    // the click.
    EXPECT_EQ(go->text(), "Continue \u00B7 " + tile(sheet, item)->option().price);
    QTest::mouseClick(go, Qt::LeftButton);
    ASSERT_TRUE(nv::test::waitUntil([&] { return sheet->body()->notice() && sheet->body()->notice()->isVisible(); }, 10000));
}

const NVReceipt* receiptOf(SpendWarningSheet* sheet)
{
    // Null in every phase but Spent. The pointer leads into the flow's own phase value, so callers
    // fetch it afresh instead of keeping it across a phase change.
    const auto* spent = std::get_if<NVNoticePhase::Spent>(&sheet->flow().noticePhase().value);
    return spent ? &spent->receipt : nullptr;
}

} // namespace

TEST(SpendWarningSheetTest, ASpendFromTheWalletOpensTheSiteForTheMinutesBought)
{
    World w;
    SpendWarningSheet* sheet = w.open();
    EXPECT_TRUE(AppRouter::shared().spendSheetOpen());
    // Its window is named after the sheet, as its heading reads.
    EXPECT_EQ(sheet->windowTitle(), "How long should YouTube open?");
    priced(sheet, "minutes.30");

    // A press while the yes button is still locked sends nothing.
    NVSpendNotice* notice = sheet->body()->notice();
    ASSERT_TRUE(notice);
    // The lock lasts five seconds on the fake clock: after 2 the message must say 3 remain, and
    // the further 3 below open it.
    w.clocks.advance(2);
    QTest::mouseClick(notice->yesButton(), Qt::LeftButton);
    // Runs the event loop for a moment, so that a request sent by mistake would reach the log
    // before it is counted.
    QTest::qWait(50);
    EXPECT_EQ(w.sent("spend"), 0);
    EXPECT_EQ(notice->message(), "Not yet. You can confirm in 3 seconds.");

    w.clocks.advance(3);
    notice->tick();
    QTest::mouseClick(notice->yesButton(), Qt::LeftButton);
    ASSERT_TRUE(nv::test::waitUntil([&] { return receiptOf(sheet) != nullptr; }, 10000));
    EXPECT_EQ(w.sent("spend"), 1);
    EXPECT_EQ(w.world.balance(), 50000 - 3000);
    // The store was loaded with 50000 when the world was built, so 47000 here shows that it took
    // over the new balance after the spend.
    EXPECT_EQ(MoneyStore::shared().wallet()->balanceMinor, 47000);

    // The receipt's clock is the engine's grant, as the state then reads it.
    w.state->refresh();
    ASSERT_TRUE(nv::test::waitUntil([&] { return w.state->paidUntil("yt").has_value(); }, 10000));
    const QDateTime until = *w.state->paidUntil("yt");
    // Thirty minutes are 1800 seconds; the margin of 5 covers the real time spent between the
    // grant and this line.
    EXPECT_NEAR(double(QDateTime::currentDateTimeUtc().secsTo(until)), 1800, 5);
    EXPECT_EQ(receiptOf(sheet)->title, "30 minutes open");
    EXPECT_EQ(receiptOf(sheet)->text, "YouTube is open until " + NVFormat::hhmm(until) + ".");
    ASSERT_TRUE(notice->doneButton());

    // Done closes the sheet with the receipt as a toast.
    QPointer<SpendWarningSheet> alive(sheet);
    // open() doesn't set this, so without it the sheet would only be hidden by closing and the
    // QPointer would never turn null.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    QTest::mouseClick(notice->doneButton(), Qt::LeftButton);
    ASSERT_TRUE(nv::test::waitUntil([&] { return alive.isNull(); }, 5000));
    EXPECT_FALSE(AppRouter::shared().spendSheetOpen());
    ASSERT_TRUE(NVToastCenter::shared().current());
    EXPECT_EQ(NVToastCenter::shared().current()->lead, "30 minutes open");
    EXPECT_EQ(w.sent("spend"), 1);
}

TEST(SpendWarningSheetTest, TheContextComesFromTheProtectionState)
{
    SpendContext none = SpendWarningSheet::contextOf(nullptr, "yt");
    EXPECT_FALSE(none.wallet);
    EXPECT_EQ(none.refundURL, SpendWarningSheet::legalPage());
    const QDateTime t = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    // QDateTime equality compares instants, so this checks that local keeps the moment when there
    // is no state to draw on.
    EXPECT_EQ(none.local(t), t);

    World w;
    const SpendContext c = SpendWarningSheet::contextOf(w.state.get(), "yt");
    ASSERT_TRUE(c.wallet);
    EXPECT_EQ(c.wallet->balanceMinor, 50000);
    EXPECT_FALSE(c.hasIphone);
}

TEST(SpendWarningSheetTest, TheNoticeMayTakeWhatTheWindowAndScreenLeave)
{
    // A parent of 500 or 600 gives 16 less, 484 and 584. A parent of 300 would give 284 that way
    // but is held at 400. With neither height known the limit is 680.
    const struct {
        std::optional<qreal> screen, parent;
        qreal limit;
    } cases[] = {{900, 500, 484}, {500, {}, 480}, {900, 300, 400}, {{}, {}, 680}, {{}, 600, 584}};
    for (const auto& c : cases)
        EXPECT_EQ(NVSheetParentHeight::noticeHeightLimit(c.screen, c.parent), c.limit);
    // The part held back isn't constant: 80 of 400, but 120 of 680.
    EXPECT_EQ(SpendSheetBody::noticeRoom(400), 320);
    EXPECT_EQ(SpendSheetBody::noticeRoom(680), 560);

    // The probe follows its parent window's height, writing each change once.
    QWidget window;
    window.resize(800, 640);
    window.show();
    QWidget sheet(&window);
    QList<qreal> heights;
    NVSheetParentHeight probe(&sheet, [&](qreal h) { heights << h; });
    // This size is the one the window already has, so it must add nothing. The two heights
    // expected are the starting one and the one after the change to 520.
    window.resize(800, 640);
    window.resize(800, 520);
    QTest::qWait(20);
    ASSERT_EQ(heights.size(), 2);
    EXPECT_EQ(heights.last(), window.frameGeometry().height());
}

TEST(SpendWarningSheetTest, Screens)
{
    World w;
    QList<QImage> shots;
    for (const bool dark : {false, true}) {
        for (const bool notice : {false, true}) {
            SpendWarningSheet* sheet = w.open();
            NVScopeValues values;
            values.dark = dark;
            NVScope::on(sheet).set(values);
            if (notice) {
                priced(sheet, "minutes.10");
                // With 3.4 of the five seconds gone the button is still locked, so the picture
                // shows the notice while it counts down. The clock isn't reset between sheets;
                // each advance adds to it.
                w.clocks.advance(3.4);
                sheet->body()->notice()->tick();
            } else {
                QTest::mouseClick(tile(sheet, "minutes.30"), Qt::LeftButton);
            }
            QTest::qWait(50);
            sheet->adjustSize();
            shots << sheet->grab().toImage();
            sheet->deleteLater();
        }
    }
    // Picker and notice, light above and dark below.
    QWidget page;
    auto* grid = new QGridLayout(&page);
    grid->setContentsMargins(24, 24, 24, 24);
    grid->setSpacing(24);
    // The loops above put the shots in the order light picker, light notice, dark picker, dark
    // notice, so i / 2 is the scheme's row and i % 2 the column: shot 2 lands in row 1, column 0.
    for (qsizetype i = 0; i < shots.size(); ++i) {
        auto* label = new QLabel(&page);
        label->setPixmap(QPixmap::fromImage(shots[i]));
        grid->addWidget(label, int(i / 2), int(i % 2), Qt::AlignTop);
    }
    page.setAutoFillBackground(true);
    page.adjustSize();
    EXPECT_FALSE(test::saveScreen(&page, "spend-sheet").isEmpty());
}
