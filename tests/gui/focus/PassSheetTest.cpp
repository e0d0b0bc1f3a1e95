// The Today pass door, the pass picker and the pass-end sheet against the
// engine stand-in: what each shows as the desk changes, their keys, and the
// hand-overs through the focus router; with their pictures (the pass notice's
// among them).
#include "gui/focus/PassEndSheet.h"
#include "gui/focus/PassNoticeSheet.h"
#include "gui/focus/PassOptionRow.h"
#include "gui/focus/PassSheet.h"
#include "gui/focus/TodayPassDoor.h"
#include "support/Patience.h"

#include "core/focus/FocusEngine.h"
#include "core/focus/V3SpendFlow.h"
#include "core/kit/V3Clock.h"
#include "gui/design/AppFonts.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/QuobiWait.h"
#include "gui/kit/V3Button.h"
#include "gui/kit/V3Theme.h"
#include "gui/focus/V3NoticeView.h"
#include "gui/focus/PassLive.h"
#include "gui/focus/FocusText.h"
#include "gui/mascot/SceneActivity.h"
#include "support/Accessible.h"
#include "support/Screens.h"
#include "support/TabFocus.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;
using PassWorld = test::PassLive;

namespace {

// A pass of that many minutes paid from the wallet at the engine, as the pass notice pays it.
bool buyPass(qint64 minutes)
{
    const FocusReply intent = FocusEngine::intent(QStringLiteral("pass.%1").arg(minutes), std::nullopt);
    return intent.ok && FocusEngine::spend(intent.json.value("intent").toObject().value("intent_id").toString()).ok;
}

template <typename Sheet>
Sheet* opened(Sheet* sheet, bool dark = false)
{
    v3Theme(sheet, QuobiWorld::free, dark ? QuobiMode::dark : QuobiMode::light);
    sheet->open();
    QApplication::setActiveWindow(sheet);
    EXPECT_TRUE(QTest::qWaitForWindowActive(sheet));
    return sheet;
}

QList<PassOptionRow*> rows(PassSheet* sheet)
{
    return sheet->rows();
}

} // namespace

TEST(PassSheetTest, TheDoorOpensThePickerAndCountsARunningPassDown)
{
    PassWorld l;
    auto* door = new TodayPassDoor(*l.s.desk, l.router, &l.window);
    EXPECT_FALSE(door->isVisibleTo(&l.window)); // no prices yet
    ASSERT_TRUE(l.signIn());
    ASSERT_TRUE(door->door()->isVisibleTo(&l.window));
    EXPECT_EQ(door->door()->objectName(), "nv.today.passDoor");
    EXPECT_EQ(door->door()->accessibleName(), "Scrolling pass");
    // The chevron is drawn beside the title, not said with it.
    EXPECT_EQ(door->door()->text(), "Scrolling pass");
    EXPECT_EQ(door->door()->trailingSymbol(), u"chevron.right");
    EXPECT_EQ(test::accessibleOf(door->door())->text(QAccessible::Name), "Scrolling pass");
    door->adjustSize();
    QTest::mouseClick(door->door(), Qt::LeftButton);
    ASSERT_TRUE(l.router.sheet());
    EXPECT_EQ(l.router.sheet()->kind, FocusSheet::Kind::passSheet);

    ASSERT_TRUE(buyPass(15));
    ASSERT_TRUE(l.s.reload());
    EXPECT_FALSE(door->door()->isVisibleTo(&l.window));
    EXPECT_EQ(door->runningLine()->text(), "Pass 1 of 3 today · 15:00");
    l.s.clock.advance(65);
    door->tick();
    EXPECT_EQ(door->runningLine()->text(), "Pass 1 of 3 today · 13:55");
    // Past its end the line goes; the door waits until the desk no longer reports the pass.
    l.s.clock.advance(14 * 60);
    door->tick();
    EXPECT_FALSE(door->isVisibleTo(&l.window));
    ASSERT_TRUE(l.s.reload());
    EXPECT_TRUE(door->door()->isVisibleTo(&l.window));

    // The pass lock and a Deep Focus session hide the door.
    l.s.world.setPassLock(double(l.s.clock.now().addDays(2).toSecsSinceEpoch()));
    ASSERT_TRUE(l.s.reload());
    EXPECT_FALSE(door->isVisibleTo(&l.window));
    l.s.world.setPassLock(std::nullopt);
    ASSERT_TRUE(FocusEngine::deepStart(25).ok);
    ASSERT_TRUE(l.s.reload(true, true));
    EXPECT_FALSE(door->isVisibleTo(&l.window));
}

