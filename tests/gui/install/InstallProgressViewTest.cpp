// The install progress view over a real flow whose installer is held at a
// chosen point: what it says per phase, what its buttons do, and the sheet
// of three runs written to screens/install-progress.png.
#include "gui/install/InstallProgressView.h"
#include "support/Patience.h"

#include "core/base/Prefs.h"
#include "gui/install/InstallProgressRule.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVSpinner.h"
#include "gui/kit/QuobiWait.h"
#include "core/kit/NVWaitStep.h"
#include "support/Gallery.h"
#include "support/Screens.h"
#include "support/TempDir.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSemaphore>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace nv;
using Kind = InstallFlow::Phase::Kind;

namespace {

// An installer that prints its lines, then waits for the test to let it end.
struct HeldInstaller {
    // Each entry is handed over in one call and may hold several lines, as real output arrives in
    // pieces that do not follow the line ends.
    QStringList chunks;
    EngineResult result{true, {}, {}};
    // Shared with the install closure, so the semaphore still exists if the waiting call ends
    // after this object is gone.
    std::shared_ptr<QSemaphore> gate = std::make_shared<QSemaphore>(0);
    bool certTrusted = true;
    bool trustOk = true;

    InstallFlow::Backend backend()
    {
        InstallFlow::Backend b;
        // chunks, result and gate are copied when backend() is called, so they must be set before
        // it. certTrusted and trustOk are read through this object at each call, so a test may
        // change them later, and the installer has to outlive the flow.
        b.install = [chunks = chunks, result = result, gate = gate](const Engine::InstallOptions&,
                                                                     const Engine::OutputHandler& out) {
            for (const QString& c : chunks)
                out(c);
            // Blocks the thread that runs the install until release() is called, which freezes the
            // flow at the last line printed.
            gate->acquire();
            return result;
        };
        b.certificateTrusted = [this] { return certTrusted; };
        b.trustCertificate = [this] { return EngineResult{trustOk, {}, {}}; };
        b.ping = [] { return true; };
        // Any pause the flow makes passes at once, so the tests do not wait for real time.
        b.sleep = [](int) {};
        return b;
    }
    // May be called before the run starts: the semaphore keeps the permit, and the install then
    // passes without stopping.
    void release() { gate->release(); }
    // A test that stops early must not leave the installer waiting.
    ~HeldInstaller() { gate->release(100); }
};

class InstallProgressViewTest : public ::testing::Test {
protected:
    test::TempDir dir;
    Prefs prefs{dir.filePath("prefs.json")};

    // The name a screen reader hears is the step followed by its state, so one string checks both.
    static QString rowName(const InstallProgressView& view, int i) { return view.stepRow(i)->accessibleName(); }
};

} // namespace

