// Runs one shell text as root after the system's own password dialog. On
// Linux that is polkit's pkexec; on macOS osascript's "with administrator
// privileges". Callers build the text; this layer only launches and waits.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace nv::platform {

struct AdminRunOutcome {
    bool started = false;
    QString startError;       // why the launcher could not be started
    int exitCode = -1;        // the launcher's termination status
    QByteArray standardError; // everything it wrote there
    bool cancelled = false;   // the password dialog was dismissed or refused
};

// How one platform's launcher is called and how it says "cancelled".
struct AdminLauncher {
    QString program;
    std::function<QStringList(const QString& rootShellText)> arguments;
    std::function<bool(int exitCode, const QByteArray& standardError)> cancelled;

    // pkexec /bin/sh -c <text>; 126 is a dismissed dialog, 127 a refusal.
    static AdminLauncher pkexec();
    // osascript's do shell script; a dismissed dialog says "User canceled".
    static AdminLauncher osascript();
    static AdminLauncher host();
};

// The osascript arguments: the script travels as an argument, never inside
// AppleScript source.
QStringList osascriptArguments(const QString& rootShellText);

class AdminRunner {
public:
    virtual ~AdminRunner() = default;
    // Blocks until the run ends, calling `whileRunning` about every 250 ms
    // meanwhile. Call it off the GUI thread.
    virtual AdminRunOutcome run(const QString& rootShellText, const std::function<void()>& whileRunning) = 0;
    // The launcher's name, for "Could not start <name>: ...".
    virtual QString launcherName() const = 0;

    static AdminRunner& shared();
    static void setShared(AdminRunner* runner);
};

// The real runner: a child process through the launcher.
class ProcessAdminRunner final : public AdminRunner {
public:
    explicit ProcessAdminRunner(AdminLauncher launcher = AdminLauncher::host());
    AdminRunOutcome run(const QString& rootShellText, const std::function<void()>& whileRunning) override;
    QString launcherName() const override;

private:
    AdminLauncher m_launcher;
};

} // namespace nv::platform
