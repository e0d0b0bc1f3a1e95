/*
 * Checks a downloaded or installed copy of the application, then puts it in place either directly
 * as the user or through shell text meant to run as root. verify() and checkOwn() share the
 * identity checks and the tree digest, but only verify() asks for a signature. replaceAsUser()
 * copies the source beside its destination, checks that copy, and swaps it in by renaming, keeping
 * the installed copy under a hidden name until the new one is in. rootSwapCommand() writes the
 * same swap as a script with checks on the folder. relaunchScript() builds the line that registers
 * the desktop entry and starts the program.
 */
#include "core/install/AppInstall.h"

#include "core/base/FileRead.h"
#include "core/crypto/P256.h"
#include "core/install/AdminRun.h"
#include "platform/ProcessRunner.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

const QString nv::AppInstall::kProgram = QStringLiteral("norvale");
const QString nv::AppInstall::kIdentityFile = QStringLiteral("norvale.identity");
const QString nv::AppInstall::kDesktopEntry = QStringLiteral("norvale");

namespace nv::AppInstall {

namespace {
const QString kNotNorvale = QStringLiteral("The download is not Norvale. Nothing was installed.");
const QString kNoKey = QStringLiteral("Updates are not available in this build.");
const QString kUnchecked = QStringLiteral("The downloaded app could not be checked. Nothing was installed.");
const QString kBadSignature = QStringLiteral("The downloaded app's signature is not valid. Nothing was installed.");
constexpr qint64 kIdentityCap = 4096;

QString cut(const QString& text, int n) { return text.trimmed().left(n); }

// A symbolic link is removed as a link, so its target is never emptied. A path that does not exist
// is left alone without an error.
void removeTree(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || info.isFile())
        QFile::remove(path);
    else if (info.exists())
        QDir(path).removeRecursively();
}

// QFileInfo::exists() follows links and reports false for a dangling one, yet such a link still
// occupies the name, so it is tested separately.
bool present(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString q(const QString& value) { return AdminRun::quoted(value); }
} // namespace

// Reads key=value lines, where the first non-empty value for a key wins and later ones are
// ignored. The identifier is required; version and build may come back empty, and callers must
// allow for that.
std::optional<Identity> identity(const QString& app)
{
    const auto bytes = FileRead::capped(app + u'/' + kIdentityFile, kIdentityCap);
    if (!bytes)
        return std::nullopt;
    Identity id;
    for (const QString& line : QString::fromUtf8(*bytes).split(u'\n')) {
        if (line.startsWith(QStringLiteral("identifier=")) && id.identifier.isEmpty())
            id.identifier = line.mid(11).trimmed();
        else if (line.startsWith(QStringLiteral("version=")) && id.version.isEmpty())
            id.version = line.mid(8).trimmed();
        else if (line.startsWith(QStringLiteral("build=")) && id.build.isEmpty())
            id.build = line.mid(6).trimmed();
    }
    if (id.identifier.isEmpty())
        return std::nullopt;
    return id;
}

// isDir() and isFile() follow links, so both the folder and the program are also refused when they
// are links themselves.
bool isApp(const QString& path)
{
    const QFileInfo folder(path);
    const QFileInfo program(path + u'/' + kProgram);
    return folder.isDir() && !folder.isSymLink() && program.isFile() && !program.isSymLink() && program.isExecutable()
        && identity(path).has_value();
}

namespace {
// The version is compared as exact text, so 1.2 and 1.2.0 count as different. A missing version is
// shown to the user as a question mark.
std::optional<Failure> identityFailure(const QString& app, const QString& bundleID, const QString& version)
{
    const auto id = identity(app);
    if (!id || id->identifier != bundleID || !isApp(app))
        return Failure{kNotNorvale};
    const QString found = id->version.isEmpty() ? QStringLiteral("?") : id->version;
    if (found != version)
        return Failure{QStringLiteral("The download is version ") + found + QStringLiteral(", the signed update says ")
                       + version + QStringLiteral(". Nothing was installed.")};
    return std::nullopt;
}
} // namespace

// Returns either a failure with an empty digest, or no failure and the digest that was verified.
// Identity is compared before the whole tree is hashed, so a wrong download is turned away early.
Checked verify(const QString& app, const QString& bundleID, const QString& version, const QByteArray& treeSignature,
               const NVRelease::Keys& releaseKeys)
{
    if (auto failure = identityFailure(app, bundleID, version))
        return {failure, {}};
    if (releaseKeys.isEmpty())
        return {Failure{kNoKey}, {}};
    const auto digest = AdminRun::treeDigest(app);
    if (!digest)
        return {Failure{kUnchecked}, {}};
    // Only a key built into this application may vouch for a copy.
    for (const QByteArray& key : releaseKeys) {
        // The signed message is the 64 hex digits as Latin-1 text, not the 32 raw bytes; a signer
        // must sign the same form. One matching key is enough, so several can be accepted side by
        // side.
        if (crypto::p256::verify(key, digest->toLatin1(), treeSignature))
            return {std::nullopt, *digest};
    }
    return {Failure{kBadSignature}, {}};
}

// Takes no signature: the digest records what the tree holds now and does not show who made it.
Checked checkOwn(const QString& app, const QString& bundleID, const QString& version)
{
    if (auto failure = identityFailure(app, bundleID, version))
        return {failure, {}};
    const auto digest = AdminRun::treeDigest(app);
    if (!digest)
        return {Failure{kUnchecked}, {}};
    return {std::nullopt, *digest};
}

// rename(2) cannot cross file systems, which is why the staged and old names sit in the
// destination's own folder. On failure the system's reason goes into why, which may be null.
bool rename(const QString& from, const QString& to, QString* why)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    if (why)
        *why = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

// For /opt/norvale this gives /opt/.norvale.update. The path must not end in a slash, because
// QFileInfo would then report an empty file name.
QString stagedPath(const QString& dest)
{
    const QFileInfo info(dest);
    return info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".update");
}

