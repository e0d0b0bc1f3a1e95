// The relocation carried out for real into a temporary folder standing for
// the applications folder, with other copies played by real processes and a
// real single-instance socket that agrees to quit or refuses.
#include "core/install/RelocateDesk.h"
#include "support/Patience.h"

#include "RelocateFixture.h"
#include "core/base/Prefs.h"
#include "core/l10n/NVText.h"
#include "platform/SingleInstance.h"
#include "support/TempDir.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

using namespace nv;
using namespace nv::test;
using K = NVRelocate::Offer::Kind;
using StageKind = RelocateDesk::Stage::Kind;

namespace {

// Gives each test a version 2.0 copy in Downloads, an empty list of other copies and counters for
// what the desk asks for. Starting, quitting and opening a folder are only recorded, while copying
// files, ending processes and talking over the socket really happen.
class RelocateDeskTest : public ::testing::Test {
protected:
    // Declared before prefs, which needs its path while being built.
    TempDir dir;
    Prefs prefs{dir.filePath("prefs.json")};
    // The desk reads this list through a callback on each look, so a test can change it while the
    // desk is alive.
    QList<RelocateLook::Other> others;
    QStringList started;
    int quits = 0;
    // Short: the socket's whole path must fit its address, below the test run's nested temporary folders.
    platform::SingleInstance other{QStringLiteral("nv-rel-") + QUuid::createUuid().toString(QUuid::Id128).left(12)};

    RelocateDeskTest() { writeApp(dir.filePath("Downloads/norvale"), "2.0"); }

    RelocateDesk::Setup setup()
    {
        RelocateDesk::Setup s = relocateSetup(dir, prefs, "Downloads/norvale");
        s.others = [this] { return others; };
        s.socketPath = other.socketPath();
        // Records the command and reports success, so a test can read what would have been
        // started.
        s.startDetached = [this](const QString& program, const QStringList& arguments) {
            started.append(program + u' ' + arguments.join(u' '));
            return true;
        };
        s.quit = [this] { ++quits; };
        s.openFolder = [this](const QString& folder) { started.append("open " + folder); };
        // Short waits keep the tests quick, yet 1500 ms is long enough to tell asking from
        // forcing; the test of a refusing copy measures against this number.
        s.askWaitMs = 1500;
        s.forceWaitMs = 1000;
        s.pollMs = 50;
        s.quitDelayMs = 0;
        return s;
    }

    // A running copy: a real process of its own, listed as a copy at `app`.
    QProcess* runningCopy(const QString& app, const char* version)
    {
        // The caller owns the process and has to keep it in a unique_ptr. It sleeps for 30 s,
        // longer than the 20 s the tests wait, so it does not end by itself in the middle of a
        // check.
        auto* p = new QProcess();
        p->start("/bin/sleep", {"30"});
        p->waitForStarted();
        others.append({p->processId(), app, {version, 0}});
        return p;
    }

    // Runs the launch check and tells whether the desk asked to be shown within 5 s. The wait
    // counts only signals that arrive after it begins, so this relies on checkAtLaunch() giving
    // its answer later, from the event loop. It gives false when nothing is to be offered.
    static bool launched(RelocateDesk& desk)
    {
        QSignalSpy shown(&desk, &RelocateDesk::showWanted);
        desk.checkAtLaunch();
        return shown.wait(5000);
    }
};

} // namespace

TEST_F(RelocateDeskTest, MovesIntoTheFolderAndStartsTheNewCopy)
{
    RelocateDesk desk(setup());
    ASSERT_TRUE(launched(desk));
    EXPECT_EQ(desk.offer().kind, K::move);
    // The folder is made only now: the offer to move did not depend on it.
    QDir().mkpath(dir.filePath("opt"));
    desk.go();
    // go() returns while the work is still under way, so the first working text can be seen here.
    EXPECT_EQ(desk.stage(), (RelocateDesk::Stage{StageKind::working, tr("relocate.working.move", "Norvale")}));
    // The desk asks to quit as its last step, so once that is counted the copy is in place and the
    // start command has been recorded.
    ASSERT_TRUE(nv::test::waitUntil([&] { return quits == 1; }, 20000)) << desk.stage().text.toStdString();
    EXPECT_EQ(AppInstall::identity(dir.filePath("opt/norvale"))->version, "2.0");
    EXPECT_EQ(desk.stage().text, tr("relocate.working.open", "Norvale"));
    ASSERT_EQ(started.size(), 1);
    // The command sleeps for a second before it starts the new program, which leaves this copy
    // time to go. The path is in quotes because a shell reads it.
    EXPECT_TRUE(started[0].startsWith("/bin/sh -c sleep 1; exec '" + dir.filePath("opt/norvale/norvale") + "'"));
}

