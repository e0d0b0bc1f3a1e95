// Every test program's main keeps what the program, its tests and the
// programs they start make in the temporary folder in one folder of its own,
// which goes when the program ends, also when a signal ends it.
#include "support/Patience.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

#include <sys/types.h>

TEST(TestMainTest, AProgramLeavesTheTemporaryFolderAsItFoundItAlsoWhenASignalEndsIt)
{
    // The helper: a folder of a test's own in the temporary folder, held until it is ended.
    if (const QByteArray hold = qgetenv("NV_TEST_MAIN_HOLD_MS"); !hold.isEmpty()) {
        const nv::test::TempDir dir;
        dir.write(QStringLiteral("made"), "by a test");
        std::printf("holding\n");
        std::fflush(stdout);
        QTest::qWait(hold.toInt());
        return;
    }
    const struct {
        const char* name;
        int signal; // 0: the program ends by itself
    } cases[] = {{"an end of its own", 0}, {"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const nv::test::TempDir temp;
        QProcess helper;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), temp.path());
        env.insert(QStringLiteral("NV_TEST_MAIN_HOLD_MS"), c.signal ? QStringLiteral("60000") : QStringLiteral("1"));
        helper.setProcessEnvironment(env);
        helper.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=TestMainTest.*")});
        ASSERT_TRUE(helper.waitForStarted(nv::test::patient(10000)));
        QByteArray said;
        while (!said.contains("holding") && helper.waitForReadyRead(nv::test::patient(10000)))
            said += helper.readAllStandardOutput();
        ASSERT_TRUE(said.contains("holding")) << said.constData();
        if (c.signal) {
            ASSERT_EQ(::kill(pid_t(helper.processId()), c.signal), 0);
        }
        ASSERT_TRUE(helper.waitForFinished(nv::test::patient(20000)));
        EXPECT_EQ(helper.exitStatus(), c.signal ? QProcess::CrashExit : QProcess::NormalExit);
        EXPECT_EQ(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
                      .join(u' ')
                      .toStdString(),
                  "")
            << "left in the temporary folder";
    }
}
