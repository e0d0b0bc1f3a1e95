// The server's top-up suggestion against the engine stand-in: what it
// reports and when, one answer a sheet, the top-up signed in and signed
// out, the cap; with its picture.
#include "gui/focus/EmergencySheetView.h"
#include "support/Patience.h"

#include "core/shell/AppRouter.h"
#include "gui/focus/EmergencyArt.h"
#include "gui/focus/FocusText.h"
#include "gui/kit/V3Button.h"
#include "gui/kit/V3Theme.h"
#include "gui/focus/PassLive.h"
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

struct Suggested : PassWorld {
    int closed = 0;

    // Call this before open(). The prompt is switched on in the world first and only then loaded,
    // as a load made earlier would ask a world without it. False means the prompt did not arrive
    // within five seconds, or the sign-in or reload failed.
    bool ready(bool signedIn = true)
    {
        s.world.setPromptSheet(true);
        s.desk->loadPrompt();
        if (!nv::test::waitUntil([&] { return s.desk->promptLoaded(); }, 5000))
            return false;
        return signedIn ? signIn() : s.reload(false);
    }

    // The sheet is a child of the window, yet the tests delete it themselves while the world it
    // was built on still stands. It is made the active window because keyboard focus, which the
    // Tab test relies on, needs one. EXPECT is used since gtest's ASSERT cannot stand in a
    // function that returns a value.
    EmergencySheetView* open(bool dark = false)
    {
        auto* sheet = new EmergencySheetView(*state, *s.desk, router, [this] { ++closed; }, &window);
        v3Theme(sheet, QuobiWorld::free, dark ? QuobiMode::dark : QuobiMode::light);
        sheet->open();
        QApplication::setActiveWindow(sheet);
        EXPECT_TRUE(QTest::qWaitForWindowActive(sheet));
        return sheet;
    }

    // The answers sent, in no certain order: each event travels on its own.
    QStringList choices()
    {
        QStringList out;
        for (const auto& e : events())
            if (e.value("event") == u"sheet_choice")
                out << e.value("choice");
        return out;
    }

    // Reads the whole log anew on every call, in the order the requests were recorded. Nothing
    // clears it between two sheets of one test, so counts add up across them.
    QList<QMap<QString, QString>> events()
    {
        QList<QMap<QString, QString>> out;
        for (const auto& r : s.engine.sim().requests())
            if (r.op == u"prompt-event")
                out << r.items;
        return out;
    }

    // Finds a button by its object name, so "topup:1" looks for "nv.emergency.topup:1"; null when
    // the sheet has no such button.
    V3Button* button(EmergencySheetView* sheet, const QString& key)
    {
        for (V3Button* b : sheet->buttons())
            if (b->objectName() == "nv.emergency." + key)
                return b;
        return nullptr;
    }
};

} // namespace

TEST(EmergencySheetViewTest, ShownOnceAndEscapeAnswersClosed)
{
    Suggested t;
    ASSERT_TRUE(t.ready());
    auto* sheet = t.open();
    ASSERT_TRUE(sheet->model());
    EXPECT_EQ(sheet->buttons().size(), 4);
    ASSERT_TRUE(nv::test::waitUntil([&] { return t.events().size() == 1; }, 5000));
    EXPECT_EQ(t.events()[0].value("event"), "sheet_shown");
    // A wait for a condition cannot show that nothing more comes, so a fixed pause gives a second
    // report time to arrive.
    QTest::qWait(100);
    EXPECT_EQ(t.events().size(), 1);

    QTest::keyClick(sheet, Qt::Key_Escape);
    EXPECT_EQ(t.closed, 1);
    ASSERT_TRUE(nv::test::waitUntil([&] { return t.events().size() == 2; }, 5000));
    EXPECT_EQ(t.events()[1].value("event"), "sheet_choice");
    EXPECT_EQ(t.events()[1].value("choice"), "closed");
    EXPECT_FALSE(t.events()[1].contains("button_text"));
    // Answered: nothing more, not even on a second Escape or a button.
    QTest::keyClick(sheet, Qt::Key_Escape);
    // Calls choose() directly, past the widgets, so the one-answer rule is tested in the sheet
    // itself and not in a button's state.
    sheet->choose(sheet->model()->buttons[0]);
    QTest::qWait(100);
    EXPECT_EQ(t.events().size(), 2);
    EXPECT_EQ(t.closed, 1);
    delete sheet;
}