TEST_F(RelocateDeskTest, AnotherCopyThatAgreesIsQuitBeforeTheReplace)
{
    writeApp(dir.filePath("opt/norvale"), "1.0");
    std::unique_ptr<QProcess> copy(runningCopy(dir.filePath("opt/norvale"), "1.0"));
    // The socket and the sleeping process are separate here, so the answer has to end the process
    // itself; a plain yes would leave it running until it is forced.
    other.setQuitAsk([&] {
        copy->kill(); // it quits on its own
        return true;
    });
    ASSERT_TRUE(other.listen());
    RelocateDesk desk(setup());
    ASSERT_TRUE(launched(desk));
    EXPECT_EQ(desk.offer(), NVRelocate::Offer::replace(QStringLiteral("1.0"), false));
    desk.go();
    // Stops on a failure as well, so a broken run reports its text at once and does not sit out
    // the 20 s.
    ASSERT_TRUE(nv::test::waitUntil([&] { return quits == 1 || desk.stage().kind == StageKind::failed; }, 20000));
    EXPECT_EQ(desk.stage().kind, StageKind::working) << desk.stage().text.toStdString();
    EXPECT_EQ(AppInstall::identity(dir.filePath("opt/norvale"))->version, "2.0");
}

// A refusal (a Deep Focus session there) is a copy that has not quit: forced
// after the wait like any other. The session is the engine's and outlives it.
TEST_F(RelocateDeskTest, ACopyThatRefusesIsForcedAfterTheWaitAndReplaced)
{
    writeApp(dir.filePath("opt/norvale"), "1.0");
    std::unique_ptr<QProcess> copy(runningCopy(dir.filePath("opt/norvale"), "1.0"));
    // The copy answers, but with a no.
    other.setQuitAsk([] { return false; });
    ASSERT_TRUE(other.listen());
    RelocateDesk desk(setup());
    ASSERT_TRUE(launched(desk));
    // Started before go(), so the time measured covers the whole wait after asking.
    QElapsedTimer waited;
    waited.start();
    desk.go();
    ASSERT_TRUE(nv::test::waitUntil([&] { return quits == 1 || desk.stage().kind == StageKind::failed; }, 20000));
    EXPECT_EQ(desk.stage().kind, StageKind::working) << desk.stage().text.toStdString();
    EXPECT_GE(waited.elapsed(), 1500) << "asked first, forced only after the wait";
    // The process may be gone before its QProcess object has noticed, as that takes the event
    // loop; hence a further wait.
    EXPECT_TRUE(nv::test::waitUntil([&] { return copy->state() == QProcess::NotRunning; }, 3000));
    EXPECT_EQ(copy->exitStatus(), QProcess::CrashExit); // ended by a signal
    EXPECT_EQ(AppInstall::identity(dir.filePath("opt/norvale"))->version, "2.0");
}

// The socket never listens in this test, so there is nobody to ask and the copy is ended by force.
TEST_F(RelocateDeskTest, ACopyThatDoesNotAnswerIsEndedAfterTheWait)
{
    QDir().mkpath(dir.filePath("opt"));
    // Nothing is installed at the target, and the running copy is older (1.0 against 2.0), so the
    // offer is a replace without an installed version.
    std::unique_ptr<QProcess> copy(runningCopy(dir.filePath("elsewhere/norvale"), "1.0"));
    RelocateDesk desk(setup());
    ASSERT_TRUE(launched(desk));
    EXPECT_EQ(desk.offer(), NVRelocate::Offer::replace(std::nullopt, false));
    desk.go();
    ASSERT_TRUE(nv::test::waitUntil([&] { return quits == 1 || desk.stage().kind == StageKind::failed; }, 20000));
    EXPECT_EQ(desk.stage().kind, StageKind::working) << desk.stage().text.toStdString();
    EXPECT_TRUE(nv::test::waitUntil([&] { return copy->state() == QProcess::NotRunning; }, 3000));
    EXPECT_EQ(copy->exitStatus(), QProcess::CrashExit); // ended by a signal
}