// The door counts each second only for a running pass on the screen; otherwise its one clock waits for a lock's end.
TEST(PassSheetTest, TheDoorCountsEachSecondOnlyForARunningPassOnTheScreen)
{
    PassWorld l;
    auto* door = new TodayPassDoor(*l.s.desk, l.router, &l.window);
    ASSERT_TRUE(l.signIn());
    ASSERT_TRUE(door->door()->isVisible());
    EXPECT_FALSE(door->counting()) << "no pass runs";
    EXPECT_EQ(door->waitMs(), -1);

    ASSERT_TRUE(buyPass(15));
    ASSERT_TRUE(l.s.reload());
    EXPECT_TRUE(door->counting());
    l.window.showMinimized();
    ASSERT_TRUE(nv::test::waitUntil([] { return !SceneActivity::shared().onScreen(); }, 2000));
    EXPECT_FALSE(door->counting()) << "no window on the screen";
    l.s.clock.advance(65);
    l.window.showNormal();
    ASSERT_TRUE(nv::test::waitUntil([] { return SceneActivity::shared().onScreen(); }, 2000));
    EXPECT_TRUE(door->counting());
    EXPECT_EQ(door->runningLine()->text(), "Pass 1 of 3 today · 13:55") << "read at once on the way back";

    l.s.clock.advance(14 * 60);
    l.s.world.setPassLock(double(l.s.clock.now().addSecs(7200).toSecsSinceEpoch()));
    ASSERT_TRUE(l.s.reload());
    EXPECT_FALSE(door->isVisibleTo(&l.window));
    EXPECT_FALSE(door->counting());
    EXPECT_NEAR(door->waitMs(), 7200 * 1000, 5000) << "the lock's end";
}

TEST(PassSheetTest, ThePickerWaitsForPricesThenHandsTheChosenLengthToTheNotice)
{
    PassWorld l;
    int closed = 0;
    auto* sheet = new PassSheet(*l.s.desk, l.router, *l.state, [&] { ++closed; }, &l.window);
    // Without prices the wait, whose retry fetches them however recent. (Checked before the
    // sheet shows: showing it asks for prices, and the stand-in may answer before we look.)
    EXPECT_FALSE(sheet->model());
    EXPECT_TRUE(sheet->findChild<QuobiWait*>());
    opened(sheet);
    ASSERT_TRUE(l.signIn());
    ASSERT_TRUE(sheet->model());
    const int fetched = l.s.sent("wallet", "pricing");
    ASSERT_TRUE(l.s.reload());
    EXPECT_EQ(l.s.sent("wallet", "pricing"), fetched); // fresh for five minutes
    l.s.desk->expirePricing();
    ASSERT_TRUE(l.s.reload());
    EXPECT_EQ(l.s.sent("wallet", "pricing"), fetched + 1);

    // Keyboard only: Tab to the 30-minute row, Space picks it, Tab to continue, Space.
    ASSERT_EQ(rows(sheet).size(), 2);
    EXPECT_FALSE(sheet->continueButton()->isEnabled());
    PassOptionRow* thirty = rows(sheet)[1];
    ASSERT_TRUE(test::tabTo(sheet, thirty));
    QTest::keyClick(thirty, Qt::Key_Space);
    EXPECT_EQ(sheet->model()->picked, "pass.30");
    ASSERT_TRUE(sheet->continueButton()->isEnabled());
    EXPECT_EQ(sheet->continueButton()->text(), "Continue · ₹60");
    EXPECT_TRUE(rows(sheet)[1]->isChecked());
    ASSERT_TRUE(test::tabTo(sheet, sheet->continueButton()));
    QTest::keyClick(sheet->continueButton(), Qt::Key_Space);
    ASSERT_TRUE(l.router.sheet());
    EXPECT_EQ(l.router.sheet()->kind, FocusSheet::Kind::passNotice);
    ASSERT_TRUE(l.router.sheet()->flow);
    EXPECT_EQ(l.router.sheet()->flow->kind(), V3SpendFlow::Kind::pass(30));

    // Escape and not now close it.
    QTest::keyClick(sheet, Qt::Key_Escape);
    EXPECT_FALSE(sheet->isVisible());
    QTest::mouseClick(sheet->notNowButton(), Qt::LeftButton);
    EXPECT_EQ(closed, 1);
    delete sheet;
}

