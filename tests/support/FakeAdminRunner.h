// An administrator runner for tests: no password dialog, the root shell text
// runs for real with /bin/sh as the test's own user (root in CI). It can also
// play a dismissed dialog or a launcher that will not start.
#pragma once

#include "platform/AdminRunner.h"

#include <QMutex>
#include <QStringList>

namespace nv::test {

class FakeAdminRunner final : public platform::AdminRunner {
public:
    enum class Mode { Run, Cancel, FailToStart };

    FakeAdminRunner() { platform::AdminRunner::setShared(this); }
    ~FakeAdminRunner() override { platform::AdminRunner::setShared(nullptr); }

    void setMode(Mode mode) { m_mode = mode; }

    platform::AdminRunOutcome run(const QString& rootShellText, const std::function<void()>& whileRunning) override
    {
        {
            QMutexLocker locker(&m_lock);
            m_texts << rootShellText;
        }
        platform::AdminRunOutcome outcome;
        switch (m_mode) {
        case Mode::FailToStart:
            outcome.startError = QStringLiteral("No such file or directory");
            return outcome;
        case Mode::Cancel:
            // What pkexec does when the person dismisses the dialog.
            outcome.started = true;
            outcome.exitCode = 126;
            outcome.standardError = "Error executing command as another user: Request dismissed\n";
            outcome.cancelled = true;
            return outcome;
        case Mode::Run:
            break;
        }
        platform::AdminLauncher direct{
            QStringLiteral("/bin/sh"),
            [](const QString& text) { return QStringList{QStringLiteral("-c"), text}; },
            [](int, const QByteArray&) { return false; }};
        return platform::ProcessAdminRunner(direct).run(rootShellText, whileRunning);
    }

    QString launcherName() const override { return QStringLiteral("pkexec"); }

    QStringList texts() const
    {
        QMutexLocker locker(&m_lock);
        return m_texts;
    }

private:
    Mode m_mode = Mode::Run;
    mutable QMutex m_lock;
    QStringList m_texts;
};

} // namespace nv::test
