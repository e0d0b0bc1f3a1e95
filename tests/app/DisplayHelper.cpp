/*
 * Starts this test program again as a child process limited to one test, and steers it over its
 * standard input and output. The test's side waits for words and sends lines; the child's side
 * says those words and blocks, or runs its event loop, until a line comes. Everything the child
 * prints gathers in one buffer, which serves both the waiting and the failure messages.
 */
#include "DisplayHelper.h"
#include "AppProcess.h"
#include "XServer.h"
#include "support/Patience.h"

#include <QCoreApplication>
#include <QDir>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/prctl.h>
#include <unistd.h>

namespace nv::test {

namespace {
const char* const kRole = "NV_DISPLAY_HELPER_ROLE";
}

DisplayHelper::DisplayHelper(const XServer& x, const QString& role, const QString& test)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kRole), role);
    env.insert(QStringLiteral("DISPLAY"), x.display());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    XServer::withoutSessionBus(env, QDir::tempPath() + QStringLiteral("/nv-no-session-bus"));
    m_helper.setProcessEnvironment(env);
    // It ends with the test, even when the test is killed.
    m_helper.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_helper.setProcessChannelMode(QProcess::MergedChannels);
    m_helper.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + test});
    m_started = m_helper.waitForStarted(patient(10000));
}

DisplayHelper::~DisplayHelper()
{
    if (m_helper.state() == QProcess::NotRunning)
        return;
    m_helper.kill();
    m_helper.waitForFinished(5000);
}

bool DisplayHelper::waitFor(const QByteArray& word, int ms)
{
    // The newlines on both sides demand a whole line: waiting for "up" does not match "setup".
    // say() prints a newline before the word for the same reason.
    return AppProcess::waitFor(m_helper, m_said, '\n' + word + '\n', ms);
}

bool DisplayHelper::tell(const QByteArray& line)
{
    const QByteArray told = line + '\n';
    return m_helper.write(told) == told.size() && m_helper.waitForBytesWritten(patient(5000));
}

bool DisplayHelper::passes(int ms)
{
    if (!tell())
        return false;
    m_helper.closeWriteChannel();
    const bool ended = m_helper.waitForFinished(patient(ms));
    m_said += m_helper.readAll();
    return ended && m_helper.exitStatus() == QProcess::NormalExit && m_helper.exitCode() == 0;
}

QString DisplayHelper::role()
{
    return qEnvironmentVariable(kRole);
}

void DisplayHelper::say(const QByteArray& word)
{
    std::fflush(stdout);
    std::printf("\n%s\n", word.constData());
    std::fflush(stdout);
}

QByteArray DisplayHelper::awaitTold()
{
    // Byte by byte, so nothing the test tells later waits in a buffer of ours.
    QByteArray line;
    char c = 0;
    // The end of the input or a read error stops the loop as well as a newline does, so the result
    // may then be empty or a partial line.
    while (::read(STDIN_FILENO, &c, 1) == 1 && c != '\n')
        line += c;
    return line;
}

bool DisplayHelper::runUntilTold(int ms)
{
    QSocketNotifier told(STDIN_FILENO, QSocketNotifier::Read);
    bool heard = false;
    QObject::connect(&told, &QSocketNotifier::activated, [&] {
        // The notifier fires for as long as input lies unread, so it is switched off until
        // awaitTold() takes the line below.
        told.setEnabled(false);
        heard = true;
    });
    if (!waitUntil([&] { return heard; }, ms))
        return false;
    awaitTold();
    return true;
}

} // namespace nv::test