TEST(PassSheetTest, ThePickerFollowsTheLimitsAndTheLock)
{
    PassWorld l;
    ASSERT_TRUE(l.signIn());
    auto* sheet = opened(new PassSheet(*l.s.desk, l.router, *l.state, {}, &l.window));
    sheet->pick("pass.30");
    EXPECT_TRUE(sheet->model()->canContinue);
    FocusText* title = nullptr;
    for (FocusText* t : sheet->findChildren<FocusText*>("nv.pass.title"))
        title = t->isVisibleTo(sheet) ? t : title;
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), sheet->model()->title);
    EXPECT_TRUE(test::readsAsHeading(title));
    // A day limit that leaves room for the short pass only: the chosen long one drops out.
    l.s.world.setWalletPage(true);
    l.s.world.setDayCap(4000);
    l.s.desk->expirePricing();
    ASSERT_TRUE(l.s.reload());
    ASSERT_EQ(rows(sheet).size(), 2);
    EXPECT_TRUE(rows(sheet)[0]->isEnabled());
    EXPECT_FALSE(rows(sheet)[1]->isEnabled());
    EXPECT_FALSE(rows(sheet)[1]->isChecked());
    EXPECT_FALSE(sheet->continueButton()->isEnabled());
    EXPECT_EQ(sheet->picked(), "pass.30");
    EXPECT_TRUE(test::shownIn(sheet, "nv.pass.note"));

    l.s.world.setPassLock(double(l.s.clock.now().addDays(2).toSecsSinceEpoch()));
    ASSERT_TRUE(l.s.reload());
    EXPECT_TRUE(rows(sheet).isEmpty());
    EXPECT_TRUE(test::shownIn(sheet, "nv.pass.closed"));
    EXPECT_FALSE(test::shownIn(sheet, "nv.pass.note"));
    EXPECT_FALSE(sheet->continueButton()->isEnabled());
    delete sheet;
}

