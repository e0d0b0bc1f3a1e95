// The about-me sheet against the engine stand-in, by keyboard: facts typed
// and saved reach the account and come back in a new sheet; a bad phone
// keeps the sheet open and sends nothing, not even the switch; with setup
// answers stored the facts go into them instead. The other-apps switch stays
// pending across a restart and goes out once the engine is new enough.
#include "gui/setup/AboutMeSheet.h"
#include "core/base/Async.h"
#include "support/Patience.h"

#include "core/base/Prefs.h"
#include "core/engine/RunningEngine.h"
#include "core/l10n/NVText.h"
#include "core/protection/GuardState.h"
#include "core/setupdesks/AboutMeDesk.h"
#include "core/setupdesks/EngineRules.h"
#include "core/setupdesks/OtherAppsDesk.h"
#include "core/setupdesks/SetupDesk.h"
#include "gui/kit/NVField.h"
#include "gui/kit/NVMenuField.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSetupCheckbox.h"
#include "gui/kit/V3Button.h"
#include "support/AboutSim.h"
#include "support/OfflineSetupDesk.h"
#include "support/Screens.h"
#include "support/SimEngine.h"
#include "support/TempDir.h"
#include "tools/engine-sim/AboutMeReplies.h"
#include "tools/engine-sim/SimWorld.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

using namespace nv;

