// The programs as a user or a script starts them.
#include "AppProcess.h"
#include "TestPrograms.h"
#include "core/engine/Engine.h"
#include "core/engine/RunningEngine.h"
#include "support/EngineFolder.h"
#include "support/Screens.h"
#include "support/TempDir.h"
#include "support/Patience.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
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
    app.start(nv::TestPrograms::app(), {"--verbose", "--print-namespace", "--other"});
    ASSERT_TRUE(app.waitForFinished(nv::test::patient(10000)));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
    const QByteArray out = app.readAllStandardOutput();
    EXPECT_TRUE(out.startsWith("{\"app_group\":"));
    EXPECT_TRUE(out.endsWith("\"}\n"));
    EXPECT_EQ(out.count('\n'), 1);
    EXPECT_TRUE(out.contains(R"("app_token":"\/usr\/local\/norvale\/app-token")"));
    EXPECT_EQ(QJsonDocument::fromJson(out).object().size(), 15);
}

// The program defines no fontconfig function of its own: every library's
// font match, Qt's among them, is fontconfig's.
TEST(ProgramsTest, FontMatchesAreFontconfigsOwn)
{
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LD_BIND_NOW", "1");
    env.insert("LD_DEBUG", "bindings");
    app.setProcessEnvironment(env);
    app.start(nv::TestPrograms::app(), {"--print-namespace"});
    ASSERT_TRUE(app.waitForFinished(nv::test::patient(10000)));
    const QString bindings = QString::fromUtf8(app.readAllStandardError());
    static const QRegularExpression toFontconfig(
        QStringLiteral(R"(libQt6Gui\S* \[0\] to \S*libfontconfig\S* \[0\]: normal symbol `FcFontMatch')"));
    static const QRegularExpression toProgram(QStringLiteral(R"(to \S*/norvale \[0\]: normal symbol `Fc)"));
    EXPECT_TRUE(toFontconfig.match(bindings).hasMatch());
    EXPECT_FALSE(toProgram.match(bindings).hasMatch());
}

TEST(ProgramsTest, TheEngineStandInRunsAsAProgram)
{
    nv::test::TempDir dir;
    QProcess sim;
    sim.start(nv::TestPrograms::engineSim(), {"--dir", dir.path(), "--port", "0", "--version", "41", "--chunked"});
    ASSERT_TRUE(sim.waitForStarted(nv::test::patient(5000)));
    ASSERT_TRUE(sim.waitForReadyRead(nv::test::patient(5000)));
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
    ASSERT_TRUE(sim.waitForFinished(nv::test::patient(5000)));
    EXPECT_EQ(sim.exitCode(), 0);
}

namespace {
// The engine stand-in as scripts/run.sh starts it: its own folder, a free port.
struct StandIn {
    nv::test::TempDir dir;
    QProcess sim;
    QString port;

    bool start()
    {
        sim.start(nv::TestPrograms::engineSim(), {"--dir", dir.path(), "--port", "0", "--version", "54"});
        if (!sim.waitForStarted(nv::test::patient(5000)) || !sim.waitForReadyRead(nv::test::patient(5000)))
            return false;
        const auto match = QRegularExpression("^listening on 127\\.0\\.0\\.1:(\\d+)\n").match(QString::fromUtf8(sim.readLine()));
        port = match.captured(1);
        return match.hasMatch();
    }
    ~StandIn()
    {
        sim.terminate();
        sim.waitForFinished(nv::test::patient(5000));
    }
};

// Norvale pointed at the stand-in, with a home and runtime folder of its own,
// so it never meets the user's running copy.
struct App {
    nv::test::TempDir home;
    QProcess process;
    QByteArray seen;

    QProcessEnvironment environment(const StandIn& standIn, const QString& platform = "offscreen") const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", platform);
        env.insert("QT_LOGGING_RULES", "nv.guard.debug=true;nv.app.info=true");
        env.insert("HOME", home.path());
        env.insert("XDG_DATA_HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.path());
        env.insert("XDG_RUNTIME_DIR", home.path());
        env.insert("NORVALE_CLAIM_DIR", home.path());
        env.insert("NORVALE_ENGINE_DIR", standIn.dir.path());
        env.insert("NORVALE_ENGINE_PORT", standIn.port);
        return env;
    }
    bool start(const StandIn& standIn)
    {
        process.setProcessEnvironment(environment(standIn));
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(nv::TestPrograms::app(), {});
        return process.waitForStarted(nv::test::patient(10000));
    }
    bool waitFor(const QByteArray& text)
    {
        for (int i = 0; i < 100 && !seen.contains(text); ++i) {
            process.waitForReadyRead(100);
            seen += process.readAll();
        }
        return seen.contains(text);
    }
    ~App()
    {
        process.terminate();
        process.waitForFinished(nv::test::patient(10000));
    }
};

bool followsEngineFolder()
{
#ifdef NV_DEV_OVERRIDES
    return true;
#else
    return false;
#endif
}
} // namespace

