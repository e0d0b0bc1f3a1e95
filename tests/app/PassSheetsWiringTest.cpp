// The Today page's pass door and the focus sheets host with the pass and
// prompt sheets as the program registers them, against the engine stand-in
// and by keyboard only: the door opens the picker, continue opens the pass
// notice, whose yes buys the pass once it unlocks; the paid pass counts down,
// its end on a driven clock brings the pass-end sheet, Return stops and buy
// another reopens the picker; the picker, the notice and the running door
// count the same pass of the day; the server's top-up suggestion comes up
// from the desk and answers Escape.
#include "app/FocusWiring.h"
#include "support/Patience.h"

#include "core/focus/V3SpendFlow.h"
#include "gui/focus/EmergencySheetView.h"
#include "gui/focus/PassLive.h"
#include "gui/focus/FocusSheetsHost.h"
#include "gui/focus/PassEndSheet.h"
#include "gui/focus/PassNoticeSheet.h"
#include "gui/focus/PassOptionRow.h"
#include "gui/focus/PassSheet.h"
#include "gui/focus/TodayPassDoor.h"
#include "gui/focus/V3NoticeView.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/V3Button.h"
#include "support/TabFocus.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace nv;

namespace {

struct Wired : test::PassLive {
    QWidget* page = new QWidget(&window);
    TodayPassDoor* door = nullptr;
    std::unique_ptr<FocusSheetsHost> host;

    Wired()
    {
        FocusWiring::registerSheets(*s.desk, router);
        auto* column = new QVBoxLayout(page);
        door = new TodayPassDoor(*s.desk, router, page);
        column->addWidget(door);
        column->addStretch(1);
        page->resize(600, 400);
        page->show();
        host = std::make_unique<FocusSheetsHost>(router, *state, page);
    }

    ~Wired()
    {
        host.reset();
        for (const auto kind : {FocusSheet::Kind::passSheet, FocusSheet::Kind::passNotice, FocusSheet::Kind::passEnd,
                                FocusSheet::Kind::emergency})
            FocusSheetsHost::setView(kind, {});
    }

    template <typename Sheet>
    Sheet* up()
    {
        auto* sheet = qobject_cast<Sheet*>(host->current());
        if (sheet) {
            QApplication::setActiveWindow(sheet);
            EXPECT_TRUE(QTest::qWaitForWindowActive(sheet));
        }
        return sheet;
    }

    bool press(QWidget* window, QWidget* control, Qt::Key key = Qt::Key_Space)
    {
        if (!test::tabTo(window, control))
            return false;
        QTest::keyClick(control, key);
        return true;
    }

    // What the picker and the notice said of the pass being bought: which of the day's it is.
    QString pickerSub;
    QString noticeToday;

    // From the open picker: the first length, continue, and yes on the
    // notice once its lock ends; true once the pass is open on the desk.
    bool buy(PassSheet* picker)
    {
        if (!picker || !picker->model() || picker->rows().isEmpty() || !press(picker, picker->rows()[0]))
            return false;
        pickerSub = picker->model()->sub;
        if (!press(picker, picker->continueButton()))
            return false;
        auto* notice = up<PassNoticeSheet>();
        if (!notice || notice->flow().kind() != V3SpendFlow::Kind::pass(15))
            return false;
        const V3SpendFlow& flow = notice->flow();
        if (!nv::test::waitUntil([&] { return notice->card() && flow.phase().step == V3SpendFlow::Phase::Step::notice; },
                             10000))
            return false;
        noticeToday.clear();
        for (const V3NoticeContent::Row& row : notice->card()->state().content.rows)
            if (row.label == u"Today")
                noticeToday = row.text;
        // The yes button stays locked for the notice's few seconds.
        if (!nv::test::waitUntil([&] { return flow.uptimeNow() >= flow.unlockUptime(); }, 15000))
            return false;
        QTest::qWait(V3NoticeView::kRedrawMs * 2);
        if (!press(notice, notice->card()->yesButton()))
            return false;
        return nv::test::waitUntil([&] { return !router.sheet() && !host->current(); }, 10000) &&
               nv::test::waitUntil([&] { return !s.desk->reloading() && s.desk->scroll().openUntil; }, 10000);
    }
};

} // namespace