TEST_F(InstallProgressViewTest, FollowsARunToItsFailureAndGoesBackToRest)
{
    HeldInstaller installer;
    // The installer counts nine stages and the view six steps. The heading [4/9] puts the flow at
    // step 2, counted from 0, which is the third row.
    installer.chunks = {"==> [1/9] Getting\n", "==> [4/9] Certificate\n  downloading https://x/e.tgz\n"};
    // The failed output repeats the heading before the error, so the view has to pick the line
    // that tells the person something.
    installer.result = {false, "==> [4/9] Certificate\nERROR: no room left on the disk\n", {}};
    InstallFlow flow(installer.backend(), &prefs);
    InstallProgressView view(flow, [] { return false; }, &prefs);
    view.resize(520, 700);
    view.show();

    EXPECT_EQ(view.titleLabel()->text(), "Installing the protection.");
    // At rest the first step carries no state, while those after it are already "to come".
    EXPECT_EQ(rowName(view, 0), "Getting the filter engine");
    EXPECT_EQ(rowName(view, 1), "Setting up the filter: to come");
    EXPECT_FALSE(view.buttonsShown());

    flow.run(InstallFlow::Mode::install, false, false, 15, std::nullopt, true);
    // The installer is now held at the gate, so the state stays as it is for all the checks that
    // follow.
    ASSERT_TRUE(nv::test::waitUntil([&] { return flow.step() == 2; }, 5000));
    ASSERT_NE(view.wait(), nullptr);
    EXPECT_EQ(view.wait()->line(), NVWaitSteps::line(NVWaitStep::install));
    EXPECT_FALSE(view.middleLine()->isVisibleTo(&view)) << "the detail waits for the run's end";
    EXPECT_EQ(rowName(view, 1), "Setting up the filter: done");
    EXPECT_EQ(rowName(view, 2), "Preparing the filter for your browsers: in progress");
    EXPECT_EQ(rowName(view, 3), "Starting protection: to come");
    // Step 2 is running, so steps 0 and 1 are the two that count as done.
    EXPECT_EQ(view.rule()->accessibleName(), "Install progress: 2 of 6 steps done");
    EXPECT_FALSE(view.buttonsShown());
    // The running step turns a spinner in place of a glyph.
    for (int i = 0; i < InstallFlow::kSteps; ++i)
        EXPECT_EQ(view.spinner(i)->isVisible(), i == 2) << i;

    installer.release();
    ASSERT_TRUE(nv::test::waitUntil([&] { return flow.phase().kind == Kind::failed; }, 5000));
    EXPECT_EQ(view.wait(), nullptr);
    // Made from the "downloading" line of the output: the address is replaced by a sentence, and
    // the raw line remains in the log.
    EXPECT_EQ(view.middleLine()->text(), "Downloading the engine (about 55 MB)…");
    EXPECT_EQ(view.titleLabel()->text(), "That didn't finish.");
    // The heading in front of the error has been dropped.
    EXPECT_EQ(view.outcomeLabel()->text(), "ERROR: no room left on the disk");
    EXPECT_EQ(view.outcomeLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(rowName(view, 2), "Preparing the filter for your browsers: stopped");
    ASSERT_TRUE(view.buttonsShown());
    EXPECT_EQ(view.firstButton()->text(), "Back");
    EXPECT_EQ(view.secondButton()->text(), "Try again");

    // The log stays closed after a failure until the person asks for it.
    EXPECT_FALSE(view.logView()->isVisible());
    QTest::mouseClick(view.detailsButton(), Qt::LeftButton);
    EXPECT_TRUE(view.logView()->isVisible());
    EXPECT_TRUE(view.logView()->toPlainText().contains("downloading https://x/e.tgz"));

    QTest::mouseClick(view.firstButton(), Qt::LeftButton);
    EXPECT_EQ(flow.phase().kind, Kind::idle);
    EXPECT_EQ(flow.step(), 2) << "going back keeps how far the run came";
    EXPECT_FALSE(view.buttonsShown());
}

TEST_F(InstallProgressViewTest, AsksForTheCertificateAgainAndEndsDone)
{
    HeldInstaller installer;
    installer.certTrusted = false;
    installer.trustOk = false;
    // One permit is enough for the whole test. Trying the certificate again must not run the
    // installer a second time, or it would block at the gate and the waits below would run out.
    installer.release();
    InstallFlow flow(installer.backend(), &prefs);
    InstallProgressView view(flow, [] { return true; }, &prefs);
    view.resize(520, 700);
    view.show();
    flow.run(InstallFlow::Mode::update, false, false, 15, std::nullopt, false);
    ASSERT_TRUE(nv::test::waitUntil([&] { return flow.phase().kind == Kind::needsCert; }, 5000));
    EXPECT_EQ(view.titleLabel()->text(), "Installed. One more yes.");
    // The installation itself has succeeded, so the row waits for the person instead of reading
    // "stopped".
    EXPECT_EQ(rowName(view, 4), "Asking this computer to trust Norvale’s filter: waiting for you");
    EXPECT_EQ(view.firstButton()->text(), "Close");
    EXPECT_EQ(view.secondButton()->text(), "Trust the certificate");

    // Takes effect although the backend was made earlier, because its closure reads this field.
    // certTrusted stays false, so it is the successful answer to the request that ends the run as
    // done.
    installer.trustOk = true;
    QTest::mouseClick(view.secondButton(), Qt::LeftButton);
    ASSERT_TRUE(nv::test::waitUntil([&] { return flow.phase().kind == Kind::done; }, 5000));
    EXPECT_EQ(view.titleLabel()->text(), "The engine is up to date.");
    for (int i = 0; i < InstallFlow::kSteps; ++i)
        EXPECT_TRUE(rowName(view, i).endsWith(": done")) << i;
    // The rule counts the certificate step too, so it is full only now.
    EXPECT_EQ(view.rule()->accessibleName(), "Install progress: 6 of 6 steps done");

    // Closing the question instead keeps the certificate pending.
    installer.trustOk = false;
    // Starts from a finished run; with trustOk false again the flow goes back to asking.
    flow.retryCertificate();
    ASSERT_TRUE(nv::test::waitUntil([&] { return flow.phase().kind == Kind::needsCert; }, 5000));
    QTest::mouseClick(view.firstButton(), Qt::LeftButton);
    // The choice is kept in the prefs, as the flow returns to idle and no longer knows of the open
    // question itself.
    EXPECT_EQ(prefs.boolValue("nv.cert.pending"), true);
    EXPECT_EQ(flow.phase().kind, Kind::idle);
}

// A finished first install says protection is on only when every other screen
// would, and turns to it as soon as the store says so.
TEST_F(InstallProgressViewTest, AFinishedInstallSaysProtectionIsOnOnlyWhenItIs)
{
    HeldInstaller installer;
    installer.release();
    InstallFlow flow(installer.backend(), &prefs);
    InstallProgressView view(flow, [] { return true; }, &prefs);
    bool protectedNow = false;
    view.setProtectedNow([&protectedNow] { return protectedNow; });
    view.resize(520, 700);
    view.show();
    flow.run(InstallFlow::Mode::install, false, false, 15, std::nullopt, false);
    ASSERT_TRUE(nv::test::waitUntil([&] { return flow.phase().kind == Kind::done; }, 5000));
    // The installer has finished, but the closure still answers false, so the title must not claim
    // more than the installation.
    EXPECT_EQ(view.titleLabel()->text(), "Installed. Protection isn't on yet.");
    protectedNow = true;
    // Changing the variable alone tells the view nothing; handing the closure over again makes it
    // ask anew.
    view.setProtectedNow([&protectedNow] { return protectedNow; });
    EXPECT_EQ(view.titleLabel()->text(), "Installed. Protection is on.");
}

TEST_F(InstallProgressViewTest, WritesTheSheetOfThreeRuns)
{
    QWidget* canvas = test::galleryCanvas(false);
    std::unique_ptr<QWidget> owner(canvas);
    auto* row = new QHBoxLayout(canvas);
    row->setContentsMargins(24, 24, 24, 24);
    row->setSpacing(32);

    HeldInstaller running, cert, failed;
    // A single piece with two headings and a detail line: the flow must read them all and end at
    // the last heading, step 2.
    running.chunks = {"==> [2/9] a\n==> [4/9] b\n  verified (SHA-256)\n"};
    // Neither trusted already nor trusted when asked, so this run stops at the certificate
    // question.
    cert.certTrusted = cert.trustOk = false;
    cert.release();
    failed.chunks = {"==> [5/9] Starting\n"};
    failed.result = {false, "==> [5/9] Starting\n❌ The engine did not start: port 8080 is taken.\n", {}};
    failed.release();
    std::vector<std::unique_ptr<InstallFlow>> flows;
    for (HeldInstaller* h : {&running, &cert, &failed}) {
        // backend() copies the lines and the result, so the three installers had to be filled in
        // before this loop.
        flows.push_back(std::make_unique<InstallFlow>(h->backend(), &prefs));
        auto* view = new InstallProgressView(*flows.back(), [] { return true; }, &prefs, canvas);
        view->setFixedWidth(420);
        row->addWidget(view, 0, Qt::AlignTop);
        flows.back()->run(InstallFlow::Mode::install, false, false, 15, std::nullopt, true);
    }
    // Each run is waited for at its own resting place: the first held at the gate, the second at
    // the question, the third failed. Only then does the picture show three settled states.
    ASSERT_TRUE(nv::test::waitUntil([&] { return flows[0]->step() == 2; }, 5000));
    ASSERT_TRUE(nv::test::waitUntil([&] { return flows[1]->phase().kind == Kind::needsCert; }, 5000));
    ASSERT_TRUE(nv::test::waitUntil([&] { return flows[2]->phase().kind == Kind::failed; }, 5000));
    canvas->resize(1400, 720);
    canvas->show();
    EXPECT_FALSE(test::saveScreen(canvas, "install-progress").isEmpty());
    // The first run was held for the picture; it is let go and waited for here, so no install is
    // still blocked when the test ends.
    running.release();
    ASSERT_TRUE(nv::test::waitUntil([&] { return !flows[0]->running(); }, 5000));
}

// A slice draws its own pieces only, and only the body speaks.
TEST_F(InstallProgressViewTest, EachSliceDrawsItsOwnPieces)
{
    HeldInstaller installer;
    // No lines are printed before the failure, so the error comes from the result alone.
    installer.result = {false, "ERROR: no room left on the disk\n", {}};
    installer.release();
    InstallFlow flow(installer.backend(), &prefs);
    using Part = InstallProgressView::Part;
    struct Shown {
        Part part;
        bool title, steps, outcome, buttons;
    };
    // Each piece appears in "all" and in just one of the three slices, so the slices put together
    // show everything once.
    const Shown slices[] = {
        {Part::all, true, true, true, true},
        {Part::head, true, false, false, false},
        {Part::body, false, true, true, false},
        {Part::buttons, false, false, false, true},
    };
    std::vector<std::unique_ptr<InstallProgressView>> views;
    // The four views share one flow and are made before the run, so each has to follow it by
    // itself.
    for (const Shown& s : slices) {
        views.push_back(std::make_unique<InstallProgressView>(flow, [] { return false; }, &prefs, nullptr, s.part));
        // Every view is shown as a window of its own, since isVisible() is false for any child of
        // a window that is not shown.
        views.back()->show();
    }
    flow.run(InstallFlow::Mode::install, false, false, 15, std::nullopt, true);
    // Only a failed run has an outcome and buttons as well as a title and steps, so each column of
    // the table can be checked.
    ASSERT_TRUE(nv::test::waitUntil([&] { return flow.phase().kind == Kind::failed; }, 5000));
    for (std::size_t i = 0; i < views.size(); ++i) {
        // Adds the index of the slice to a failed check, which would otherwise not tell which of
        // the four views it was.
        SCOPED_TRACE(int(i));
        InstallProgressView& v = *views[i];
        EXPECT_EQ(v.titleLabel()->isVisible(), slices[i].title);
        // The rule belongs to the head and goes with the title.
        EXPECT_EQ(v.rule()->isVisible(), slices[i].title);
        EXPECT_EQ(v.stepRow(0)->isVisible(), slices[i].steps);
        // The button for the log goes with the steps in the body, not with the buttons at the end.
        EXPECT_EQ(v.detailsButton()->isVisible(), slices[i].steps);
        EXPECT_EQ(v.outcomeLabel()->isVisible(), slices[i].outcome);
        EXPECT_EQ(v.buttonsShown(), slices[i].buttons);
    }
}