QString oldPath(const QString& dest)
{
    const QFileInfo info(dest);
    return info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".old");
}

std::optional<Failure> replaceAsUser(const QString& dest, const QString& source, const QString& bundleID,
                                     const QString& version, const QByteArray& treeSignature,
                                     const NVRelease::Keys& releaseKeys, bool destIsSelf, const Move& move)
{
    // Wraps the signature check so that it runs on the staged copy. The lambda captures by
    // reference, so it must not outlive this call.
    return replaceAsUser(
        dest, source, bundleID,
        [&](const QString& staged) { return verify(staged, bundleID, version, treeSignature, releaseKeys); },
        destIsSelf, move);
}

std::optional<Failure> replaceAsUser(const QString& dest, const QString& source, const QString& bundleID,
                                     const Check& check, bool destIsSelf, const Move& move)
{
    const QString name = QFileInfo(dest).fileName();
    const QString staged = stagedPath(dest);
    const QString old = oldPath(dest);
    const bool existed = present(dest);
    // An occupied destination is replaced only if it is a real folder carrying the same
    // identifier. The test is skipped when the caller says the destination is the running
    // application itself.
    if (existed && !destIsSelf) {
        const QFileInfo info(dest);
        const auto id = identity(dest);
        if (info.isSymLink() || !info.isDir() || !id || id->identifier != bundleID)
            return Failure{QStringLiteral("Another app named ") + name + QStringLiteral(" is in that folder. Nothing was changed.")};
    }
    // The staged name has to be free: cp -R into an existing folder would place the copy inside it
    // instead of creating it.
    removeTree(staged);
    removeTree(old);

    platform::ProcessRequest copy;
    copy.program = QStringLiteral("/bin/cp");
    // -P copies links as links, and mode is the only attribute asked to be preserved, which keeps
    // the program executable. The double dash stops a source path from being read as an option.
    copy.arguments = {QStringLiteral("-R"), QStringLiteral("-P"), QStringLiteral("--preserve=mode"),
                      QStringLiteral("--"), source, staged};
    copy.timeoutMs = 600'000;
    const platform::ProcessResult copied = platform::ProcessRunner::shared().run(copy);
    if (!copied.succeeded())
        return Failure{QStringLiteral("Could not copy the update (") + cut(QString::fromUtf8(copied.standardError), 120)
                       + QStringLiteral("). Nothing was changed.")};

    // The copy that goes in is the one checked, not the one it came from.
    const Checked checked = check(staged);
    if (checked.failure) {
        removeTree(staged);
        return checked.failure;
    }

    QString why;
    const auto failed = [&why] {
        return Failure{QStringLiteral("Could not replace the app (") + why + QStringLiteral("). Nothing was changed.")};
    };
    // With nothing installed a single rename is enough, and there is no old copy to restore.
    if (!existed) {
        if (!move(staged, dest, &why)) {
            removeTree(staged);
            return failed();
        }
        return std::nullopt;
    }
    // Two renames are needed because a non-empty folder cannot be renamed over. Between them the
    // destination does not exist, so a failure of the second must put the old copy back.
    if (!move(dest, old, &why)) {
        removeTree(staged);
        return failed();
    }
    if (!move(staged, dest, &why)) {
        // The first error is kept as the result, since the move back reports into its own variable
        // and the user needs the original cause.
        const Failure first = failed();
        removeTree(staged);
        QString backWhy;
        if (move(old, dest, &backWhy))
            return first;
        // The installed copy is neither in place nor lost: say where it is and keep it.
        return Failure{QStringLiteral("Could not replace the app (") + why
                       + QStringLiteral("), and the installed copy could not be moved back (") + backWhy
                       + QStringLiteral("). It is kept at ") + old + QStringLiteral(": move it back to ") + dest
                       + QStringLiteral(" by hand.")};
    }
    removeTree(old);
    return std::nullopt;
}