// A new prompt model while the sheet is up redraws it, but its picture came
// in once for this showing; the title reads as a heading, and the money is
// spendable on this computer as Linux.
TEST(EmergencySheetViewTest, ANewModelRedrawsWithoutASecondEntrance)
{
    Suggested t;
    ASSERT_TRUE(t.ready());
    auto* sheet = t.open();
    ASSERT_TRUE(sheet->art());
    EXPECT_EQ(sheet->art()->entrances(), 1);
    auto* title = sheet->findChild<FocusText*>("nv.emergency.title");
    ASSERT_TRUE(title);
    EXPECT_TRUE(test::readsAsHeading(title));

    // Kept only to compare addresses: after the redraw the old picture may be gone, so it must not
    // be read through.
    EmergencyArt* first = sheet->art();
    // The server's list says "mac" and "android", and the line must read "Linux and Android": the
    // "mac" entry is worded as this computer.
    t.s.world.setSpendableOn({QStringLiteral("mac"), QStringLiteral("android")});
    t.s.desk->loadPrompt();
    ASSERT_TRUE(nv::test::waitUntil([&] { return sheet->model() && sheet->model()->deviceLine == u"Spendable on Linux and Android"; }, 5000));
    ASSERT_TRUE(sheet->art());
    EXPECT_NE(sheet->art(), first);
    QTest::qWait(50);
    // The count belongs to the new picture, which never played an entrance and stands at its final
    // state, progress 1.0, at once.
    EXPECT_EQ(sheet->art()->entrances(), 0);
    EXPECT_EQ(sheet->art()->progress(), 1.0);
    bool said = false;
    for (FocusText* line : sheet->findChildren<FocusText*>())
        said = said || (line->isVisibleTo(sheet) && line->text() == u"Spendable on Linux and Android");
    EXPECT_TRUE(said);
    delete sheet;
}

TEST(EmergencySheetViewTest, ATopUpSignedInReachesTheWalletWithItsItem)
{
    Suggested t;
    ASSERT_TRUE(t.ready());
    // The router is shared by the whole process, so a wish or tab left by an earlier test could
    // make the checks below pass by themselves.
    AppRouter::shared().setWantsRechargeItem(std::nullopt);
    AppRouter::shared().setTab(NVDestination::today);
    t.router.setSheet(FocusSheet::emergency());
    auto* sheet = t.open();
    V3Button* add = t.button(sheet, "topup:1");
    ASSERT_TRUE(add);
    EXPECT_EQ(add->text(), "Add ₹500");
    ASSERT_TRUE(test::tabTo(sheet, add));
    QTest::keyClick(add, Qt::Key_Space);
    // The key counts offers from zero while the item names the amount: "topup:1" is the second
    // offer, ₹500, hence "topup.500".
    EXPECT_EQ(AppRouter::shared().wantsRechargeItem(), QString("topup.500"));
    EXPECT_EQ(AppRouter::shared().tab(), NVDestination::wallet);
    EXPECT_FALSE(t.router.sheet()); // the router closed it, not onClose
    EXPECT_EQ(t.closed, 0);
    // Two events are the showing and the answer. They may land in either order, so the answer is
    // looked up by kind and not by position.
    ASSERT_TRUE(nv::test::waitUntil([&] { return t.events().size() == 2; }, 5000));
    EXPECT_EQ(t.choices(), QStringList{"topup:1"});
    delete sheet;

    // Only the reminder carries its words, their language and their version.
    auto* again = t.open();
    QTest::mouseClick(t.button(again, "notNow:remind3Days"), Qt::LeftButton);
    ASSERT_TRUE(nv::test::waitUntil([&] { return t.choices().size() == 2; }, 5000));
    // Stays empty if no such event is found, so the checks below fail instead of reading a wrong
    // event.
    QMap<QString, QString> remind;
    for (const auto& e : t.events())
        if (e.value("choice") == u"notNow:remind3Days")
            remind = e;
    EXPECT_EQ(remind.value("choice"), "notNow:remind3Days");
    EXPECT_EQ(remind.value("button_text"), "Remind me, at most 3 times in 7 days");
    EXPECT_EQ(remind.value("lang"), "en");
    EXPECT_FALSE(remind.value("text_version").isEmpty());
    AppRouter::shared().setWantsRechargeItem(std::nullopt);
    delete again;
}

