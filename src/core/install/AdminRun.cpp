/*
 * Composes the text of shell scripts meant to run with raised rights. The script from plan opens a
 * log, makes a private folder, copies the inputs into it, compares the copies with the expected
 * digests and only then runs the command; nv_end records the exit code and removes the folder. The
 * order of the lines matters, because later ones use L, G, D and the functions defined earlier.
 * rootScript is a shorter form that checks owner and mode and runs the file where it lies.
 */
#include "core/install/AdminRun.h"

#include "core/base/EnginePaths.h"
#include "platform/AdminRunner.h"

#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>

namespace nv::AdminRun {

namespace {

const QRegularExpression& envName()
{
    // These names go into the script unquoted, so this pattern is what keeps shell syntax out. \z,
    // unlike $, does not let a trailing line break through.
    static const QRegularExpression re(QStringLiteral("\\A[A-Z_][A-Z0-9_]*\\z"));
    return re;
}

const QRegularExpression& plainName()
{
    // The first character must be a letter or digit, which rules out "..", hidden names and names
    // that look like options; a slash never matches.
    static const QRegularExpression re(QStringLiteral("\\A[A-Za-z0-9][A-Za-z0-9._-]*\\z"));
    return re;
}

// The engine folder's own name ("norvale"), which names the run places too.
QString engineName()
{
    return QFileInfo(EnginePaths{}.engineDir).fileName();
}

QString inputEnv(const Input& input)
{
    return std::visit([](const auto& i) { return i.env; }, input);
}

// Asked both when staging and when exporting, so an input that was not staged is not exported
// either.
bool usable(const Input& input)
{
    return std::visit([](const auto& i) {
        return envName().match(i.env).hasMatch() && !isReservedName(i.env)
            && plainName().match(i.sub).hasMatch();
    }, input);
}

QString safeId(const QString& id)
{
    // Keeps only characters that are plain in a file name: "a/b.1" becomes "ab1".
    QString out;
    for (const QChar c : id) {
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-')
            out.append(c);
    }
    return out;
}

void stageFiles(QStringList& lines, const FilesInput& in, const RootScriptDialect& d)
{
    const QString folder = QStringLiteral("\"$D/") + in.sub + u'"';
    // Needs $D and nv_end, so plan must have added those lines before.
    lines << d.mkdir + QStringLiteral(" -m 755 ") + folder + QStringLiteral(" || nv_end 94");
    for (auto it = in.files.cbegin(); it != in.files.cend(); ++it) {
        if (!plainName().match(it.key()).hasMatch())
            continue;
        // Source and digest are quoted; the target stands in double quotes, which is enough
        // because sub and file name have both matched plainName.
        lines << QStringLiteral("nv_take ") + quoted(in.dir + u'/' + it.key()) + QStringLiteral(" \"$D/")
                + in.sub + u'/' + it.key() + QStringLiteral("\" ") + quoted(it.value().toLower()) + u' '
                + quoted(QStringLiteral("A file (") + it.key() + u')');
    }
}

void stageTree(QStringList& lines, const TreeInput& in, bool rootOwned, const RootScriptDialect& d)
{
    const QString label = quoted(QStringLiteral("A folder (") + QFileInfo(in.path).fileName() + u')');
    const QString staged = QStringLiteral("\"$D/") + in.sub + u'"';
    // The source must be a real folder; a link to one is refused, so the copy starts from the
    // named place itself.
    lines << QStringLiteral("M=") + quoted(in.path) + QStringLiteral("; [ -d \"$M\" ] && [ ! -L \"$M\" ] || nv_bad ") + label;
    // The open umask keeps the outer 022 from taking mode bits off the copy; the parentheses
    // confine it to this one step.
    lines << QStringLiteral("( umask 000; ") + d.copyTree + QStringLiteral(" \"$M\" ") + staged
            + QStringLiteral(" ) 2>> \"$G\" || nv_end 94");
    // Tested again on the copy, since the source could have changed after the first test.
    lines << QStringLiteral("[ -d ") + staged + QStringLiteral(" ] && [ ! -L ") + staged + QStringLiteral(" ] || nv_bad ") + label;
    if (rootOwned)
        lines << d.chown + QStringLiteral(" -R ") + d.rootOwner + u' ' + staged + QStringLiteral(" || nv_end 94");
    lines << d.stripAcls + u' ' + staged + QStringLiteral(" 2>/dev/null");
    // The digest is taken from the staged copy after its owner and access lists are settled, so
    // what is compared is what the command will use.
    lines << QStringLiteral("[ \"$(nv_tree ") + staged + QStringLiteral(")\" = ") + quoted(in.digest.toLower())
            + QStringLiteral(" ] || nv_bad ") + label;
}

} // namespace

QString logDir(const RootScriptDialect& dialect)
{
    return dialect.logBase + u'/' + engineName() + QStringLiteral("-runs");
}

namespace {
// Guards the override, which places copies out and setPlaces replaces, possibly from different
// threads.
QMutex placesLock;
std::optional<Places> placesOverride;
} // namespace

Places places()
{
    QMutexLocker locker(&placesLock);
    if (placesOverride)
        return *placesOverride;
    const RootScriptDialect d = RootScriptDialect::host();
    return Places{logDir(d), d.privateBase, true};
}

void setPlaces(std::optional<Places> value)
{
    QMutexLocker locker(&placesLock);
    // An empty value brings back the host's own places.
    placesOverride = std::move(value);
}

bool isReservedName(const QString& name)
{
    // plan sets NV_RUN_FILE itself, and the others change how the shell finds commands, splits
    // words or starts up. The LD_ names steer the dynamic loader.
    static const QStringList reserved = {
        QStringLiteral("NV_RUN_FILE"), QStringLiteral("PATH"), QStringLiteral("IFS"),
        QStringLiteral("BASH_ENV"), QStringLiteral("ENV"), QStringLiteral("SHELLOPTS"),
        QStringLiteral("BASHOPTS"),
    };
    return reserved.contains(name) || name.startsWith(QStringLiteral("LD_"));
}

Plan plan(const QString& command, const QMap<QString, QString>& env,
          const std::optional<Verified>& verified, const QList<Input>& inputs,
          const QString& id, const QString& logDir, const QString& privateBase, bool rootOwned,
          const RootScriptDialect& d)
{
    const QString log = logDir + QStringLiteral("/run-") + safeId(id) + QStringLiteral(".log");
    QStringList lines;
    lines << QStringLiteral("umask 022");
    lines << QStringLiteral("L=") + quoted(logDir) + QStringLiteral("; G=") + quoted(log);
    lines << d.mkdir + QStringLiteral(" -p \"$L\" || exit 93");
    // mkdir -p also succeeds when the path is a link to a folder, hence the separate test.
    lines << QStringLiteral("[ -d \"$L\" ] && [ ! -L \"$L\" ] || exit 93");
    if (rootOwned)
        lines << d.chown + u' ' + d.rootOwner + QStringLiteral(" \"$L\" && ") + d.chmod + QStringLiteral(" 755 \"$L\" || exit 93");
    // Clears run logs more than an hour old; failure here does not stop the run.
    lines << d.find + QStringLiteral(" \"$L\" -type f -name 'run-*.log' -mmin +60 -delete 2>/dev/null");
    // With set -C the redirection fails if the file exists, so an id used twice ends with 91
    // instead of writing into an earlier log.
    lines << QStringLiteral("( set -C; : > \"$G\" ) 2>/dev/null || exit 91");
    lines << d.chmod + QStringLiteral(" 644 \"$G\"");
    lines << QStringLiteral("D=\"$(") + d.mktemp + QStringLiteral(" -d ")
            + quoted(privateBase + u'/' + engineName() + QStringLiteral("-run.XXXXXXXX")) + QStringLiteral(")\" || exit 92");
    lines << QStringLiteral("[ -d \"$D\" ] && [ ! -L \"$D\" ] || exit 92");
    // Every ending from here on goes through this function: marker and code into the log, folder
    // removed, same code returned. The plain exits above leave no marker.
    lines << QStringLiteral("nv_end() { echo \"") + QLatin1String(kExitMarker) + QStringLiteral("$1\" >> \"$G\"; ") + d.rm
            + QStringLiteral(" -rf \"$D\"; exit \"$1\"; }");

    QStringList inputNames;
    for (const Input& input : inputs)
        inputNames << inputEnv(input);
    for (auto it = env.cbegin(); it != env.cend(); ++it) {
        // An input's name wins over an equal name in env, so a plain value cannot stand in for a
        // staged path.
        if (!envName().match(it.key()).hasMatch() || isReservedName(it.key()) || inputNames.contains(it.key()))
            continue;
        lines << it.key() + u'=' + quoted(it.value()) + QStringLiteral("; export ") + it.key();
    }

    // Code 90 means the content was not as expected, while 94 means a staging step failed.
    lines << QStringLiteral("nv_bad() { echo \"$1 inside the app changed after the app checked it, so nothing was run. "
                            "Download Norvale again.\" >> \"$G\"; nv_end 90; }");
    // Arguments are source, target, digest and label. A missing source ends with 94, a link or
    // non-file with 90. The file is copied first and the copy hashed, so a later change to the
    // source has no effect. cut keeps the 64 hex digits and drops the file name printed after
    // them.
    lines << QStringLiteral("nv_take() { [ -e \"$1\" ] || [ -L \"$1\" ] || nv_end 94; [ -f \"$1\" ] && [ ! -L \"$1\" ] || nv_bad \"$4\"; ")
            + d.copyFile + QStringLiteral(" \"$1\" \"$2\" 2>> \"$G\" || nv_end 94; [ -f \"$2\" ] && [ ! -L \"$2\" ] || nv_bad \"$4\"; [ \"$(")
            + d.sha256 + QStringLiteral(" \"$2\" | ") + d.cut + QStringLiteral(" -c1-64)\" = \"$3\" ] || nv_bad \"$4\"; }");
    if (verified) {
        lines << QStringLiteral("nv_take ") + quoted(verified->path) + QStringLiteral(" \"$D/run.sh\" ")
                + quoted(verified->sha256.toLower()) + QStringLiteral(" 'The installer'");
        // The command gets the path of the checked copy, not of the original.
        lines << QStringLiteral("NV_RUN_FILE=\"$D/run.sh\"; export NV_RUN_FILE");
    }
    const bool anyTree = std::any_of(inputs.cbegin(), inputs.cend(),
                                     [](const Input& i) { return std::holds_alternative<TreeInput>(i); });
    // stageTree's lines call nv_tree, so its definition must come before them.
    if (anyTree)
        lines << d.treeFunction;
    for (const Input& input : inputs) {
        if (!usable(input))
            continue;
        if (const auto* files = std::get_if<FilesInput>(&input))
            stageFiles(lines, *files, d);
        else
            stageTree(lines, std::get<TreeInput>(input), rootOwned, d);
    }
    // A second pass, so no path is exported until every input has been staged and compared. An
    // input with env PKG and sub "pkg" gives PKG="$D/pkg".
    for (const Input& input : inputs) {
        if (!usable(input))
            continue;
        std::visit([&lines](const auto& i) {
            lines << i.env + QStringLiteral("=\"$D/") + i.sub + QStringLiteral("\"; export ") + i.env;
        }, input);
    }
    // The command goes in as shell text, so it can use the exported names. In its own subshell an
    // "exit 3" ends only the command, and nv_end still runs and logs 3.
    lines << QStringLiteral("( ") + command + QStringLiteral(" ) >> \"$G\" 2>&1");
    lines << QStringLiteral("nv_end $?");

    // The whole script becomes one quoted argument of the clean shell; the log path goes along so
    // the caller can find the output.
    return Plan{d.cleanShell() + quoted(lines.join(u'\n')), log};
}

QStringList osascriptArguments(const Plan& plan)
{
    return platform::osascriptArguments(plan.script);
}

QString rootScript(const QString& path, const QStringList& args, const QString& owner, const RootScriptDialect& d)
{
    // Owner and mode are compared as one text, so for the owner "root" only "root 755" passes.
    const QString expected = quoted(owner + QStringLiteral(" 755"));
    const QString refusal = QStringLiteral("The uninstaller is not the one Norvale installed (a root file in its folder), "
                                           "so it was not run. Nothing was changed.");
    QString argText;
    // Each argument is quoted by itself, so one with spaces stays one argument.
    for (const QString& arg : args)
        argText += u' ' + quoted(arg);
    // The folder is tested as well as the file, because whoever can write to the folder could
    // replace the file. Links are refused for both, and any mismatch prints the refusal and ends
    // with 90.
    return QStringLiteral("P=") + quoted(path) + QStringLiteral("; F=") + quoted(QFileInfo(path).path())
        + QStringLiteral("; if [ -d \"$F\" ] && [ ! -L \"$F\" ] && [ \"$(") + d.ownerAndMode + QStringLiteral(" \"$F\")\" = ")
        + expected + QStringLiteral(" ] && [ -f \"$P\" ] && [ ! -L \"$P\" ] && [ \"$(") + d.ownerAndMode
        + QStringLiteral(" \"$P\")\" = ") + expected + QStringLiteral(" ]; then /bin/bash \"$P\"") + argText
        + QStringLiteral("; else echo ") + quoted(refusal) + QStringLiteral("; exit 90; fi");
}

} // namespace nv::AdminRun