// Needs NV_NEW_APP in the environment, naming the new copy. Names, messages and paths pass through
// q() so that they reach the shell as single words.
QString rootSwapCommand(const QString& dest, const QString& version, const QString& bundleID, const QString& user,
                        bool replacing)
{
    const QFileInfo info(dest);
    const QString name = info.fileName();
    const QString folder = info.path();
    const QString oldName = QStringLiteral(".") + name + QStringLiteral(".old");
    const QString gate = q(QStringLiteral("The app's folder can be changed without an administrator's password. "
                                          "Download the update and replace the app by hand."));
    const QString idOf = QStringLiteral("/usr/bin/sed -n 's/^identifier=//p'");
    QStringList l;
    l << QStringLiteral("N=\"$NV_NEW_APP\"; NAME=") + q(name) + QStringLiteral("; OLD=") + q(oldName)
             + QStringLiteral("; ID=") + q(bundleID);
    // Adds that nothing was changed to every message, so it may be called only while the installed
    // copy is in its place. Inside the function $1 is its own argument, so the later set -- does
    // not disturb it.
    l << QStringLiteral("fail() { echo \"$1 Nothing was changed.\"; exit 95; }");
    l << QStringLiteral("[ -d \"$N\" ] && [ ! -L \"$N\" ] || fail ") + q(QStringLiteral("The update is missing."));
    // sed prints every identifier line, so a file with two non-empty ones fails here, although
    // identity() would accept the first.
    l << QStringLiteral("[ \"$(") + idOf + QStringLiteral(" \"$N/") + kIdentityFile
             + QStringLiteral("\" 2>/dev/null)\" = \"$ID\" ] || fail ") + q(QStringLiteral("The update is not Norvale."));
    l << QStringLiteral("[ \"$(/usr/bin/sed -n 's/^version=//p' \"$N/") + kIdentityFile + QStringLiteral("\" 2>/dev/null)\" = ")
             + q(version) + QStringLiteral(" ] || fail ") + q(QStringLiteral("The update is not the version that was signed."));
    l << QStringLiteral("[ -f \"$N/") + kProgram + QStringLiteral("\" ] && [ ! -L \"$N/") + kProgram
             + QStringLiteral("\" ] || fail ") + q(QStringLiteral("The update is not Norvale."));
    l << QStringLiteral("/bin/chown -R ") + q(user) + QStringLiteral(" \"$N\" || fail ")
             + q(QStringLiteral("The update could not be given to you."));
    // The folder must be root's alone: not writable by others, nor by a group
    // of the user, and without access control entries.
    l << QStringLiteral("cd -P -- ") + q(folder) + QStringLiteral(" 2>/dev/null || fail ")
             + q(QStringLiteral("The app's folder is not where it should be."));
    // Sets $1 to the owner, $2 to the group and $3 to the octal mode. After cd -P the script works
    // on the current folder, so the folder examined is the one the moves use, even if its path is
    // renamed meanwhile.
    l << QStringLiteral("set -- $(/usr/bin/stat -c '%u %g %a' .)");
    l << QStringLiteral("[ \"$1\" = 0 ] || fail ") + gate;
    // Keeps the last three octal digits, padding short modes: 1777 becomes 001777 and then 777,
    // while 0 becomes 000.
    l << QStringLiteral("M=\"00$3\"; M=\"${M#\"${M%???}\"}\"");
    // The digits 2, 3, 6 and 7 contain the write bit. A mode of 777 is refused here, and 755
    // passes.
    l << QStringLiteral("case \"$M\" in ??[2367]) fail ") + gate + QStringLiteral(" ;; esac");
    l << QStringLiteral("GS=\"$(/usr/bin/id -G ") + q(user) + QStringLiteral(")\" || fail ") + gate;
    // Group write is refused only if the folder's group is one of the user's: 775 passes for a
    // group the user is not in.
    l << QStringLiteral("case \"$M\" in ?[2367]?) for G in $GS; do [ \"$G\" = \"$2\" ] && fail ") + gate
             + QStringLiteral("; done ;; esac");
    // ls prints ten characters of type and permissions, then a plus sign when the folder has an
    // access control list, which the mode digits alone would not reveal.
    l << QStringLiteral("case \"$(/bin/ls -ld .)\" in ??????????+*) fail ") + gate + QStringLiteral(" ;; esac");
    const QString notPlaced = q(QStringLiteral("The new app could not be put in place."));
    if (replacing) {
        l << QStringLiteral("[ -d \"./$NAME\" ] && [ ! -L \"./$NAME\" ] || fail ")
                 + q(QStringLiteral("The app's folder is not where it should be."));
        l << QStringLiteral("[ \"$(") + idOf + QStringLiteral(" \"./$NAME/") + kIdentityFile
                 + QStringLiteral("\" 2>/dev/null)\" = \"$ID\" ] || fail ") + q(QStringLiteral("The app in that folder is not Norvale."));
        l << QStringLiteral("/bin/rm -rf \"./$OLD\"; [ ! -e \"./$OLD\" ] && [ ! -L \"./$OLD\" ] || fail ")
                 + q(QStringLiteral("An old copy is in the way."));
        // -T treats the target as the final name. Without it, mv would put the folder inside a
        // target folder that already exists.
        l << QStringLiteral("/bin/mv -T \"./$NAME\" \"./$OLD\" || fail ") + q(QStringLiteral("The app could not be moved aside."));
        // When the new copy will not go in, the installed one goes back; when
        // even that fails it stays under its hidden name and the line says so.
        l << QStringLiteral("if [ -e \"./$NAME\" ] || [ -L \"./$NAME\" ] || ! /bin/mv -T \"$N\" \"./$NAME\"; then "
                            "if [ ! -e \"./$NAME\" ] && [ ! -L \"./$NAME\" ] && /bin/mv -T \"./$OLD\" \"./$NAME\"; then fail ")
                 + notPlaced + QStringLiteral("; fi; echo ")
                 + q(QStringLiteral("The new app could not be put in place, and the installed copy could not be moved "
                                    "back. It is kept at ") + folder + u'/' + oldName + QStringLiteral(": move it back to ")
                     + dest + QStringLiteral(" by hand."))
                 + QStringLiteral("; exit 95; fi");
        l << QStringLiteral("/bin/rm -rf \"./$OLD\"");
    } else {
        l << QStringLiteral("[ ! -e \"./$NAME\" ] && [ ! -L \"./$NAME\" ] || fail ")
                 + q(QStringLiteral("Another app with that name is already there."));
        l << QStringLiteral("/bin/mv -T \"$N\" \"./$NAME\" || fail ") + notPlaced;
    }
    return l.join(u'\n');
}

