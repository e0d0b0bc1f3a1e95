// The engine install flow: the installer's lines turned into steps, the
// failure sentence, and whole runs of a fixture installer through the real
// root script, with the certificate step and pings to the engine stand-in.
#include "core/install/InstallFlow.h"
#include "support/Patience.h"

#include "FixtureInstall.h"
#include "ScriptPlaces.h"
#include "core/base/Prefs.h"
#include "support/FakeAdminRunner.h"
#include "support/SimEngine.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;
using Kind = InstallFlow::Phase::Kind;

// Drives InstallFlow at three levels: single pieces of installer text fed to consume(), runs with
// a backend that answers at once, and whole runs of the fixture installer. In a whole run the
// installer's lines move the step forward, then come the certificate and the pings, and the phase
// says how it ended. Backend functions can run off the GUI thread, so tests wait for the end of a
// run before they read what those functions recorded. Choices are kept in a Prefs file inside a
// temporary folder.
TEST(InstallFlowTest, ReadsStepsAndDetailsFromTheInstallersLines)
{
    test::TempDir dir;
    Prefs prefs(dir.filePath("prefs.json"));
    struct Case {
        int stepBefore;
        QString detailBefore;
        QString chunk;
        int step;
        QString detail;
    };
    // The installer counts nine stages and the flow has fewer steps, so [4/9] is step 2 and [7/9]
    // is step 3. A stage line also clears the detail, even [0/9], which moves no step. In a piece
    // with several lines the last match wins, and the step may go back: [3/9] followed by [1/9]
    // ends at 0. An expected detail of "x" means unchanged.
    const Case cases[] = {
        {0, "x", "==> [4/9] Installing the certificate\n", 2, ""},
        {0, "x", "==> [7/9] proxy engine is running", 3, "Protection is running."},
        {2, "x", "==> [0/9] nothing\n", 2, ""},
        {1, "x", "==> [3/9] a\n==> [1/9] b\n", 0, ""},
        {0, "x", "  WARNING: low disk space  \n", 0, "WARNING: low disk space"},
        {0, "x", "\tBootstrap failed: 5\n", 0, "Bootstrap failed: 5"},
        {0, "x", "  downloading https://x/y\n  verified (SHA-256)\n", 0, "Engine verified."},
        {0, "x", "engine OK\n", 0, "Engine ready."},
        {0, "x", "certificate trusted\n", 0, "Certificate created."},
        {0, "x", "nothing we know\n", 0, "x"},
        // A line cut between two pieces is two lines: neither half matches.
        {0, "x", "==> [5", 0, "x"},
    };
    for (const Case& c : cases) {
        InstallFlow flow(test::FixtureInstall::quiet(), &prefs);
        // Bring the flow to the state before the chunk through its own lines.
        if (c.stepBefore == 1)
            flow.consume("==> [2/9] a\n");
        if (c.stepBefore == 2)
            flow.consume("==> [4/9] a\n");
        // A warning line is the way to plant a known detail. It has to come after the stage line
        // above, which would clear it again.
        flow.consume("WARNING " + c.detailBefore + "\n");
        const QString before = flow.detail();
        flow.consume(c.chunk);
        EXPECT_EQ(flow.step(), c.step) << c.chunk.toStdString();
        EXPECT_EQ(flow.detail(), c.detail == "x" ? before : c.detail) << c.chunk.toStdString();
        // The log keeps the raw piece, including lines that matched nothing.
        EXPECT_TRUE(flow.log().endsWith(c.chunk));
    }
}

