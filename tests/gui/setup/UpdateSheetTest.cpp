// The engine update sheet over the real install flow: the fixture installer is
// staged and run by the real root script through the administrator stand-in,
// and the flow pings the engine stand-in.
#include "gui/setup/UpdateSheet.h"
#include "gui/setup/UpdateOffer.h"
#include "support/Patience.h"

#include "core/base/Prefs.h"
#include "core/install/EngineInstall.h"
#include "core/install/FixtureInstall.h"
#include "core/install/RelocateDesk.h"
#include "core/install/RelocateFixture.h"
#include "gui/install/InstallProgressView.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSpinner.h"
#include "support/GuardStore.h"
#include "support/Screens.h"
#include "support/SimEngine.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;
using Kind = InstallFlow::Phase::Kind;

namespace {

// Each test gets its own fixture install, preferences file and guard store. run must be declared
// before prefs, because the preferences file lies in the folder that run makes. The flow and the
// sheets are locals of the tests, so they are gone before these members are.
class UpdateSheetTest : public ::testing::Test {
protected:
    test::FixtureInstall run;
    Prefs prefs{run.places.dir().filePath("prefs.json")};
    test::guard::Store guard;
    QList<Engine::InstallOptions> asked;

    void SetUp() override
    {
        guard.install(30);
        guard.make();
    }

    // Starts from the live calls and replaces three of them. The install call still goes through
    // Engine::install, only with the fixture's own setup as a third argument. The lambda keeps a
    // pointer to the fixture, so a flow built from this must not outlive the test.
    InstallFlow::Backend backend()
    {
        InstallFlow::Backend b = InstallFlow::Backend::live();
        b.install = [this](const Engine::InstallOptions& o, const Engine::OutputHandler& out) {
            asked << o;
            return Engine::install(o, out, run.setup);
        };
        // Both certificate calls answer yes at once, so the outcome of a run does not hang on what
        // this machine trusts.
        b.certificateTrusted = [] { return true; };
        b.trustCertificate = [] { return EngineResult{true, {}, {}}; };
        return b;
    }

    // The tests send Return and Escape to the sheet, so it must be the active window first. A
    // false answer means the window system did not activate it within Qt's default wait.
    static bool active(QWidget* w)
    {
        w->activateWindow();
        return QTest::qWaitForWindowActive(w);
    }
};

} // namespace

