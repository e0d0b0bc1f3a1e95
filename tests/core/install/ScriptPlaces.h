// Temporary places for root runs in tests: a run-log folder and a private
// base, plus a way to run a planned script for real with /bin/sh.
#pragma once

#include "core/install/AdminRun.h"
#include "platform/ProcessRunner.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace nv::test {

struct ScriptRun {
    int exitCode = -1;
    QString log;
};

class ScriptPlaces {
public:
    ScriptPlaces()
    {
        QDir().mkpath(privateBase());
        QDir().mkpath(sources());
    }
    QString logDir() const { return m_dir.filePath("logs/norvale-runs"); }
    QString privateBase() const { return m_dir.filePath("private"); }
    QString sources() const { return m_dir.filePath("src"); }
    const TempDir& dir() const { return m_dir; }
    // Root's folders can only be given to root when the tests run as root (CI does).
    static bool asRoot() { return ::geteuid() == 0; }

    AdminRun::Plan plan(const QString& command, const QMap<QString, QString>& env = {},
                        const std::optional<AdminRun::Verified>& verified = std::nullopt,
                        const QList<AdminRun::Input>& inputs = {}, const QString& id = "run1") const
    {
        return AdminRun::plan(command, env, verified, inputs, id, logDir(), privateBase(), asRoot());
    }

    static ScriptRun run(const AdminRun::Plan& plan)
    {
        platform::ProcessRequest request;
        request.program = "/bin/sh";
        request.arguments = {"-c", plan.script};
        ScriptRun out;
        out.exitCode = platform::QProcessRunner().run(request).exitCode;
        QFile log(plan.log);
        if (log.open(QIODevice::ReadOnly))
            out.log = QString::fromUtf8(log.readAll());
        return out;
    }

    // The private folders that runs left behind.
    QStringList leftovers() const { return QDir(privateBase()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }

private:
    TempDir m_dir;
};

} // namespace nv::test
