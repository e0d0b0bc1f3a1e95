// The programs as a user or a script starts them.
#include "AppProcess.h"
#include "core/engine/Engine.h"
#include "core/engine/RunningEngine.h"
#include "support/EngineFolder.h"
#include "support/TempDir.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(ProgramsTest, PrintNamespaceAnswersAndExitsBeforeAnyWindow)
{
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // No display at all: the answer must come before the GUI is set up.
    env.insert("QT_QPA_PLATFORM", "none-such-platform");
    app.setProcessEnvironment(env);
    app.start(NV_APP_BINARY, {"--verbose", "--print-namespace", "--other"});
    ASSERT_TRUE(app.waitForFinished(10000));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
    const QByteArray out = app.readAllStandardOutput();
    EXPECT_TRUE(out.startsWith("{\"app_group\":"));
    EXPECT_TRUE(out.endsWith("\"}\n"));
    EXPECT_EQ(out.count('\n'), 1);
    EXPECT_TRUE(out.contains(R"("app_token":"\/usr\/local\/norvale\/app-token")"));
    EXPECT_EQ(QJsonDocument::fromJson(out).object().size(), 15);
}

TEST(ProgramsTest, TheEngineStandInRunsAsAProgram)
{
    nv::test::TempDir dir;
    QProcess sim;
    sim.start(NV_ENGINE_SIM_BINARY, {"--dir", dir.path(), "--port", "0", "--version", "41", "--chunked"});
    ASSERT_TRUE(sim.waitForStarted(5000));
    ASSERT_TRUE(sim.waitForReadyRead(5000));
    const auto match = QRegularExpression("^listening on 127\\.0\\.0\\.1:(\\d+)\n").match(QString::fromUtf8(sim.readLine()));
    ASSERT_TRUE(match.hasMatch());

    nv::EnginePaths paths;
    paths.engineDir = dir.path();
    paths.port = quint16(match.captured(1).toUInt());
    nv::EnginePaths::setCurrent(paths);
    EXPECT_EQ(nv::Engine::installedEngineVersion(), 41);
    // It starts as an installed engine with a day under way, for trying the application against.
    EXPECT_TRUE(QFileInfo::exists(dir.path() + "/norvale_filter.py"));
    EXPECT_TRUE(QFileInfo::exists(dir.path() + "/health.json"));
    const nv::EngineResult ping = nv::Engine::control("ping", {}, "yt", 8);
    EXPECT_TRUE(ping.ok) << ping.output.toStdString();
    EXPECT_EQ(nv::RunningEngine::shared().version(), 41);
    // The program remembers limits, doors, the wallet and deep focus; other actions are unknown.
    EXPECT_TRUE(nv::Engine::control("wallet", {{"op", "get"}}, "yt", 8).ok);
    EXPECT_EQ(nv::Engine::control("filters", {{"op", "list"}}, "yt", 8).reply->errorCode(), "unknown_op");
    nv::EnginePaths::resetCurrent();

    sim.terminate();
    ASSERT_TRUE(sim.waitForFinished(5000));
    EXPECT_EQ(sim.exitCode(), 0);
}

TEST(ProgramsTest, TheApplicationFollowsTheEngineStandIn)
{
    // As scripts/run.sh starts them: the stand-in with its folder, then Norvale pointed at it.
    nv::test::AppProcess app;
    ASSERT_TRUE(app.start(54));
    // The store publishes the stand-in's installed engine, signed-in account
    // and running YouTube window, and hears its ping.
    EXPECT_TRUE(app.waitFor("installed true, engine 54 running, YouTube 1/660 s")) << app.seen().constData();
    EXPECT_TRUE(app.waitFor("linked true, health alarm false")) << app.seen().constData();
    EXPECT_FALSE(app.seen().contains("not running")) << app.seen().constData();
}
