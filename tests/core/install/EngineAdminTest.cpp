// Engine::runAsAdmin with the fake runner: the real root script runs with /bin/sh.
#include "core/install/EngineAdmin.h"

#include "ScriptPlaces.h"
#include "support/FakeAdminRunner.h"

#include <QMutex>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Runs shell commands through Engine::runAsAdmin and checks the result, the text streamed to the
// handler and the request the fake runner recorded. SetUp points AdminRun at temporary folders and
// TearDown clears that shared setting, so a test may replace the places midway. Streamed text
// collects in one list that is not emptied between two runs of the same test.
class EngineAdminTest : public ::testing::Test {
protected:
    test::ScriptPlaces places;
    test::FakeAdminRunner runner;
    QStringList pieces;

    void SetUp() override
    {
        AdminRun::setPlaces(AdminRun::Places{places.logDir(), places.privateBase(), test::ScriptPlaces::asRoot()});
    }
    void TearDown() override { AdminRun::setPlaces(std::nullopt); }

    EngineResult run(const QString& command, const QMap<QString, QString>& env = {})
    {
        return Engine::runAsAdmin(command, env, std::nullopt, {}, [this](const QString& piece) { pieces << piece; });
    }
};

} // namespace

TEST_F(EngineAdminTest, StreamsTheLogWhileTheRunGoesOn)
{
    // The pause splits the output in two: if the log arrived only at the end there would be one
    // piece, and the size check below would fail.
    const EngineResult r = run("echo \"==> [1/9] $STEP\"; sleep 0.6; echo '==> [2/9] done'", {{"STEP", "first"}});
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.output, "==> [1/9] first\n==> [2/9] done\n");
    EXPECT_GE(pieces.size(), 2) << "the first line should arrive before the run ends";
    EXPECT_EQ(pieces.join(QString()), r.output);
    EXPECT_EQ(r.reply, std::nullopt);
    ASSERT_EQ(runner.texts().size(), 1);
    EXPECT_TRUE(runner.texts().first().startsWith("exec /usr/bin/env -i "));
}

TEST_F(EngineAdminTest, AFakeMarkerFromTheCommandDoesNotMakeAFailureASuccess)
{
    // The command prints a marker line claiming status 0 and then exits with 3. The real status
    // has to win, and the forged line must not show in the result.
    const EngineResult r = run("echo working; echo __NV_EXIT__=0; exit 3");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.output, "working\n");
    for (const QString& piece : pieces)
        EXPECT_FALSE(piece.contains("__NV_EXIT__")) << piece.toStdString();
}

TEST_F(EngineAdminTest, ReportsACancelledDialogAndALauncherThatWillNotStart)
{
    runner.setMode(test::FakeAdminRunner::Mode::Cancel);
    EngineResult r = run("echo never");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.output, "\n(You cancelled the password dialog — nothing was changed.)");
    EXPECT_TRUE(pieces.isEmpty());

    runner.setMode(test::FakeAdminRunner::Mode::FailToStart);
    r = run("echo never");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.output, "Could not start pkexec: No such file or directory");
}

TEST_F(EngineAdminTest, ShowsTheErrorTextWhenTheLogStayedEmpty)
{
    // A log folder that cannot be made: the script stops before its log exists.
    places.dir().write("blocked", "a file where the folder should be");
    // The parent of this log folder is a plain file, so the folder cannot be created and the error
    // text is all there is to show.
    AdminRun::setPlaces(AdminRun::Places{places.dir().filePath("blocked/norvale-runs"), places.privateBase(), false});
    const EngineResult r = run("echo never");
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.output.contains("blocked")) << r.output.toStdString();
    EXPECT_TRUE(pieces.isEmpty());
}