TEST_F(UpdateSheetTest, UpdateNowRunsTheFixtureInstallerAndDoneClosesTheSheet)
{
    test::SimEngine engine;
    ASSERT_TRUE(engine.started());
    InstallFlow flow(backend(), &prefs);
    UpdateSheet sheet(flow, *guard.store, &prefs, [] { return qint64(41); });
    sheet.show();
    ASSERT_TRUE(active(&sheet));
    EXPECT_TRUE(sheet.updateButton()->isVisible());
    EXPECT_FALSE(sheet.progress()->isVisible());
    EXPECT_EQ(sheet.offerLabel()->text(), UpdateSheet::offerText(*guard.store, 41));
    EXPECT_EQ(sheet.windowTitle(), "An engine update is ready.");
    test::saveScreen(&sheet, QStringLiteral("onboarding-update-sheet"));
    NVScope::on(&sheet).set({.dark = true});
    test::saveScreen(&sheet, QStringLiteral("onboarding-update-sheet-dark"));
    NVScope::on(&sheet).set({});

    // Nothing stored and no health report: both filters on, 15 minutes.
    QTest::keyClick(&sheet, Qt::Key_Return);
    EXPECT_EQ(flow.mode(), InstallFlow::Mode::update);
    EXPECT_TRUE(flow.running());
    EXPECT_FALSE(sheet.updateButton()->isVisible());
    EXPECT_TRUE(sheet.progress()->isVisible());
    // Update now while running changes nothing.
    sheet.updateNow();
    // Waits for the run to leave running, not for done: a failed script then ends the wait at
    // once, and the next check prints its reason instead of timing out after 30 seconds.
    ASSERT_TRUE(nv::test::waitUntil([&] { return flow.phase().kind != Kind::running; }, 30'000));
    ASSERT_EQ(flow.phase().kind, Kind::done) << flow.phase().text.toStdString();
    // updateNow() was called while the run from Return was still going. One entry shows that the
    // second call started no second install.
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(flow.log().contains("limit=15 family=on")) << flow.log().toStdString();
    EXPECT_EQ(prefs.boolValue("strictNetwork"), true);
    EXPECT_EQ(sheet.progress()->titleLabel()->text(), "The engine is up to date.");
    // The window's own title and the name a reader speaks follow the state too.
    EXPECT_EQ(sheet.windowTitle(), "The engine is up to date.");
    EXPECT_EQ(sheet.accessibleName(), "The engine is up to date.");
    ASSERT_TRUE(sheet.doneButton()->isVisible());
    test::saveScreen(&sheet, QStringLiteral("onboarding-update-done"));

    QTest::keyClick(&sheet, Qt::Key_Return);
    EXPECT_EQ(flow.phase().kind, Kind::idle);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
}

TEST_F(UpdateSheetTest, LaterAndAFailureBackToRestCloseTheSheet)
{
    QFile f(test::FixtureInstall::fixture("norvale-install.sh"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The two assignments go ahead of the script's own text so that they are set when its steps
    // run. The copy in the fixture's app folder is overwritten; the fixture file is only read.
    run.places.dir().write("app/resources/norvale-install.sh", "FAIL_AT=3\nFAIL_LINE='disk full'\n" + f.readAll());
    prefs.setBool("contentFilter", false);
    prefs.setInt("dailyLimit", 7); // not one of the offered limits
    // The stored false for the content filter is kept, the second filter has nothing stored and
    // stays on, and 7 falls back to 15.
    EXPECT_EQ(UpdateSheet::choices(*guard.store, prefs), (UpdateSheet::Choices{false, true, 15}));

    InstallFlow flow(backend(), &prefs);
    {
        // This sheet ends with its block, so only one sheet at a time follows the flow. Escape
        // starts no run, which leaves the flow unused for the second sheet.
        UpdateSheet sheet(flow, *guard.store, &prefs, [] { return qint64(41); });
        sheet.show();
        ASSERT_TRUE(active(&sheet));
        QTest::keyClick(&sheet, Qt::Key_Escape);
        EXPECT_EQ(sheet.result(), QDialog::Rejected);
        EXPECT_FALSE(flow.running());
    }
    UpdateSheet sheet(flow, *guard.store, &prefs, [] { return qint64(41); });
    sheet.show();
    sheet.updateButton()->click();
    // The run's title and rule hold still in the head, its steps scroll in the body.
    ASSERT_TRUE(flow.running());
    // Head and body each have a progress view of the same run. The title must show only in the
    // head and the steps only in the body, so both views are checked for both.
    EXPECT_TRUE(sheet.headPart()->isAncestorOf(sheet.progressHead()));
    EXPECT_TRUE(sheet.progressHead()->titleLabel()->isVisible());
    EXPECT_FALSE(sheet.progress()->titleLabel()->isVisible());
    EXPECT_TRUE(sheet.progress()->stepRow(0)->isVisible());
    EXPECT_FALSE(sheet.progressHead()->stepRow(0)->isVisible());
    EXPECT_TRUE(sheet.progress()->spinner(flow.step())->isVisible());
    test::saveScreen(&sheet, QStringLiteral("onboarding-update-sheet-running"));
    ASSERT_TRUE(nv::test::waitUntil([&] { return flow.phase().kind != Kind::running; }, 30'000));
    ASSERT_EQ(flow.phase().kind, Kind::failed);
    // Entry 0 belongs to this sheet, because the first one was dismissed before any install. The
    // stored contentFilter of false arrives as adultFilter off.
    EXPECT_TRUE(!asked.at(0).adultFilter);
    // The outcome buttons stand in the foot; the body keeps the reason.
    InstallProgressView* buttons = sheet.progressButtons();
    EXPECT_TRUE(sheet.footPart()->isAncestorOf(buttons));
    ASSERT_TRUE(buttons->buttonsShown());
    EXPECT_FALSE(sheet.progress()->buttonsShown());
    EXPECT_TRUE(sheet.progress()->outcomeLabel()->isVisible());
    test::saveScreen(&sheet, QStringLiteral("onboarding-update-sheet-failed"));
    // Its own Later puts the flow to rest, which closes the sheet.
    EXPECT_EQ(buttons->firstButton()->text(), "Later");
    buttons->firstButton()->click();
    EXPECT_EQ(flow.phase().kind, Kind::idle);
    EXPECT_FALSE(sheet.isVisible());
}

TEST_F(UpdateSheetTest, TheWindowOffersTheUpdateOnceAndNotBesideAMoveOffer)
{
    InstallFlow flow(backend(), &prefs);
    QWidget window;
    bool outdated = false, movePending = true;
    // Both conditions are read through references, so changing the two locals changes what the
    // next consider() finds.
    auto* offer = new UpdateOffer(window, *guard.store, flow, [&] { return movePending; }, [&] { return outdated; });
    window.show();
    offer->consider();
    outdated = true;
    offer->consider(); // a move offer waits
    EXPECT_FALSE(offer->offered());
    movePending = false;
    offer->consider();
    ASSERT_TRUE(offer->offered());
    ASSERT_NE(offer->sheet(), nullptr);
    offer->sheet()->laterButton()->click();
    // The sheet may outlive the click, so the event loop gets a short turn before the pointer is
    // checked.
    QTest::qWait(20);
    EXPECT_EQ(offer->sheet(), nullptr); // closed and gone
    offer->consider();
    EXPECT_EQ(offer->sheet(), nullptr); // once while the window lives, also after Later
}

// The move offer clearing brings the update at once, with no change of the
// protection state to wait for.
TEST_F(UpdateSheetTest, TheUpdateIsOfferedWhenTheMoveOfferClears)
{
    test::TempDir places;
    test::writeApp(places.filePath("Downloads/norvale"), "2.0");
    Prefs relocatePrefs{places.filePath("prefs.json")};
    RelocateDesk relocate(test::relocateSetup(places, relocatePrefs, "Downloads/norvale"));
    // The spy is set up before the check starts, so a signal sent early is not missed.
    QSignalSpy shown(&relocate, &RelocateDesk::showWanted);
    relocate.checkAtLaunch();
    ASSERT_TRUE(shown.wait(5000));
    ASSERT_NE(relocate.offer().kind, NVRelocate::Offer::Kind::none);

    InstallFlow flow(backend(), &prefs);
    QWidget window;
    auto* offer = new UpdateOffer(window, *guard.store, flow, {}, [] { return true; });
    offer->holdWhileMoveOffered(relocate);
    window.show();
    offer->consider();
    EXPECT_FALSE(offer->offered()) << "held back while the move is offered";

    relocate.notNow();
    ASSERT_EQ(relocate.offer().kind, NVRelocate::Offer::Kind::none);
    // No second consider() is called: declining the move must by itself bring the offer.
    EXPECT_TRUE(offer->offered());
    ASSERT_NE(offer->sheet(), nullptr);
    offer->sheet()->laterButton()->click();
}
