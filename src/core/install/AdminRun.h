// Turns a privileged job into one root shell script: a clean environment, a
// run log, every input copied into a fresh root-owned folder and checked
// against a digest fixed before the password prompt, then the command, and an
// exit line that only the script's own end writes. Builds texts and checks
// files; the administrator runner starts the script.
#pragma once

#include "core/base/ShellWord.h"
#include "core/install/RootScriptDialect.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace nv::AdminRun {

// A folder's named files, each checked against its SHA-256.
struct FilesInput {
    QString env; // variable that names the staged folder
    QString dir; // source folder
    QString sub; // folder created inside the private folder
    QMap<QString, QString> files; // file name -> 64 hex digest
    bool operator==(const FilesInput&) const = default;
};

// A whole folder or application, checked against its tree digest.
struct TreeInput {
    QString env;
    QString path;
    QString sub;
    QString digest;
    bool operator==(const TreeInput&) const = default;
};

using Input = std::variant<FilesInput, TreeInput>;

// The command file to stage; its copy is always named run.sh.
struct Verified {
    QString path;
    QString sha256;
    bool operator==(const Verified&) const = default;
};

struct Plan {
    QString script; // the one-line root shell text
    QString log;    // this run's log file
};

// What a staged install is checked against: values built into the application.
struct Expected {
    QString team;            // signing team; empty when the build has none
    QString installerDigest; // empty or malformed without built-in digests
    QMap<QString, QString> fonts;
    QMap<QString, QString> mitmproxy; // architecture -> tree digest
    // Only a developer build may take digests of the bundle on the spot when
    // it carries none of its own.
    bool mayComputeDigests = false;
};

struct Prepared {
    std::optional<QString> failure; // a sentence for the user; nothing runs
    Verified verified;
    QList<Input> inputs;
    bool ready() const { return !failure.has_value(); }
};

// The exit line the script writes last: the marker, then the code.
inline constexpr char kExitMarker[] = "__NV_EXIT__=";

// The run-log folder: "<log base>/norvale-runs".
QString logDir(const RootScriptDialect& dialect = RootScriptDialect::host());

// Where the administrator runner puts a run's log and private folder.
struct Places {
    QString logDir;
    QString privateBase;
    bool rootOwned = true;
};
// The real places, unless a test has set its own.
Places places();
void setPlaces(std::optional<Places> places);

using ShellWord::quoted;

Plan plan(const QString& command, const QMap<QString, QString>& env,
          const std::optional<Verified>& verified, const QList<Input>& inputs,
          const QString& id, const QString& logDir, const QString& privateBase, bool rootOwned,
          const RootScriptDialect& dialect = RootScriptDialect::host());

// The arguments for /usr/bin/osascript; the script travels as an argument.
QStringList osascriptArguments(const Plan& plan);

// Runs a root-owned script with bash only after checking who owns it and its folder.
QString rootScript(const QString& path, const QStringList& args, const QString& owner,
                   const RootScriptDialect& dialect = RootScriptDialect::host());

// Environment names the script never exports for a caller: they would change
// what the shell or the loader does rather than pass a value.
bool isReservedName(const QString& name);

Prepared prepareInstall(const QString& bundle, const QString& resources, const QString& installerName,
                        const QString& arch, const Expected& expected,
                        const std::optional<QString>& runningTeam, const QString& identifier);

// The signing team of the running application; none where code is not signed.
std::optional<QString> runningTeamID();

// The tree digest of a folder, computed here with the script's own function.
std::optional<QString> treeDigest(const QString& path,
                                  const RootScriptDialect& dialect = RootScriptDialect::host());

bool isFont(const QString& name);
QString sha256Hex(const QByteArray& data);

} // namespace nv::AdminRun
