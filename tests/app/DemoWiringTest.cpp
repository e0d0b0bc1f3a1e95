// The demonstration in the running program: "--gallery" handed over by a
// later launch opens the gallery, and a demonstration's growth and study
// answers come from samples, so nothing reaches the engine stand-in.
#include "app/DemoWiring.h"
#include "AppProcess.h"
#include "core/growth/InviteDesk.h"
#include "core/growth/StopFriendDesk.h"
#include "core/install/DemoTestBuild.h"
#include "core/install/TestBuildDesk.h"
#include "core/study/StudyDesk.h"
#include "gui/demo/ComponentGallery.h"
#include "platform/SingleInstance.h"
#include "support/SimEngine.h"
#include "support/Patience.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QtConcurrent>

#include <gtest/gtest.h>

#include <csignal>

using namespace nv;

TEST(DemoWiringTest, AGalleryHandedOverOpensItsWindow)
{
    platform::SingleInstance instance(QStringLiteral("norvale-gallery-test-") + QString::number(QCoreApplication::applicationPid()));
    ASSERT_TRUE(instance.listen());
    DemoWiring::followHandOvers(instance);
    const QString path = instance.socketPath();
    auto handed = QtConcurrent::run([path] { return platform::SingleInstance::handOverTo(path, {"--gallery"}); });
    ComponentGallery* gallery = nullptr;
    ASSERT_TRUE(nv::test::waitUntil([&] { return (gallery = ComponentGallery::shown()) != nullptr; }, 5000));
    EXPECT_EQ(handed.result(), platform::SingleInstance::HandOver::taken);
    gallery->close();
}

TEST(DemoWiringTest, ADemonstrationSendsNothingToTheEngine)
{
    test::SimEngine engine;
    EXPECT_FALSE(DemoWiring::takeDemo({"--demo", "nonsense"}));
    EXPECT_FALSE(DemoTestBuild::state());
    ASSERT_TRUE(DemoWiring::takeDemo({"--demo", "renewal"}));
    EXPECT_EQ(DemoTestBuild::state(), DemoTestBuild::Case::renewal);
    // The renewal case: an older agreement accepted, so the window asks again.
    EXPECT_EQ(TestBuildDesk::shared().acceptedVersion(), "2026-01-15");
    EXPECT_TRUE(TestBuildDesk::shared().needsAgreement());
    engine->clearRequests();
    InviteDesk::shared().refresh(true);
    StopFriendDesk::shared().refresh(true);
    StudyDesk::shared().load();
    QTest::qWait(400);
    EXPECT_TRUE(engine->requests().isEmpty()) << engine->requests().value(0).op.toStdString();
    DemoTestBuild::setState(std::nullopt);
}

// A demonstration ended by the session (or a hang-up, or Ctrl+C) takes its
// run's folder with it, as a quit does.
TEST(DemoWiringTest, ADemonstrationEndedBySignalLeavesNoFolderBehind)
{
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        const test::TempDir temporary;
        test::AppProcess app;
        app.setAppEnv(QStringLiteral("TMPDIR"), temporary.path());
        app.setAppArguments({QStringLiteral("--demo"), QStringLiteral("accepted")});
        ASSERT_TRUE(app.start(54));
        const auto folders = [&] { return QDir(temporary.path()).entryList({QStringLiteral("Norvale-*")}, QDir::Dirs); };
        ASSERT_TRUE(nv::test::waitUntil([&] { return !folders().isEmpty(); }, 30000)) << app.seen().constData();
        ASSERT_TRUE(app.answersWithin(5000)) << "the window's loop runs";
        app.signalApp(signal);
        EXPECT_EQ(app.waitForExit(20000), 0) << app.seen().constData();
        EXPECT_TRUE(folders().isEmpty()) << folders().join(' ').toStdString();
    }
}