TEST(InstallFlowTest, TurnsTheInstallersOutputIntoOneSentence)
{
    // The order of preference shows here: a cross line beats an ERROR line even when it comes
    // later, then ERROR, then WARNING, then the last line with text. Cancelling and the Norvale
    // Test conflict have sentences of their own.
    const std::pair<QString, QString> cases[] = {
        {"ERROR one\nstep done\n❌ could not verify\n", "could not verify"},
        {"ERROR one\nstep done\n", "ERROR one"},
        {"a\n  WARNING: disk full \nb\n", "WARNING: disk full"},
        {"all good\nfinished\n", "The installer stopped right after: “finished”. The details below have the full log."},
        {"", "The installer stopped early. The details below have the log."},
        {" \n\t\n", "The installer stopped early. The details below have the log."},
        {"execution error: User canceled. (-128)", "You cancelled the password dialog — nothing was changed."},
        {"==> [1/9] a" + Engine::kCancelledNote, "You cancelled the password dialog — nothing was changed."},
        {"ERROR: Norvale is installed, so Norvale Test will not install",
         "Norvale is installed on this computer, so Norvale Test will not install. Nothing was changed: your Norvale keeps working."},
    };
    for (const auto& [output, message] : cases)
        EXPECT_EQ(InstallFlow::friendly(output), message) << output.toStdString();

    const QString longLine(200, u'y');
    // A last line of 200 characters is cut to its first 120 before it is put in quotes.
    EXPECT_EQ(InstallFlow::friendly(longLine), "The installer stopped right after: “" + QString(120, u'y')
                                                   + "”. The details below have the full log.");
    EXPECT_EQ(InstallFlow::stepName(4), "Asking this computer to trust Norvale’s filter");
    // Numbers outside the named steps give an empty name and not an error, and a finished run does
    // reach step 6.
    EXPECT_EQ(InstallFlow::stepName(6), "");
    EXPECT_EQ(InstallFlow::stepName(-1), "");
}

TEST(InstallFlowTest, HandsTheChoicesOnAndRetriesWithTheLastRun)
{
    test::TempDir dir;
    Prefs prefs(dir.filePath("prefs.json"));
    QList<Engine::InstallOptions> seen;
    InstallFlow::Backend b = test::FixtureInstall::quiet();
    b.install = [&seen](const Engine::InstallOptions& o, const Engine::OutputHandler&) {
        seen << o; // runs off the GUI thread, read only after the run ended
        return EngineResult{false, "ERROR stop", {}};
    };
    InstallFlow flow(b, &prefs);
    const auto ended = [&flow] { return flow.phase().kind == Kind::failed; };

    // Consent is passed as true on purpose: the check further down shows that update mode drops
    // it. The pair holds the YT limit first and the IG limit second.
    flow.run(InstallFlow::Mode::update, true, false, 10, std::pair<qint64, qint64>{5, 10}, true);
    flow.run(InstallFlow::Mode::install, false, false, 5, std::nullopt, false); // pressed twice: ignored
    ASSERT_TRUE(nv::test::waitUntil([&] { return ended(); }, 5000));
    EXPECT_EQ(flow.phase().text, "ERROR stop");
    flow.retry();
    ASSERT_TRUE(nv::test::waitUntil([&] { return ended(); }, 5000));
    // Two runs, the first and its retry, prove that the second press never reached the backend.
    ASSERT_EQ(seen.size(), 2);
    EXPECT_TRUE(seen[0].adultFilter);
    EXPECT_FALSE(seen[0].installConsent) << "an update never sends consent";
    EXPECT_EQ(seen[0].ytLimit, 5);
    EXPECT_EQ(seen[0].igLimit, 10);
    // The retry repeats the options of the last run in full, site limits included.
    EXPECT_EQ(seen[1], seen[0]);
    // Starting a run also stores its choices, which is what a flow without a last run falls back
    // on later.
    EXPECT_EQ(prefs.boolValue("contentFilter"), true);
    EXPECT_EQ(prefs.intValue("dailyLimit"), 10);

    // A last run with one site limit only goes again without either.
    InstallFlow single(b, &prefs);
    // This run leaves strict network on and a daily limit of 15 in the preferences, and the next
    // flow, which shares them, is expected to pick both up.
    single.run(InstallFlow::Mode::install, false, true, 15, std::nullopt, true);
    ASSERT_TRUE(nv::test::waitUntil([&] { return single.phase().kind == Kind::failed; }, 5000));
    EXPECT_TRUE(seen[2].installConsent);
    // No last run: an update with the stored choices.
    InstallFlow fresh(b, &prefs);
    fresh.retry();
    ASSERT_TRUE(nv::test::waitUntil([&] { return fresh.phase().kind == Kind::failed; }, 5000));
    ASSERT_EQ(seen.size(), 4);
    EXPECT_EQ(fresh.mode(), InstallFlow::Mode::install);
    EXPECT_TRUE(seen[3].strictNetwork);
    EXPECT_EQ(seen[3].dailyLimit, 15);
    // A fresh flow has no site limits to repeat, so the field stays unset and is not zero.
    EXPECT_FALSE(seen[3].ytLimit.has_value());
    // Read as the settings read them: no stored filter choice is on, a limit other than 5, 10 or 15 is 15.
    prefs.remove("contentFilter");
    // The 7 is not an allowed limit, so the run must go out with 15.
    prefs.setInt("dailyLimit", 7);
    InstallFlow unset(b, &prefs);
    unset.retry();
    ASSERT_TRUE(nv::test::waitUntil([&] { return unset.phase().kind == Kind::failed; }, 5000));
    ASSERT_EQ(seen.size(), 5);
    EXPECT_TRUE(seen[4].adultFilter);
    EXPECT_EQ(seen[4].dailyLimit, 15);
}