TEST(EmergencySheetViewTest, SignedOutATopUpIsRememberedAndTheSignInAsked)
{
    Suggested t;
    ASSERT_TRUE(t.ready(false));
    // Signed out the prompt comes with its own price list.
    t.s.desk->signedOutSuggestionIfDue(QString("2026-03-01"), "2026-03-05", t.router);
    ASSERT_TRUE(nv::test::waitUntil([&] { return t.s.desk->pricing().has_value(); }, 5000));
    // Compared with a count taken before the sheet opens, so anything logged earlier does not
    // matter.
    const int before = t.events().size();
    AppRouter::shared().setWantsTodaySignIn(false);
    auto* sheet = t.open();
    QTest::keyClick(t.button(sheet, "topup:0"), Qt::Key_Space);
    EXPECT_EQ(t.closed, 1);
    // The wish is kept on the desk under its item, and the sign-in is asked for through the
    // router; the sheet closes through its callback this time.
    EXPECT_EQ(t.s.desk->topupAfterSignIn(), QString("topup.100"));
    EXPECT_TRUE(AppRouter::shared().wantsTodaySignIn());
    QTest::qWait(150);
    EXPECT_EQ(t.events().size(), before); // nothing sent, not even "sheet_shown"
    AppRouter::shared().setWantsTodaySignIn(false);
    t.s.desk->setTopupAfterSignIn(std::nullopt);
    delete sheet;
}

TEST(EmergencySheetViewTest, AnAmountPastTheCapStaysAnswerable)
{
    Suggested t;
    ASSERT_TRUE(t.ready());
    // A ₹2,000 cap over ₹1,600 in the wallet: the ₹500 offer would pass it, the ₹100 one not.
    t.s.world.setAccount(QJsonObject{
        {"linked", true}, {"device_id", "M1"}, {"updated_at", 3.0},
        {"wallet", QJsonObject{{"balance", QJsonObject{{"minor", 160000}, {"currency", "INR"}}},
                               {"balance_cap_minor", 200000}}}});
    // Both figures must have reached the state before the sheet opens. In minor units, 160000 +
    // 50000 = 210000 passes the cap of 200000, while 160000 + 10000 = 170000 does not.
    ASSERT_TRUE(t.refreshUntil([&] {
        const auto w = t.state->moneyWallet();
        return w && w->balanceCapMinor == 200000 && w->balanceMinor == 160000;
    }));
    auto* sheet = t.open();
    ASSERT_TRUE(sheet->model());
    EXPECT_TRUE(t.button(sheet, "topup:0")->isEnabled());
    EXPECT_FALSE(t.button(sheet, "topup:1")->isEnabled());
    EXPECT_TRUE(test::shownIn(sheet, "nv.emergency.cap"));
    // Its answer arriving anyway is reported, and the sheet stays open for another.
    sheet->choose(sheet->model()->buttons[1]);
    // An answer past the cap is sent but does not use up the sheet's one answer, so "notNow" below
    // can still close it.
    EXPECT_FALSE(sheet->answered());
    EXPECT_EQ(t.closed, 0);
    ASSERT_TRUE(nv::test::waitUntil([&] { return t.events().size() == 2; }, 5000));
    EXPECT_EQ(t.choices(), QStringList{"topup:1"});
    QTest::keyClick(t.button(sheet, "notNow"), Qt::Key_Space);
    EXPECT_EQ(t.closed, 1);
    delete sheet;
}

TEST(EmergencySheetViewTest, Screens)
{
    QWidget board;
    auto* row = new QHBoxLayout(&board);
    for (const bool dark : {false, true}) {
        Suggested t;
        ASSERT_TRUE(t.ready());
        auto* sheet = t.open(dark);
        // Grabbed earlier, the picture would be caught partway through its entrance.
        ASSERT_TRUE(nv::test::waitUntil([&] { return sheet->art() && sheet->art()->progress() >= 1.0; }, 3000));
        auto* shot = new QLabel(&board);
        // The grab is a copy of the pixels, so the sheet can be deleted before the board is saved.
        shot->setPixmap(sheet->grab());
        row->addWidget(shot, 0, Qt::AlignTop);
        delete sheet;
    }
    EXPECT_FALSE(test::saveScreen(&board, "emergency-sheet").isEmpty());
}