TEST(PassSheetsWiringTest, DoorPickerPaidCountdownEndAndBuyAnother)
{
    Wired t;
    ASSERT_TRUE(t.signIn());
    QApplication::setActiveWindow(&t.window);
    ASSERT_TRUE(t.press(&t.window, t.door->door()));
    auto* picker = t.up<PassSheet>();
    ASSERT_TRUE(picker);
    ASSERT_EQ(picker->rows().size(), 2);
    ASSERT_TRUE(t.buy(picker));
    ASSERT_TRUE(t.s.reload());
    // The picker, the notice and the running door count the same pass of the day.
    EXPECT_EQ(t.pickerSub, "Pass 1 of 3 today");
    EXPECT_TRUE(t.noticeToday.startsWith("Pass 1 of 3 today;")) << t.noticeToday.toStdString();
    EXPECT_EQ(t.door->runningLine()->text(), "Pass 1 of 3 today · 15:00");
    t.s.clock.advance(1);
    QTest::qWait(TodayPassDoor::kTickMs + 200);
    EXPECT_EQ(t.door->runningLine()->text(), "Pass 1 of 3 today · 14:59");

    // The pass runs out on the driven clock: the desk raises its end sheet; Return stops.
    t.s.clock.advance(15 * 60);
    ASSERT_TRUE(t.s.reload());
    t.s.desk->presentDueScreens(t.router);
    auto* end = t.up<PassEndSheet>();
    ASSERT_TRUE(end);
    EXPECT_EQ(end->model()->count, "Pass 1 of 3 today");
    QTest::keyClick(end, Qt::Key_Return);
    EXPECT_FALSE(t.router.sheet());
    EXPECT_FALSE(t.host->current());

    // Another pass, bought from the door again, ends: buy another reopens the picker.
    QApplication::setActiveWindow(&t.window);
    ASSERT_TRUE(t.press(&t.window, t.door->door()));
    ASSERT_TRUE(t.buy(t.up<PassSheet>()));
    ASSERT_TRUE(t.s.reload());
    EXPECT_EQ(t.pickerSub, "Pass 2 of 3 today");
    EXPECT_TRUE(t.noticeToday.startsWith("Pass 2 of 3 today;")) << t.noticeToday.toStdString();
    EXPECT_EQ(t.door->runningLine()->text(), "Pass 2 of 3 today · 15:00");
    t.s.clock.advance(15 * 60 + 1);
    ASSERT_TRUE(t.s.reload());
    t.s.desk->presentDueScreens(t.router);
    auto* again = t.up<PassEndSheet>();
    ASSERT_TRUE(again);
    ASSERT_TRUE(again->buyAnotherButton());
    ASSERT_TRUE(t.press(again, again->buyAnotherButton()));
    EXPECT_TRUE(t.up<PassSheet>());
}

TEST(PassSheetsWiringTest, TheDeskRaisesTheSuggestionWhichEscapeAnswers)
{
    Wired t;
    t.s.world.setPromptSheet(true);
    t.s.desk->loadPrompt();
    ASSERT_TRUE(nv::test::waitUntil([&] { return t.s.desk->promptLoaded(); }, 5000));
    ASSERT_TRUE(t.signIn());
    t.s.desk->presentDueScreens(t.router);
    auto* sheet = t.up<EmergencySheetView>();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(nv::test::waitUntil([&] { return t.s.sent("wallet", "prompt-event") == 1; }, 5000));
    QTest::keyClick(sheet, Qt::Key_Escape);
    EXPECT_FALSE(t.router.sheet());
    ASSERT_TRUE(nv::test::waitUntil([&] { return t.s.sent("wallet", "prompt-event") == 2; }, 5000));
    EXPECT_EQ(t.s.engine.sim().requests().last().items.value("choice"), "closed");
    // The server no longer asks for it.
    ASSERT_TRUE(nv::test::waitUntil([&] { return !t.s.desk->prompt().sheet.show; }, 5000));
}