namespace {

AboutMeSheet* open(test::AboutSim& sim, QWidget* window)
{
    auto* sheet = new AboutMeSheet(*sim.state, {sim.setup, sim.other, *sim.about, Engine::gateVersion, "IN"}, window);
    sheet->open();
    QApplication::setActiveWindow(sheet);
    EXPECT_TRUE(QTest::qWaitForWindowActive(sheet));
    return sheet;
}

// Sends the key to whichever widget holds the focus, so a test fails if the keyboard path is
// broken. Some widget must have the focus when this is called.
void press(Qt::Key k)
{
    QTest::keyClick(QApplication::focusWidget(), k);
    QApplication::processEvents();
}

// Tabs at most 30 times, so a target outside the tab order gives false instead of an endless loop.
// If the target already has the focus, no key is sent.
bool tabTo(QWidget* target)
{
    for (int i = 0; i < 30 && QApplication::focusWidget() != target; ++i)
        press(Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

} // namespace

TEST(AboutMeSheetTest, FactsSavedToTheAccountComeBack)
{
    test::AboutSim sim;
    QWidget window;
    window.resize(800, 700);
    window.show();
    AboutMeSheet* sheet = open(sim, &window);
    // Opening asks the account.
    EXPECT_TRUE(nv::test::waitUntil([&] { return sim.asked("about-me") == 1; }, 3000));
    // Typing starts only once the account's answer is in, so no late reply can fall among the
    // keystrokes.
    ASSERT_TRUE(nv::test::waitUntil([&] { return sim.about->check() == NVAboutMeCheck::known; }, 3000));

    sheet->yearField()->setSelection(qint64(1990));
    ASSERT_TRUE(tabTo(sheet->cityField()->input()));
    // The spaces are deliberate: "  Pune " must come back as "Pune", and "98765 43210", with the
    // region "IN" passed in open(), as "+919876543210".
    QTest::keyClicks(QApplication::focusWidget(), "  Pune ");
    ASSERT_TRUE(tabTo(sheet->phoneField()->input()));
    QTest::keyClicks(QApplication::focusWidget(), "98765 43210");
    ASSERT_TRUE(tabTo(sheet->otherAppsBox()));
    press(Qt::Key_Space);
    for (const bool dark : {false, true}) {
        nvScope(sheet, {.dark = dark});
        QApplication::processEvents();
        EXPECT_FALSE(test::saveScreen(sheet, dark ? "about-me-dark" : "about-me").isEmpty());
    }
    nvScope(sheet, {});
    ASSERT_TRUE(tabTo(sheet->saveButton()));
    press(Qt::Key_Space);
    ASSERT_TRUE(nv::test::waitUntil([&] { return sheet->saved().has_value(); }, 5000));
    EXPECT_EQ(*sheet->saved(), nv::tr(QStringLiteral("mc.about.saved")));
    ASSERT_TRUE(nv::test::waitUntil([&] { return !sheet->isVisible(); }, 3000)); // closes 0.8 s later
    // The switch has a desk of its own, so the sheet's saved message does not prove that the
    // switch went out; its pending mark is checked separately.
    EXPECT_TRUE(nv::test::waitUntil([&] { return !sim.other.pending(); }, 3000));
    delete sheet;

    // A new sheet reads them back from the account.
    AboutMeDesk fresh({AboutMeDesk::liveBackend().read, AboutMeDesk::liveBackend().change, Engine::gateVersion,
                       [] { return QDateTime::currentDateTime(); }, &sim.setup, &sim.other});
    auto* again = new AboutMeSheet(*sim.state, {sim.setup, sim.other, fresh, Engine::gateVersion, "IN"}, &window);
    again->open();
    ASSERT_TRUE(nv::test::waitUntil([&] { return fresh.check() == NVAboutMeCheck::known; }, 3000));
    // The desk can know the answer a moment before the sheet has put it into its fields, so the
    // event loop gets a short turn first.
    QTest::qWait(20);
    EXPECT_EQ(again->form(), (NVAboutMe{1990, "Pune", "+919876543210", true}));
    delete again;
}

TEST(AboutMeSheetTest, ABadPhoneSendsNothingAndAnswersTakeTheFactsInstead)
{
    test::AboutSim sim;
    QWidget window;
    window.resize(800, 700);
    window.show();
    AboutMeSheet* sheet = open(sim, &window);
    // The reading made on opening must be over before the count is taken, or it would later look
    // like a request caused by the save.
    ASSERT_TRUE(nv::test::waitUntil([&] { return !sim.about->asking(); }, 3000));
    const qsizetype before = sim.asked("about-me");
    sheet->phoneField()->setText("12");
    sheet->otherAppsBox()->setChecked(true);
    sheet->save();
    EXPECT_EQ(sheet->problem(), nv::tr(QStringLiteral("mc.about.phoneBad")));
    // A request sent in the background could arrive after save() returns. The pause gives it time
    // to show up in the counts, which would otherwise pass too early.
    QTest::qWait(100);
    EXPECT_EQ(sim.asked("about-me"), before);
    EXPECT_EQ(sim.asked("other-apps"), 0);
    // The box was ticked, yet the desk's value is still off: the bad phone stops the save before
    // any part of it is applied.
    EXPECT_FALSE(sim.other.on());
    EXPECT_TRUE(sheet->isVisible());
    delete sheet;

    // With setup answers stored the facts go into them; no "about-me" change is sent.
    NVSetupAnswers answers;
    // Only this field is filled, and that is enough for the save below to put 1985 and "Goa" into
    // the stored answers.
    answers.answeredAt = 1;
    sim.setup.keepQuietly(answers);
    sheet = open(sim, &window);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !sim.about->asking(); }, 3000));
    const qsizetype reads = sim.asked("about-me");
    sheet->yearField()->setSelection(qint64(1985));
    sheet->cityField()->setText("Goa");
    sheet->save();
    // Checked without waiting, unlike the save to the account: here the message is already set
    // when save() returns.
    EXPECT_EQ(sheet->saved(), nv::tr(QStringLiteral("mc.about.saved")));
    EXPECT_EQ(sim.setup.answers()->birthYear, 1985);
    EXPECT_EQ(sim.setup.answers()->city, "Goa");
    QTest::qWait(100);
    EXPECT_EQ(sim.asked("about-me"), reads);
    delete sheet;
}

TEST(AboutMeSheetTest, TheSwitchStaysPendingAcrossARestartUntilTheEngineTakesIt)
{
    // Declared outside the inner block so the preferences file outlives the first desk; the second
    // desk can learn of the pending switch only from it.
    test::TempDir dir;
    const QString prefsFile = dir.filePath("prefs.json");
    {
        test::AboutSim old(58); // too old for the switch
        Prefs prefs(prefsFile);
        OtherAppsDesk other(prefs, OtherAppsDesk::liveBackend());
        other.set(true, true);
        QTest::qWait(100);
        EXPECT_EQ(old.asked("other-apps"), 0);
        EXPECT_TRUE(other.pending());
    }
    test::AboutSim sim(59);
    Prefs prefs(prefsFile); // the application again
    OtherAppsDesk other(prefs, OtherAppsDesk::liveBackend());
    EXPECT_TRUE(other.on());
    EXPECT_TRUE(other.pending());
    other.flush(true);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !other.pending(); }, 3000));
    EXPECT_EQ(sim.asked("other-apps"), 1);
    other.flush(true); // nothing left to send
    QTest::qWait(100);
    // Still 1 after the second flush: once the engine has taken the switch, it is no longer
    // pending and is not sent twice.
    EXPECT_EQ(sim.asked("other-apps"), 1);
}
