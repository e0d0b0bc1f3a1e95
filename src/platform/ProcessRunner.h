// Runs a program as a child process and gives back what it said.
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

namespace nv::platform {

struct ProcessRequest {
    QString program;
    QStringList arguments;
    // Added to (and overriding) the caller's environment.
    QProcessEnvironment environment;
    QByteArray input;
    int timeoutMs = 60'000;
};

struct ProcessResult {
    bool started = false;  // false when the program could not be run at all
    bool timedOut = false; // killed after the timeout
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;

    bool succeeded() const { return started && !timedOut && exitCode == 0; }
};

class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;
    // Blocks until the program ends; call it off the GUI thread.
    virtual ProcessResult run(const ProcessRequest& request) = 0;

    // The runner the application uses (QProcess); tests may replace it.
    static ProcessRunner& shared();
    static void setShared(ProcessRunner* runner);
};

// The real runner, over QProcess.
class QProcessRunner final : public ProcessRunner {
public:
    ProcessResult run(const ProcessRequest& request) override;
};

} // namespace nv::platform
