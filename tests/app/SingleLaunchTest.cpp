// Later launches of the program beside a running copy: an address too long
// to hand over is refused with its reason, and copies started at the same
// moment end as one copy, whichever of them claims the instance first.
#include "AppProcess.h"
#include "TestPrograms.h"

#include "support/TempDir.h"

#include <QElapsedTimer>
#include <QProcess>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

QProcessEnvironment homeOf(const nv::test::TempDir& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        env.insert(QString::fromLatin1(name), home.path());
    return env;
}

} // namespace

TEST(SingleLaunchTest, AnAddressTooLongToHandOverIsRefusedWithItsReason)
{
    nv::test::AppProcess app;
    ASSERT_TRUE(app.start(54));
    ASSERT_TRUE(app.waitFor("installed true, engine 54 running", 20000)) << app.seen().constData();

    QProcess later;
    later.setProcessEnvironment(app.homeEnvironment());
    later.setProcessChannelMode(QProcess::MergedChannels);
    later.start(nv::TestPrograms::app(), {QStringLiteral("norvale://today#") + QString(70000, u'A')});
    ASSERT_TRUE(later.waitForFinished(20000));
    const QByteArray said = later.readAll();
    EXPECT_NE(later.exitCode(), 0);
    EXPECT_TRUE(said.contains("that address is too long to open")) << said.constData();
    EXPECT_FALSE(said.contains("did not answer")) << said.constData();
    EXPECT_TRUE(app.answersWithin(2000)) << "the running copy goes on answering";
    EXPECT_TRUE(app.running());
}

TEST(SingleLaunchTest, CopiesStartedTogetherEndAsOne)
{
    for (int pair = 0; pair < 10; ++pair) {
        SCOPED_TRACE(pair);
        const nv::test::TempDir home;
        std::array<std::unique_ptr<QProcess>, 2> copies;
        for (auto& copy : copies) {
            copy = std::make_unique<QProcess>();
            copy->setProcessEnvironment(homeOf(home));
            copy->setProcessChannelMode(QProcess::MergedChannels);
        }
        for (auto& copy : copies)
            copy->start(nv::TestPrograms::app(), {QStringLiteral("norvale://today")});
        // One hands its address over and ends; the other runs on.
        QElapsedTimer clock;
        clock.start();
        const auto ended = [&] {
            return copies[0]->state() == QProcess::NotRunning || copies[1]->state() == QProcess::NotRunning;
        };
        while (!ended() && clock.elapsed() < 30000)
            copies[0]->waitForFinished(50) || copies[1]->waitForFinished(50);
        ASSERT_TRUE(ended());
        QProcess& gone = copies[0]->state() == QProcess::NotRunning ? *copies[0] : *copies[1];
        QProcess& running = &gone == copies[0].get() ? *copies[1] : *copies[0];
        const QByteArray said = gone.readAll();
        EXPECT_EQ(gone.exitCode(), 0) << said.constData();
        EXPECT_FALSE(said.contains("did not answer")) << said.constData();
        EXPECT_FALSE(running.waitForFinished(500)) << running.readAll().constData();
        running.terminate();
        if (!running.waitForFinished(5000)) {
            running.kill();
            running.waitForFinished(5000);
        }
    }
}
