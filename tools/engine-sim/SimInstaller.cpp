/*
 * Writes a make-believe installer into the engine folder and later reads back what its run left
 * behind. The shell script and this code share one marker file: the script creates it near its end
 * with the chosen limits inside, ran() looks for it, limits() parses it and forgetRun() deletes
 * it. Nothing is kept in memory, so the folder passed in must be the same for each call.
 */
#include "tools/engine-sim/SimInstaller.h"

#include "core/base/ShellWord.h"
#include "tools/engine-sim/SimScript.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

namespace nv::sim::SimInstaller {

namespace {
QString marker(const QString& engineDir) { return folder(engineDir) + QStringLiteral("/installed"); }
} // namespace

QString folder(const QString& engineDir) { return engineDir + QStringLiteral("/installer"); }

bool write(const QString& engineDir, qint64 engineVersion, QString* error)
{
    const QString dir = folder(engineDir);
    if (!QDir().mkpath(dir)) {
        *error = QStringLiteral("cannot make ") + dir;
        return false;
    }
    // A marker from an earlier run would make ran() true before the new script has started. The
    // script itself makes the marker at step 8 and stops with 1 if it can't. The path is filled in
    // last, so a percent sign and digit in it aren't taken for a placeholder.
    QFile::remove(marker(engineDir));
    const QString installer = QStringLiteral(
        "# The engine stand-in's installer: the steps the install flow reads, then\n"
        "# the mark that makes the stand-in answer as an installed engine.\n"
        "ENGINE_VERSION=%1\n"
        "step() {\n"
        "    sleep 0.3\n"
        "    echo \"==> [$1/9] $2\"\n"
        "}\n"
        "step 1 \"Getting the engine\"\n"
        "step 2 \"Checking the engine\"\n"
        "step 3 \"Writing the configuration\"\n"
        "step 4 \"Making the certificate\"\n"
        "step 5 \"Starting the engine\"\n"
        "echo \"  engine OK\"\n"
        "step 6 \"Watchdog\"\n"
        "step 7 \"Proxy\"\n"
        "echo \"  proxy engine is running\"\n"
        "step 8 \"Cleaning up\"\n"
        "# The limits the first run chose, as the engine writes them into its limits.\n"
        "printf 'DAILY_LIMIT=%s\\nDAILY_LIMIT_YT=%s\\nDAILY_LIMIT_IG=%s\\n' \"${DAILY_LIMIT:-}\" \"${DAILY_LIMIT_YT:-}\" \\\n"
        "    \"${DAILY_LIMIT_IG:-}\" > %2 || exit 1\n"
        "step 9 \"Done\"\n"
        "exit 0\n").arg(engineVersion).arg(ShellWord::quoted(marker(engineDir)));
    // Stands in for pkexec: no password dialog, the command runs as this user.
    const QString admin = QStringLiteral("#!/bin/sh\n# Stands in for the password dialog: runs the command as this user.\nexec \"$@\"\n");
    // Stops at the first script that can't be written; one written before it stays in the folder.
    for (const auto& [name, text] : {std::pair{QStringLiteral("norvale-install.sh"), installer},
                                     std::pair{QStringLiteral("admin-standin.sh"), admin}}) {
        if (!writeRunnable(dir + u'/' + name, text.toUtf8())) {
            *error = QStringLiteral("cannot write ") + dir + u'/' + name;
            return false;
        }
    }
    return true;
}

bool ran(const QString& engineDir) { return QFileInfo::exists(marker(engineDir)); }

void forgetRun(const QString& engineDir) { QFile::remove(marker(engineDir)); }

QMap<QString, qint64> limits(const QString& engineDir)
{
    QFile file(marker(engineDir));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QMap<QString, qint64> given;
    // Limits left unset arrive as "DAILY_LIMIT_YT=" with nothing after the sign, fail the
    // conversion and are skipped. A run given DAILY_LIMIT=30 and DAILY_LIMIT_YT=45 returns both 30
    // and yt 45.
    for (const QByteArray& line : file.read(4096).split('\n')) {
        const qsizetype eq = line.indexOf('=');
        bool ok = false;
        const qint64 minutes = line.mid(eq + 1).toLongLong(&ok);
        // Accepts 1 to 1440 minutes, a full day at most, and drops lines with no name before the
        // sign.
        if (eq <= 0 || !ok || minutes <= 0 || minutes > 1440)
            continue;
        const QByteArray name = line.left(eq);
        // A name not listed here maps to a null string, and the line is ignored.
        const QString app = name == "DAILY_LIMIT_YT" ? QStringLiteral("yt")
            : name == "DAILY_LIMIT_IG"               ? QStringLiteral("ig")
            : name == "DAILY_LIMIT"                  ? QStringLiteral("both")
                                                     : QString();
        if (!app.isEmpty())
            given.insert(app, minutes);
    }
    return given;
}

} // namespace nv::sim::SimInstaller