// Answers only for ~/.local/opt/norvale and /opt/norvale; a copy anywhere else gets no desktop
// places. An absolute HOME is required in both cases.
std::optional<DesktopPlaces> desktopPlaces(const QString& app)
{
    const QString home = qEnvironmentVariable("HOME");
    const QString folder = QDir::cleanPath(app);
    const bool own = home.startsWith(u'/') && folder == QDir::cleanPath(home + QStringLiteral("/.local/opt/norvale"));
    if (!own && folder != QLatin1String("/opt/norvale"))
        return std::nullopt;
    if (!home.startsWith(u'/'))
        return std::nullopt;
    // A relative XDG folder is invalid and is ignored, as the desktop ignores it.
    const auto xdg = [&](const char* name, const QString& fallback) {
        const QString set = qEnvironmentVariable(name);
        return set.startsWith(u'/') ? QDir::cleanPath(set) : QDir::cleanPath(home + fallback);
    };
    return DesktopPlaces{xdg("XDG_DATA_HOME", QStringLiteral("/.local/share")),
                         xdg("XDG_CONFIG_HOME", QStringLiteral("/.config"))};
}

// Empty when the copy has no desktop places. Otherwise it ends in a semicolon and a space, so the
// caller can append a command that runs whatever the registration returned. DESTDIR is emptied for
// this one command so that an inherited value has no effect.
QString registerScript(const QString& app)
{
    const auto places = desktopPlaces(app);
    if (!places)
        return {};
    // A desktop that cannot be told is no reason to stay closed.
    return QStringLiteral("DESTDIR= /bin/sh %1 %2 %3 %4 >/dev/null 2>&1; ")
        .arg(q(app + QStringLiteral("/share/norvale/desktop-entry.sh")), q(app), q(places->data), q(places->config));
}

// exec replaces the shell with the program, so no shell stays behind as its parent. Each extra
// argument is quoted separately and keeps its spaces.
QString relaunchScript(const QString& dest, const QStringList& extra)
{
    QString script = registerScript(dest) + QStringLiteral("sleep 1; exec ") + q(dest + u'/' + kProgram);
    for (const QString& arg : extra)
        script += u' ' + q(arg);
    return script;
}

} // namespace nv::AppInstall