namespace {

// Whole runs: the fixture installer staged and run by the real root script,
// the administrator launcher a pkexec stand-in, pings to the engine stand-in.
class InstallFlowRunTest : public ::testing::Test {
protected:
    // Declared first because the members below depend on it: the reference is bound to its folders
    // and the preferences file lies in them. Members are destroyed in reverse order, so the
    // folders outlast both.
    test::FixtureInstall fx;
    test::ScriptPlaces& places = fx.places;
    Prefs prefs{places.dir().filePath("prefs.json")};
    bool certTrusted = false;
    // The backend reads this each time trust is asked for, so a test can change the answer between
    // two runs of the same flow. Change it only while no run is going on.
    EngineResult trustAnswer{true, {}, {}};
    int trustAsked = 0;

    // The environment belongs to the whole process, so a dismissal left set would cancel the
    // installs of later tests.
    void TearDown() override { qunsetenv("NV_FIXTURE_DISMISS"); }

    // Puts shell assignments in front of the fixture installer's text and stages the result over
    // the copy made by the fixture, so a test can choose where the script fails.
    void installer(const QString& head)
    {
        QFile f(test::FixtureInstall::fixture("norvale-install.sh"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        places.dir().write("app/resources/norvale-install.sh", head.toUtf8() + f.readAll());
    }

    // Keeps the real install and ping but answers the certificate questions from the members
    // above. When no engine will answer, the pauses between pings are made to return at once.
    InstallFlow::Backend backend(bool pingsAnswer = true)
    {
        InstallFlow::Backend b = fx.backend();
        b.certificateTrusted = [this] { return certTrusted; };
        b.trustCertificate = [this] {
            ++trustAsked;
            return trustAnswer;
        };
        if (!pingsAnswer)
            b.sleep = [](int) {};
        return b;
    }

    // Every step the flow shows from now on, in order, without repeats.
    static std::shared_ptr<QList<int>> follow(InstallFlow& flow)
    {
        auto steps = std::make_shared<QList<int>>();
        // The signal also fires for changes that leave the step alone, so only a step different
        // from the last one is added. A return to an earlier step would be listed again. The
        // connection shares ownership of the list with the caller.
        QObject::connect(&flow, &InstallFlow::changed, &flow, [&flow, steps] {
            if (steps->isEmpty() || steps->last() != flow.step())
                *steps << flow.step();
        });
        return steps;
    }
    static void waitForEnd(InstallFlow& flow)
    {
        // An assertion here leaves only this helper, so after a timeout the test goes on; the
        // phase checks in the callers then show that the run had not ended.
        ASSERT_TRUE(nv::test::waitUntil([&] { return flow.phase().kind != Kind::running; }, 30'000));
    }
};

} // namespace

TEST_F(InstallFlowRunTest, RunsTheInstallerThroughEveryStepThenTrustsTheCertificateAndPings)
{
    // Has to be up before the run begins, because the flow pings it once the certificate is
    // trusted.
    test::SimEngine engine;
    ASSERT_TRUE(engine.started());
    QStringList details;
    InstallFlow flow(backend(), &prefs);
    // A mark left from earlier, set so that the last check can show a successful run removes it.
    prefs.setBool("nv.cert.pending", true);
    QObject::connect(&flow, &InstallFlow::changed, [&] {
        if (details.isEmpty() || details.last() != flow.detail())
            details << flow.detail();
    });
    // Connected before run() so that step 0 is recorded too.
    const auto steps = follow(flow);
    flow.run(InstallFlow::Mode::install, true, false, 10, std::nullopt, true);
    // Read straight after run() returns, before any waiting, so the flow must set this detail in
    // the call itself.
    EXPECT_EQ(flow.detail(), "Your password will be asked for.");
    waitForEnd(flow);

    EXPECT_EQ(flow.phase(), (InstallFlow::Phase{Kind::done, {}})) << flow.phase().text.toStdString();
    // The installer's nine stages account for steps 0 to 3. Step 4 is the certificate, step 5
    // follows it, and step 6 has no name because the run is done.
    EXPECT_EQ(*steps, (QList<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(trustAsked, 1);
    EXPECT_TRUE(details.contains("Your password will be asked for once more, to trust the certificate."));
    EXPECT_TRUE(details.contains("Certificate created."));
    EXPECT_TRUE(details.contains("Checking the engine…"));
    EXPECT_EQ(flow.detail(), "");
    EXPECT_TRUE(flow.log().contains("limit=10 family=on")) << flow.log().toStdString();
    EXPECT_TRUE(flow.log().contains("==> [9/9] Done"));
    EXPECT_FALSE(prefs.contains("nv.cert.pending"));
}

TEST_F(InstallFlowRunTest, AFailingStepOrADismissedDialogEndsInOneSentence)
{
    // The script stops in stage 5, after [4/9] has moved the flow to step 2, so the recorded steps
    // end there and the certificate is never asked for.
    installer("FAIL_AT=5\nFAIL_LINE='could not start the engine'\n");
    InstallFlow flow(backend(), &prefs);
    auto steps = follow(flow);
    flow.run(InstallFlow::Mode::update, false, false, 15, std::nullopt, false);
    waitForEnd(flow);
    EXPECT_EQ(*steps, (QList<int>{0, 1, 2}));
    EXPECT_EQ(flow.phase(), (InstallFlow::Phase{Kind::failed, "could not start the engine"}));
    EXPECT_TRUE(flow.log().contains("==> [4/9] Making the certificate"));
    EXPECT_EQ(trustAsked, 0);

    // pkexec's own exit for a dismissed dialog, with no exit line from the script.
    qputenv("NV_FIXTURE_DISMISS", "1");
    // The recorder is still connected, so emptying its list is enough to follow the retry on its
    // own.
    steps->clear();
    flow.retry();
    waitForEnd(flow);
    EXPECT_EQ(*steps, (QList<int>{0}));
    EXPECT_EQ(flow.phase(), (InstallFlow::Phase{Kind::failed, "You cancelled the password dialog — nothing was changed."}));
    EXPECT_EQ(trustAsked, 0);
}

TEST_F(InstallFlowRunTest, ARefusedCertificateWaitsForItsOwnRetry)
{
    test::SimEngine engine;
    // The refusal carries no text, so the flow has to supply the sentence expected below.
    trustAnswer = EngineResult{false, {}, {}};
    InstallFlow flow(backend(), &prefs);
    flow.run(InstallFlow::Mode::install, false, false, 15, std::nullopt, false);
    waitForEnd(flow);
    EXPECT_EQ(flow.phase(), (InstallFlow::Phase{Kind::needsCert, "The certificate was not trusted."}));
    EXPECT_EQ(flow.step(), 4);

    trustAnswer = EngineResult{true, {}, {}};
    // Connected only now, so the list covers the retry alone. Starting at 4 shows that the
    // installer is not run again.
    const auto steps = follow(flow);
    flow.retryCertificate();
    EXPECT_EQ(flow.detail(), "Your password will be asked for to trust the certificate.");
    waitForEnd(flow);
    EXPECT_EQ(*steps, (QList<int>{4, 5, 6}));
    EXPECT_EQ(flow.phase().kind, Kind::done);
    // Once in the first run and once in the retry.
    EXPECT_EQ(trustAsked, 2);
}

TEST_F(InstallFlowRunTest, AnEngineThatNeverAnswersFailsAfterItsPings)
{
    // No engine stand-in: nothing listens on the engine's port.
    test::EngineFolder folder;
    folder.makeCurrent();
    // Skips the certificate question, so the run goes straight from the installer to the pings.
    certTrusted = true;
    int pauses = 0;
    InstallFlow::Backend b = backend(false);
    // Adds up the requested milliseconds without waiting, so the 20 seconds of patience expected
    // below cost the test no time.
    b.sleep = [&pauses](int ms) { pauses += ms; };
    InstallFlow flow(b, &prefs);
    flow.run(InstallFlow::Mode::install, false, false, 15, std::nullopt, false);
    waitForEnd(flow);
    EXPECT_EQ(flow.phase().kind, Kind::failed);
    EXPECT_TRUE(flow.phase().text.startsWith("The engine is installed but not answering yet."));
    EXPECT_EQ(pauses, 20 * 1000);
    EXPECT_EQ(trustAsked, 0) << "an already trusted certificate is not asked for again";
}