// Quitting before the newer copy has answered would leave the user with no window at all, so both
// outcomes are played in turn with one desk.
TEST_F(RelocateDeskTest, SwitchingToANewerCopyQuitsOnlyOnceItAnswered)
{
    std::unique_ptr<QProcess> copy(runningCopy(dir.filePath("elsewhere/norvale"), "3.0"));
    RelocateDesk desk(setup());
    ASSERT_TRUE(launched(desk));
    EXPECT_EQ(desk.offer(), NVRelocate::Offer::openNewer("3.0", false));

    // Nobody listens any more: this copy stays and shows the offer as it now stands.
    others.clear();
    // A new spy, so that the signal from the launch check is not taken for the answer to go().
    QSignalSpy shown(&desk, &RelocateDesk::showWanted);
    desk.go();
    ASSERT_TRUE(shown.wait(5000));
    // The newer copy has left the list, so the desk looks again and falls back to offering a move.
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(desk.stage().kind, StageKind::offer);
    EXPECT_EQ(desk.offer().kind, K::move);

    // It answers through its socket: then, and only then, this copy goes.
    others.append({copy->processId(), dir.filePath("elsewhere/norvale"), {"3.0", 0}});
    ASSERT_TRUE(other.listen());
    // Counts what reaches the other copy: one message, sent before this copy quits.
    QSignalSpy handed(&other, &platform::SingleInstance::received);
    ASSERT_TRUE(launched(desk));
    ASSERT_EQ(desk.offer().kind, K::openNewer);
    desk.go();
    ASSERT_TRUE(nv::test::waitUntil([&] { return quits == 1; }, 5000));
    EXPECT_EQ(handed.size(), 1);
    // The desk leaves a newer copy running, so the test ends it.
    copy->kill();
    copy->waitForFinished();
}

TEST_F(RelocateDeskTest, DecliningRemembersThisCopyAndSendingByHandOpensTheFolder)
{
    // The same folder name with another identifier: the desk must not replace it.
    writeApp(dir.filePath("opt/norvale"), "1.0", "org.example.other");
    RelocateDesk desk(setup());
    ASSERT_TRUE(launched(desk));
    EXPECT_EQ(desk.offer().kind, K::notOurs);
    QSignalSpy closed(&desk, &RelocateDesk::closeWanted);
    // For this offer go() does three things: it opens the folder, asks to close the window and
    // remembers the decline.
    desk.go();
    EXPECT_EQ(started, QStringList{"open " + dir.filePath("opt")});
    EXPECT_EQ(closed.size(), 1);
    EXPECT_EQ(desk.offer().kind, K::none);
    // The decline is kept as the canonical path and the version, so it belongs to this copy at
    // this place.
    EXPECT_EQ(prefs.text(RelocateDesk::kDeclineKey),
              QDir(dir.filePath("Downloads/norvale")).canonicalPath() + "|2.0");

    // With the other application out of the way a move would be offered, so the missing offer
    // below can only come from the decline.
    QFile::rename(dir.filePath("opt/norvale"), dir.filePath("opt/gone"));
    RelocateDesk again(setup());
    again.checkAtLaunch();
    // No signal is expected, so there is nothing to wait for but a fixed time in which the check
    // can finish.
    QTest::qWait(300);
    EXPECT_EQ(again.offer().kind, K::none); // the decline silences this copy
}

// Choosing the own folder makes the desk look again with another target: version 1.0 in the shared
// folder no longer counts, and the offer turns from replace to move.
TEST_F(RelocateDeskTest, TheAccountsOwnFolderTakesThePlaceOfTheSharedOne)
{
    writeApp(dir.filePath("opt/norvale"), "1.0");
    RelocateDesk::Setup s = setup();
    // This folder does not exist yet; the move creates it.
    s.ownFolder = dir.filePath("home/.local/opt");
    RelocateDesk desk(s);
    ASSERT_TRUE(launched(desk));
    EXPECT_EQ(desk.offer().kind, K::replace);
    QSignalSpy shown(&desk, &RelocateDesk::showWanted);
    desk.useOwnFolder();
    ASSERT_TRUE(shown.wait(5000));
    EXPECT_EQ(desk.offer().kind, K::move);
    EXPECT_EQ(prefs.text(RelocateDesk::kFolderKey), "own");
    desk.go();
    ASSERT_TRUE(nv::test::waitUntil([&] { return quits == 1; }, 20000)) << desk.stage().text.toStdString();
    EXPECT_EQ(AppInstall::identity(dir.filePath("home/.local/opt/norvale"))->version, "2.0");
    // The copy in the shared folder stays as it was.
    EXPECT_EQ(AppInstall::identity(dir.filePath("opt/norvale"))->version, "1.0");
}