// "No free minutes and no wallet until then": while a Focus Lock runs the
// door is not offered, an open picker closes its lengths, and the pass end
// offers no other pass; when the lock is over they come back.
TEST(PassSheetTest, AFocusLockOffersNoPass)
{
    PassWorld l;
    ASSERT_TRUE(l.signIn());
    auto* door = new TodayPassDoor(*l.s.desk, l.router, &l.window);
    ASSERT_TRUE(door->door()->isVisibleTo(&l.window));
    auto* picker = opened(new PassSheet(*l.s.desk, l.router, *l.state, {}, &l.window));
    picker->pick("pass.15");
    ASSERT_TRUE(picker->continueButton()->isEnabled());

    const QDateTime end = l.s.clock.now().addSecs(3600);
    l.s.world.setFocusUntil(double(end.toSecsSinceEpoch()));
    ASSERT_TRUE(l.refreshUntil([&] { return l.state->focusUntil() == end; }));
    door->setFocusLock(end);
    EXPECT_FALSE(door->isVisibleTo(&l.window));
    // Its one clock waits for the lock's end.
    EXPECT_GT(door->waitMs(), 3500 * 1000);
    EXPECT_LT(door->waitMs(), 3700 * 1000); // a long wait is a coarse one
    EXPECT_TRUE(rows(picker).isEmpty());
    EXPECT_TRUE(test::shownIn(picker, "nv.pass.closed"));
    EXPECT_EQ(picker->model()->closedLine,
              "Focus Lock is on until " + V3Clock::hhmm(end, QTimeZone::systemTimeZone())
                  + ". It can't be ended early; you can only make it longer. No free minutes and no wallet until then.");
    EXPECT_FALSE(picker->continueButton()->isEnabled());
    V3PassEndView ended;
    ended.n = 1;
    ended.max = 3;
    ended.buyAnother = V3PassEndView::Offer{"pass.15", 15, 3000};
    auto* endSheet = opened(new PassEndSheet(ended, *l.s.desk, l.router, *l.state, {}, &l.window));
    ASSERT_TRUE(endSheet->model());
    EXPECT_FALSE(endSheet->model()->buyAnotherTitle);
    EXPECT_FALSE(endSheet->buyAnotherButton());

    l.s.clock.advance(3601);
    ASSERT_TRUE(l.refreshUntil([&] { return !l.state->focusUntil(); }));
    EXPECT_EQ(rows(picker).size(), 2);
    door->tick();
    EXPECT_TRUE(door->door()->isVisibleTo(&l.window));
    EXPECT_TRUE(endSheet->buyAnotherButton());
    delete picker;
    delete endSheet;
}

TEST(PassSheetTest, ThePassEndSheetStopsOnReturnAndBuysAnotherThroughThePicker)
{
    PassWorld l;
    ASSERT_TRUE(l.signIn());
    ASSERT_TRUE(buyPass(15));
    ASSERT_TRUE(l.s.reload());
    l.s.clock.advance(15 * 60 + 5);
    ASSERT_TRUE(l.s.reload());
    l.s.desk->presentDueScreens(l.router);
    ASSERT_TRUE(l.router.sheet());
    ASSERT_EQ(l.router.sheet()->kind, FocusSheet::Kind::passEnd);
    int closed = 0;
    auto* sheet = opened(new PassEndSheet(*l.router.sheet()->passEnd, *l.s.desk, l.router, *l.state, [&] { ++closed; }, &l.window));
    ASSERT_TRUE(sheet->model());
    EXPECT_EQ(sheet->model()->count, "Pass 1 of 3 today");
    auto* endTitle = sheet->findChild<FocusText*>("nv.pass.end.title");
    ASSERT_TRUE(endTitle);
    EXPECT_EQ(endTitle->text(), sheet->model()->title);
    EXPECT_TRUE(test::readsAsHeading(endTitle));
    ASSERT_TRUE(sheet->buyAnotherButton());
    EXPECT_EQ(sheet->buyAnotherButton()->text(), "Buy another for ₹30");
    // Return stops, even from the buy-another button.
    ASSERT_TRUE(test::tabTo(sheet, sheet->buyAnotherButton()));
    QTest::keyClick(sheet->buyAnotherButton(), Qt::Key_Return);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(l.router.sheet()->kind, FocusSheet::Kind::passEnd);
    QTest::keyClick(sheet->buyAnotherButton(), Qt::Key_Space);
    EXPECT_EQ(l.router.sheet()->kind, FocusSheet::Kind::passSheet);
    delete sheet;

    // Without a price list: an empty frame that still closes.
    PassWorld bare;
    int shut = 0;
    auto* empty = opened(new PassEndSheet(V3PassEndView{}, *bare.s.desk, bare.router, *bare.state, [&] { ++shut; }, &bare.window));
    EXPECT_FALSE(empty->model());
    ASSERT_TRUE(empty->closeButton());
    EXPECT_FALSE(empty->stopButton());
    QTest::keyClick(empty->closeButton(), Qt::Key_Space);
    EXPECT_EQ(shut, 1);
    QTest::keyClick(empty, Qt::Key_Escape);
    EXPECT_FALSE(empty->isVisible());
    delete empty;
}

