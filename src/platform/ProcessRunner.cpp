/*
 * Runs one child process per call, start to end, and copies its outcome into a ProcessResult; a
 * replacement runner can stand in for the real one.
 */
#include "platform/ProcessRunner.h"

#include <QProcess>

namespace nv::platform {

namespace {
ProcessRunner* processReplacement = nullptr;
} // namespace

ProcessRunner& ProcessRunner::shared()
{
    static QProcessRunner real;
    return processReplacement ? *processReplacement : real;
}

void ProcessRunner::setShared(ProcessRunner* runner)
{
    processReplacement = runner;
}

ProcessResult QProcessRunner::run(const ProcessRequest& request)
{
    ProcessResult result;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(request.environment);
    process.setProcessEnvironment(env);
    process.start(request.program, request.arguments);
    if (!process.waitForStarted(10'000))
        return result;
    result.started = true;
    if (!request.input.isEmpty())
        process.write(request.input);
    // Closes the child's input once the written bytes are out, so a program that reads to the end
    // does not wait forever.
    process.closeWriteChannel();
    if (!process.waitForFinished(request.timeoutMs)) {
        result.timedOut = true;
        process.kill();
        // Gives the killed child time to be collected, so what it wrote before can still be read
        // below.
        process.waitForFinished(5'000);
    }
    result.standardOutput = process.readAllStandardOutput();
    result.standardError = process.readAllStandardError();
    // A child that crashed or was killed has no meaningful exit code and reports -1.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

} // namespace nv::platform