TEST(ProgramsTest, TheApplicationFollowsTheEngineStandIn)
{
    if (!followsEngineFolder())
        GTEST_SKIP() << "an ordinary build ignores the engine folder override";
    StandIn standIn;
    ASSERT_TRUE(standIn.start());
    App app;
    ASSERT_TRUE(app.start(standIn));

    // The store publishes the stand-in's installed engine, signed-in account
    // and running YouTube window, and hears its ping.
    EXPECT_TRUE(app.waitFor("installed true, engine 54 running, YouTube 1/660 s")) << app.seen.constData();
    EXPECT_TRUE(app.waitFor("linked true, wallet ")) << app.seen.constData();
    EXPECT_TRUE(app.waitFor("health alarm false")) << app.seen.constData();
    EXPECT_FALSE(app.seen.contains("not running")) << app.seen.constData();
    EXPECT_TRUE(app.waitFor("launched in front")) << app.seen.constData();
}

TEST(ProgramsTest, ASecondLaunchHandsItsAddressToTheRunningCopy)
{
    StandIn standIn;
    ASSERT_TRUE(standIn.start());
    App first;
    ASSERT_TRUE(first.start(standIn));
    ASSERT_TRUE(first.waitFor("launched")) << first.seen.constData();

    QProcess second;
    second.setProcessEnvironment(first.environment(standIn));
    second.start(nv::TestPrograms::app(), {"norvale://focus-lock"});
    ASSERT_TRUE(second.waitForFinished(nv::test::patient(10000)));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(first.waitFor("opened \"focus-lock\"")) << first.seen.constData();
    EXPECT_EQ(first.process.state(), QProcess::Running);
}

TEST(ProgramsTest, TheRunningProgramShowsItsWorkingWindowUnderXvfb)
{
    if (!followsEngineFolder())
        GTEST_SKIP() << "the working window needs the stand-in's installed engine";
    if (QStandardPaths::findExecutable("xvfb-run").isEmpty())
        GTEST_SKIP() << "xvfb-run is not installed";
    StandIn standIn;
    ASSERT_TRUE(standIn.start());
    App app;
    const QString shot = nv::test::screensDir() + "/main-window.png";
    QFile::remove(shot);
    // The program on a real X display; a second one photographs the screen, then the first is ended.
    app.process.setProcessEnvironment(app.environment(standIn, "xcb"));
    app.process.setProcessChannelMode(QProcess::MergedChannels);
    app.process.start("xvfb-run", {"-a", "-s", "-screen 0 1280x860x24", "/bin/sh", "-c",
                                   "\"$0\" & app=$!; \"$1\" \"$2\" 1180 780; status=$?; kill $app; wait $app; exit $status",
                                   nv::TestPrograms::app(), nv::TestPrograms::screenGrab(), shot});
    ASSERT_TRUE(app.process.waitForFinished(nv::test::patient(60000))) << app.process.readAll().constData();
    EXPECT_EQ(app.process.exitCode(), 0) << app.process.readAll().constData();
    const QImage image(shot);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(1180, 780));
}

// A relative base folder names no place: each launch would keep the person's
// settings and caches in whatever folder it was started in. Both programs
// ignore them, so nothing is made in the working folder and the settings lie
// in the home folder's own places, where a launch from anywhere finds them
// (the application's data folder, the widgets' places).
TEST(ProgramsTest, BothProgramsIgnoreRelativeBaseFolders)
{
    const struct {
        QString program;
        QStringList arguments;
        const char* settings;
        const char* shown;
    } cases[] = {
        {nv::TestPrograms::app(), {"norvale://today"}, ".local/share/Norvale/Norvale", "opened \"today\""},
        {nv::TestPrograms::widgets(), {"--add", "small"}, ".config/Norvale/norvale-widgets/widgets.json", "small shows"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program.toStdString());
        const nv::test::TempDir home;
        const QString work = home.filePath("work");
        ASSERT_TRUE(QDir().mkpath(work));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_LOGGING_RULES", "nv.app.info=true;nv.widgets.desktop.debug=true");
        env.insert("HOME", home.path());
        env.insert("XDG_RUNTIME_DIR", home.path());
        env.insert("NORVALE_CLAIM_DIR", home.path());
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            env.insert(name, QString::fromLatin1(name).toLower());
        QProcess program;
        program.setWorkingDirectory(work);
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(c.program, c.arguments);
        ASSERT_TRUE(program.waitForStarted(nv::test::patient(10000)));
        QByteArray said;
        EXPECT_TRUE(nv::test::AppProcess::waitFor(program, said, c.shown, 30000)) << said.constData();
        // The settings are saved by the quit at the latest.
        program.terminate();
        EXPECT_TRUE(program.waitForFinished(nv::test::patient(10000)));
        said += program.readAll();
        EXPECT_TRUE(QFileInfo::exists(home.filePath(c.settings))) << said.constData();
        EXPECT_TRUE(QDir(work).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            << QDir(work).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(' ').toStdString();
        EXPECT_TRUE(said.contains("ignored XDG_DATA_HOME")) << said.constData();
    }
}
