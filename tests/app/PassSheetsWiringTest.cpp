// The Today page's pass door and the focus sheets host with the pass and
// prompt sheets as the program registers them, against the engine stand-in
// and by keyboard only: the door opens the picker, continue hands the pass
// on, a paid pass counts down, its end on a driven clock brings the pass-end
// sheet, Return stops and buy another reopens the picker; the server's
// top-up suggestion comes up from the desk and answers Escape.
#include "app/FocusWiring.h"

#include "core/focus/FocusEngine.h"
#include "core/focus/V3SpendFlow.h"
#include "gui/focus/EmergencySheetView.h"
#include "gui/focus/PassLive.h"
#include "gui/focus/FocusSheetsHost.h"
#include "gui/focus/PassEndSheet.h"
#include "gui/focus/PassOptionRow.h"
#include "gui/focus/PassSheet.h"
#include "gui/focus/TodayPassDoor.h"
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
        for (const auto kind : {FocusSheet::Kind::passSheet, FocusSheet::Kind::passEnd, FocusSheet::Kind::emergency})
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
};

// A pass paid at the engine, as the pass notice pays it.
bool paid(const FocusSheet& notice)
{
    const qint64 minutes = notice.flow->kind().minutes;
    const FocusReply intent = FocusEngine::intent(QStringLiteral("pass.%1").arg(minutes), std::nullopt);
    return intent.ok && FocusEngine::spend(intent.json.value("intent").toObject().value("intent_id").toString()).ok;
}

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
    ASSERT_TRUE(t.press(picker, picker->rows()[0]));
    std::optional<FocusSheet> handed;
    QObject::connect(&t.router, &FocusRouter::changed, picker, [&] {
        if (t.router.sheet() && t.router.sheet()->kind == FocusSheet::Kind::passNotice)
            handed = t.router.sheet();
    });
    ASSERT_TRUE(t.press(picker, picker->continueButton()));
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->flow->kind(), V3SpendFlow::Kind::pass(15));

    ASSERT_TRUE(paid(*handed));
    ASSERT_TRUE(t.s.reload());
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

    // Another pass ends: buy another reopens the picker.
    ASSERT_TRUE(FocusEngine::spend(FocusEngine::intent("pass.15", std::nullopt)
                                       .json.value("intent").toObject().value("intent_id").toString())
                    .ok);
    ASSERT_TRUE(t.s.reload());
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.s.desk->promptLoaded(); }, 5000));
    ASSERT_TRUE(t.signIn());
    t.s.desk->presentDueScreens(t.router);
    auto* sheet = t.up<EmergencySheetView>();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.s.sent("wallet", "prompt-event") == 1; }, 5000));
    QTest::keyClick(sheet, Qt::Key_Escape);
    EXPECT_FALSE(t.router.sheet());
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.s.sent("wallet", "prompt-event") == 2; }, 5000));
    EXPECT_EQ(t.s.engine.sim().requests().last().items.value("choice"), "closed");
    // The server no longer asks for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !t.s.desk->prompt().sheet.show; }, 5000));
}