TEST(PassSheetTest, Screens)
{
    // The faces the program draws with.
    AppFonts::registerAll();
    QWidget board;
    auto* grid = new QVBoxLayout(&board);
    for (const bool dark : {false, true}) {
        auto* line = new QHBoxLayout;
        grid->addLayout(line);
        const auto shoot = [&](QWidget* part) {
            QApplication::processEvents();
            QTest::qWait(30);
            auto* shot = new QLabel(&board);
            shot->setPixmap(part->grab());
            line->addWidget(shot, 0, Qt::AlignTop);
        };
        PassWorld l;
        ASSERT_TRUE(l.signIn());
        // The door and, once a pass runs, its line.
        auto* doors = new QWidget(&l.window);
        v3Theme(doors, QuobiWorld::free, dark ? QuobiMode::dark : QuobiMode::light);
        doors->setAutoFillBackground(true);
        auto* doorColumn = new QVBoxLayout(doors);
        auto* door = new TodayPassDoor(*l.s.desk, l.router, doors);
        doorColumn->addWidget(door);
        doors->show();
        shoot(doors);
        l.s.world.setWalletPage(true);
        l.s.world.setDayCap(4000);
        l.s.desk->expirePricing();
        ASSERT_TRUE(l.s.reload());
        auto* picker = opened(new PassSheet(*l.s.desk, l.router, *l.state, {}, &l.window), dark);
        picker->pick("pass.15");
        shoot(picker);
        // The notice it hands over to, midway through its lock.
        double up = 500;
        V3SpendFlow::Backend backend = V3SpendFlow::Backend::live();
        backend.uptime = [&up] { return up; };
        const auto flow = std::make_shared<V3SpendFlow>(V3SpendFlow::Kind::pass(15), backend);
        auto* notice = new PassNoticeSheet(flow, *l.s.desk, {}, &l.window);
        notice->setUptime([&up] { return up; });
        opened(notice, dark);
        ASSERT_TRUE(nv::test::waitUntil([&] { return notice->card() && flow->phase().step == V3SpendFlow::Phase::Step::notice; },
                                    10000));
        up = flow->unlockUptime() - 2.5;
        notice->card()->redraw();
        QTest::qWait(800); // the figures come in
        shoot(notice);
        delete notice;
        ASSERT_TRUE(buyPass(15));
        ASSERT_TRUE(l.s.reload());
        l.s.clock.advance(125);
        door->tick();
        shoot(doors);
        l.s.world.setPassLock(double(l.s.clock.now().addDays(2).toSecsSinceEpoch()));
        ASSERT_TRUE(l.s.reload());
        shoot(picker);
        delete picker;
        V3PassEndView ended;
        ended.n = 1;
        ended.max = 3;
        ended.buyAnother = V3PassEndView::Offer{"pass.15", 15, 3000};
        auto* end = opened(new PassEndSheet(ended, *l.s.desk, l.router, *l.state, {}, &l.window), dark);
        shoot(end);
        // Under a Focus Lock: the picker says so in place of its lengths, the end offers no other pass.
        l.s.world.setPassLock(std::nullopt);
        l.s.world.setFocusUntil(double(l.s.clock.now().addSecs(3600).toSecsSinceEpoch()));
        ASSERT_TRUE(l.refreshUntil([&] { return l.state->focusUntil().has_value(); }));
        auto* locked = opened(new PassSheet(*l.s.desk, l.router, *l.state, {}, &l.window), dark);
        shoot(locked);
        shoot(end);
        delete locked;
        delete end;
    }
    EXPECT_FALSE(test::saveScreen(&board, "pass-sheets").isEmpty());
}
