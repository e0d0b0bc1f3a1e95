/*
 * Starts a platform's password-dialog launcher as a child process, waits until it ends and reports
 * the result. An AdminLauncher holds what differs between platforms: the program, how its
 * arguments are built and how a cancelled dialog is recognised; ProcessAdminRunner::run uses them
 * in that order. Callers get their runner from AdminRunner::shared(), which setShared can
 * redirect.
 */
#include "platform/AdminRunner.h"

#include <QFileInfo>
#include <QProcess>

namespace nv::platform {

namespace {
// Not owned: an installed runner must outlive its use here, and setting null brings back the real
// one.
AdminRunner* replacement = nullptr;
constexpr int kPollMs = 250;
} // namespace

QStringList osascriptArguments(const QString& rootShellText)
{
    // The three -e lines form a fixed script and the text follows as item 1 of argv, so quotes and
    // backslashes in it need no AppleScript escaping.
    return {QStringLiteral("-e"), QStringLiteral("on run argv"),
            QStringLiteral("-e"), QStringLiteral("do shell script (item 1 of argv) with administrator privileges"),
            QStringLiteral("-e"), QStringLiteral("end run"),
            rootShellText};
}

AdminLauncher AdminLauncher::pkexec()
{
    return {QStringLiteral("/usr/bin/pkexec"),
            [](const QString& text) { return QStringList{QStringLiteral("/bin/sh"), QStringLiteral("-c"), text}; },
            [](int exitCode, const QByteArray&) { return exitCode == 126 || exitCode == 127; }};
}

AdminLauncher AdminLauncher::osascript()
{
    return {QStringLiteral("/usr/bin/osascript"), osascriptArguments,
            [](int, const QByteArray& err) { return err.contains("User canceled"); }};
}

AdminLauncher AdminLauncher::host()
{
#ifdef Q_OS_MACOS
    return osascript();
#else
    return pkexec();
#endif
}

AdminRunner& AdminRunner::shared()
{
    static ProcessAdminRunner real;
    return replacement ? *replacement : real;
}

void AdminRunner::setShared(AdminRunner* runner)
{
    replacement = runner;
}

ProcessAdminRunner::ProcessAdminRunner(AdminLauncher launcher) : m_launcher(std::move(launcher)) {}

QString ProcessAdminRunner::launcherName() const
{
    return QFileInfo(m_launcher.program).fileName();
}

AdminRunOutcome ProcessAdminRunner::run(const QString& rootShellText, const std::function<void()>& whileRunning)
{
    AdminRunOutcome outcome;
    // Said in plain words: the password dialog's program is missing, not broken.
    if (!QFileInfo(m_launcher.program).isExecutable()) {
        outcome.startError = QStringLiteral("it is not installed on this computer (the package %1 brings it)")
                                 .arg(launcherName());
        return outcome;
    }
    QProcess process;
    // Standard output is dropped, while the error stream stays separate because the cancelled test
    // may search it.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(m_launcher.program, m_launcher.arguments(rootShellText));
    if (!process.waitForStarted(10'000)) {
        outcome.startError = process.errorString();
        return outcome;
    }
    outcome.started = true;
    // The child sees end of input at once, so a command that reads from it does not wait for ever.
    process.closeWriteChannel();
    // The password dialog may stay open for as long as the person likes, so
    // there is no time limit; the caller follows the run log meanwhile.
    while (!process.waitForFinished(kPollMs)) {
        // waitForFinished returns false on a timeout but also for a process that has already
        // ended; without this check the second case would loop endlessly.
        if (process.state() == QProcess::NotRunning)
            break;
        if (whileRunning)
            whileRunning();
    }
    outcome.standardError = process.readAllStandardError();
    // A crash leaves no usable exit code, so it is reported as -1, which pkexec's test does not
    // take for a cancel.
    outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    outcome.cancelled = m_launcher.cancelled(outcome.exitCode, outcome.standardError);
    return outcome;
}

} // namespace nv::platform
