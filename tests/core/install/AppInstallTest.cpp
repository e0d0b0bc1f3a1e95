// Checking a copy of the application and swapping it in: as the user with
// real folders, and the root swap script run for real with /bin/sh.
#include "core/install/AppInstall.h"

#include "ReleaseTree.h"
#include "ScriptPlaces.h"
#include "support/TempDir.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace nv;
using namespace nv::test;

namespace {

// Gives each test its own folder and its own signing key. app() writes a copy of the application
// to be signed with release.key, and keys() is the key set that verify() and replaceAsUser() check
// that signature against.
class AppInstallTest : public ::testing::Test {
protected:
    TempDir dir;
    ReleaseKey release;
    NVRelease::Keys keys() const { return NVRelease::keys(release.jwks()); }
    // The name may hold folders, as in opt/norvale, and the path comes back ready for use. The
    // identifier defaults to the right one, so a test names it only to get it wrong.
    QString app(const QString& name, const QString& version, const QString& identifier = kBundleID)
    {
        const QString path = dir.filePath(name);
        writeApp(path, version, identifier);
        return path;
    }
};

} // namespace

TEST_F(AppInstallTest, ACopyPassesOnlyWithItsIdentityVersionAndTheReleaseKeysSignature)
{
    const QString good = app("good", "2.0");
    const QByteArray sig = treeSignature(good, release.key);
    const AppInstall::Checked ok = AppInstall::verify(good, kBundleID, "2.0", sig, keys());
    EXPECT_EQ(ok.failure, std::nullopt);
    // The digest handed back is that of the tree that was checked. If treeDigest() failed, the
    // word none would make the comparison fail instead of matching two empty results.
    EXPECT_EQ(ok.digest, AdminRun::treeDigest(good).value_or("none"));

    const QString other = app("other", "2.0", "org.example.other");
    const QString noVersion = app("noversion", "");
    const QString noProgram = app("noprogram", "2.0");
    // The folder still has its identity and version but no program, which is refused with the same
    // sentence as a foreign app.
    QFile::remove(noProgram + "/norvale");
    const QString changed = app("changed", "2.0");
    // Signed before the mode changes below. The file's bytes stay the same, so only the mode can
    // make this signature fail.
    const QByteArray changedSig = treeSignature(changed, release.key);
    QFile::setPermissions(changed + "/norvale", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A second key whose signature is well formed but which is not in keys().
    ReleaseKey stranger;

    struct Case {
        QString app;
        QByteArray signature;
        NVRelease::Keys keys;
        QString sentence;
    };
    // The first three cases carry the signature made for the good copy, so it does not fit them
    // either. That they are refused for identity or version shows those are looked at before the
    // signature. A missing version is shown as a question mark.
    const Case cases[] = {
        {other, sig, keys(), "The download is not Norvale. Nothing was installed."},
        {noProgram, sig, keys(), "The download is not Norvale. Nothing was installed."},
        {noVersion, sig, keys(), "The download is version ?, the signed update says 2.0. Nothing was installed."},
        {good, treeSignature(good, stranger.key), keys(), "The downloaded app's signature is not valid. Nothing was installed."},
        // A mode changed after signing changes the tree digest.
        {changed, changedSig, keys(), "The downloaded app's signature is not valid. Nothing was installed."},
        // A build without the release key never claims a copy was checked.
        {good, sig, {}, "Updates are not available in this build."},
    };
    for (const Case& c : cases) {
        const AppInstall::Checked r = AppInstall::verify(c.app, kBundleID, "2.0", c.signature, c.keys);
        // Stops here if a copy passed, because reading the text of an empty failure is undefined.
        ASSERT_TRUE(r.failure.has_value()) << c.app.toStdString();
        EXPECT_EQ(r.failure->text, c.sentence) << c.app.toStdString();
        // A refused copy yields no digest, so nothing can go on with one by mistake.
        EXPECT_TRUE(r.digest.isEmpty());
    }
    // The copy and its signature are both good; only the version asked for differs.
    EXPECT_EQ(AppInstall::verify(good, kBundleID, "2.1", sig, keys()).failure->text,
              "The download is version 2.0, the signed update says 2.1. Nothing was installed.");
}

TEST_F(AppInstallTest, SwapsAsTheUserAndClearsLeftoversFirst)
{
    const QString source = app("release/norvale", "2.0");
    const QByteArray sig = treeSignature(source, release.key);
    const QString dest = app("opt/norvale", "1.0");
    // The working names are built from the destination's own: a dot, the name, then .update or
    // .old. A folder with something in it left at such a name would make a rename onto it fail, so
    // both are filled here as if an earlier run had been cut short.
    QDir().mkpath(dir.filePath("opt/.norvale.update/stale"));
    QDir().mkpath(dir.filePath("opt/.norvale.old/stale"));

    EXPECT_EQ(AppInstall::replaceAsUser(dest, source, kBundleID, "2.0", sig, keys(), true), std::nullopt);
    EXPECT_EQ(versionOf(dest), "2.0");
    // QDir::Hidden is needed because the working names start with a dot and would otherwise go
    // unseen.
    EXPECT_EQ(QDir(dir.filePath("opt")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"norvale"});

    // A copy that fails its check changes nothing and leaves nothing beside it.
    const QString older = app("older/norvale", "1.5");
    // The signature does not belong to this copy either, but the version is reported first.
    EXPECT_EQ(AppInstall::replaceAsUser(dest, older, kBundleID, "2.1", sig, keys(), true)->text,
              "The download is version 1.5, the signed update says 2.1. Nothing was installed.");
    EXPECT_EQ(versionOf(dest), "2.0");
    EXPECT_EQ(QDir(dir.filePath("opt")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"norvale"});

    // Something else at the destination is refused unless it is this copy itself.
    const QString link = dir.filePath("opt/linked");
    // The link leads to a proper copy of version 2.0. With the last argument false even that is
    // refused, and the link must still be a link afterwards.
    QFile::link(dest, link);
    EXPECT_EQ(AppInstall::replaceAsUser(link, source, kBundleID, "2.0", sig, keys(), false)->text,
              "Another app named linked is in that folder. Nothing was changed.");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

TEST_F(AppInstallTest, AFailedSwapPutsTheOldCopyBackOrSaysWhereItIs)
{
    const QString source = app("release/norvale", "2.0");
    const QByteArray sig = treeSignature(source, release.key);
    const QString dest = app("opt/norvale", "1.0");
    // Where the installed copy waits during the swap. The moves run in order: the destination to
    // .old, .update to the destination and, if that fails, .old back to the destination.
    const QString old = dir.filePath("opt/.norvale.old");

    // The new copy will not go in; the old one goes back.
    const auto noNewCopy = [&](const QString& from, const QString& to, QString* why) {
        // Fails only the move that brings the new copy in. The other moves go to the real rename,
        // so the folders on disk change as they would in use.
        if (from.endsWith(".update")) {
            *why = "Device or resource busy";
            return false;
        }
        return AppInstall::rename(from, to, why);
    };
    // The sentence may say that nothing was changed because the old copy is back in place, which
    // the next two checks confirm.
    EXPECT_EQ(AppInstall::replaceAsUser(dest, source, kBundleID, "2.0", sig, keys(), true, noNewCopy)->text,
              "Could not replace the app (Device or resource busy). Nothing was changed.");
    EXPECT_EQ(versionOf(dest), "1.0");
    EXPECT_FALSE(QFileInfo::exists(old));

    // Neither goes in: the installed copy is kept where it is and the sentence says so.
    const auto nothingBack = [&](const QString& from, const QString& to, QString* why) {
        // Now the move back fails too. The first move still works, since the destination's path
        // ends in neither suffix, so the installed copy is left under its .old name.
        if (from.endsWith(".update") || from.endsWith(".old")) {
            *why = "Device or resource busy";
            return false;
        }
        return AppInstall::rename(from, to, why);
    };
    const auto failure = AppInstall::replaceAsUser(dest, source, kBundleID, "2.0", sig, keys(), true, nothingBack);
    ASSERT_TRUE(failure.has_value());
    // Both reasons are given, the one for the new copy and the one for the move back, and then the
    // two paths needed to repair it by hand.
    EXPECT_EQ(failure->text, "Could not replace the app (Device or resource busy), and the installed copy could not be "
                             "moved back (Device or resource busy). It is kept at " + old + ": move it back to " + dest
                                 + " by hand.");
    EXPECT_FALSE(failure->text.contains("Nothing was changed"));
    EXPECT_EQ(versionOf(old), "1.0") << "the old copy is never deleted then";
}

namespace {

// The root swap script run as this user (root in CI) against a staged copy.
struct RootSwap {
    // Must stay the first member: folder and staged are built from it, and members are initialised
    // in the order they are declared.
    TempDir dir;
    QString folder = dir.filePath("opt");
    QString staged = dir.filePath("private/update.app");

    RootSwap() { writeApp(staged, "2.0"); }

    // Runs the command to its end and hands back the exit code with what the script printed. The
    // folder and name go in unquoted, since quoting them is the command's own work.
    ScriptRun run(const QString& name, bool replacing, const QString& version = "2.0")
    {
        platform::ProcessRequest r;
        r.program = "/bin/sh";
        // USER can be unset, as in a bare container, where root is taken instead.
        const QString user = QString::fromLocal8Bit(qgetenv("USER").isEmpty() ? "root" : qgetenv("USER"));
        r.arguments = {"-c", AppInstall::rootSwapCommand(folder + "/" + name, version, kBundleID, user, replacing)};
        // The script learns where the staged copy lies from this variable; it is not part of the
        // command text.
        r.environment.insert("NV_NEW_APP", staged);
        const platform::ProcessResult result = platform::QProcessRunner().run(r);
        return ScriptRun{result.exitCode, QString::fromUtf8(result.standardOutput)};
    }
};

// Ends with a line break because the script's whole output is compared, not just a part of it.
const QString kGate = "The app's folder can be changed without an administrator's password. Download the update and "
                      "replace the app by hand. Nothing was changed.\n";

} // namespace

TEST(AppInstallRootTest, TheRootScriptChecksTheCopyAndTheFolderBeforeItSwaps)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the folder gate wants a folder owned by root";
    RootSwap s;
    // A quote in the name breaks any place in the script that does not quote it.
    const QString name = "nor'vale";
    writeApp(s.folder + "/" + name, "1.0");
    ::chmod(QFile::encodeName(s.folder).constData(), 0757);
    // Mode 0757 lets others write to the folder, so the gate stops the swap with 95 although the
    // script runs as root.
    ScriptRun r = s.run(name, true);
    EXPECT_EQ(r.exitCode, 95);
    EXPECT_EQ(r.log, kGate);
    EXPECT_EQ(versionOf(s.folder + "/" + name), "1.0");

    ::chmod(QFile::encodeName(s.folder).constData(), 01755);
    // Mode 01755 is closed to others and has the sticky bit set as well. The refusal is now about
    // the version, so the gate accepts that extra bit.
    r = s.run(name, true, "2.1");
    EXPECT_EQ(r.log, "The update is not the version that was signed. Nothing was changed.\n");
    // Uses the same staged copy as the two refused runs, which therefore must not have moved or
    // spoilt it.
    r = s.run(name, true);
    EXPECT_EQ(r.exitCode, 0) << r.log.toStdString();
    EXPECT_EQ(versionOf(s.folder + "/" + name), "2.0");
    // Neither the old copy nor a working folder stays beside the new one.
    EXPECT_EQ(QDir(s.folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{name});

    // Not replacing: anything at the name, a link included, is left alone.
    writeApp(s.staged, "2.0");
    // The link leads to a valid copy, so the refusal comes from the name being taken and not from
    // what is found there.
    QFile::link(s.folder + "/" + name, s.folder + "/fresh");
    r = s.run("fresh", false);
    EXPECT_EQ(r.log, "Another app with that name is already there. Nothing was changed.\n");
    EXPECT_TRUE(QFileInfo(s.folder + "/fresh").isSymLink());
    // A refusal leaves the staged copy where it was.
    EXPECT_TRUE(QFileInfo::exists(s.staged));
}

TEST(AppInstallRootTest, TheRelaunchStartsTheNewCopyWithItsArguments)
{
    TempDir dir;
    const QString dest = dir.filePath("it's here/norvale");
    // The program is a small script that writes its arguments to a file, each ended by a bar, so a
    // split or joined argument would show. arg() fills only %1; the %s meant for printf stays as
    // it is.
    writeApp(dest, "2.0", kBundleID,
             QStringLiteral("#!/bin/sh\nprintf '%s|' \"$@\" > '%1'\n").arg(dir.filePath("started")).toUtf8());
    platform::ProcessRequest r;
    r.program = "/bin/sh";
    r.arguments = {"-c", AppInstall::relaunchScript(dest, {"--login-item", "a 'quoted' word"})};
    // The script ends in exec, so the shell becomes the new copy and run() returns only when that
    // has finished. The file is complete by the time it is read.
    EXPECT_TRUE(platform::QProcessRunner().run(r).succeeded());
    EXPECT_EQ(dir.read("started"), "--login-item|a 'quoted' word|");
}

// A move or an update into the person's application folder tells their
// desktop where the copy now is before it starts: the entry names it (quoted,
// as the folder's name needs), its icon is there, norvale: opens it. A copy
// anywhere else tells the desktop nothing.
TEST(AppInstallRootTest, TheRelaunchTellsTheDesktopWhereTheCopyNowIs)
{
    TempDir dir;
    const QString home = dir.filePath("Ann's home");
    // These variables belong to the whole test process, so their values are kept here and written
    // back at the end.
    const QByteArray saved[] = {qgetenv("HOME"), qgetenv("XDG_DATA_HOME"), qgetenv("XDG_CONFIG_HOME")};
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath("data")));
    // With this one unset the settings folder falls back to .config in the home folder, while the
    // data folder follows its variable. The test covers both ways.
    qunsetenv("XDG_CONFIG_HOME");
    const QString dest = home + "/.local/opt/norvale";
    writeApp(dest, "2.0", kBundleID, "#!/bin/sh\nexit 0\n");
    // The entry as shipped names /opt/norvale without quotes. The relaunch has to put the real
    // path in its place.
    dir.write("Ann's home/.local/opt/norvale/share/applications/norvale.desktop",
              "[Desktop Entry]\nName=Norvale\nExec=/opt/norvale/norvale %u\nIcon=norvale\n");
    dir.write("Ann's home/.local/opt/norvale/share/icons/hicolor/scalable/apps/norvale.svg", "<svg/>");
    ASSERT_TRUE(QDir().mkpath(dest + "/share/norvale"));
    // The source tree's own script is copied in, so the test runs the real one.
    ASSERT_TRUE(QFile::copy(TestFolders::source("src/app/desktop-entry.sh"), dest + "/share/norvale/desktop-entry.sh"));

    EXPECT_EQ(AppInstall::desktopPlaces(dest), (AppInstall::DesktopPlaces{dir.filePath("data"), home + "/.config"}));
    platform::ProcessRequest r;
    r.program = "/bin/sh";
    r.arguments = {"-c", AppInstall::relaunchScript(dest, {})};
    EXPECT_TRUE(platform::QProcessRunner().run(r).succeeded());
    // Only the Exec line differs from the shipped entry. Its path is in double quotes because of
    // the space and the apostrophe in the home folder's name.
    EXPECT_EQ(dir.read("data/applications/norvale.desktop"),
              "[Desktop Entry]\nName=Norvale\nExec=\"" + QFile::encodeName(dest) + "/norvale\" %u\nIcon=norvale\n");
    EXPECT_EQ(dir.read("data/icons/hicolor/scalable/apps/norvale.svg"), "<svg/>");
    // The file did not exist before, so the section heading has to be written along with the
    // handler.
    EXPECT_EQ(dir.read("Ann's home/.config/mimeapps.list"),
              "[Default Applications]\nx-scheme-handler/norvale=norvale.desktop\n");

    EXPECT_FALSE(AppInstall::desktopPlaces(dir.filePath("elsewhere/norvale")));
    // Outside the known folders the script is only the pause and the exec, with no step for the
    // desktop.
    EXPECT_EQ(AppInstall::relaunchScript(dir.filePath("elsewhere/norvale"), {}),
              "sleep 1; exec '" + dir.filePath("elsewhere/norvale") + "/norvale'");
    // The system folder counts as well, also when written with a slash at the end.
    EXPECT_TRUE(AppInstall::desktopPlaces("/opt/norvale/"));
    qputenv("HOME", saved[0]);
    qputenv("XDG_DATA_HOME", saved[1]);
    qputenv("XDG_CONFIG_HOME", saved[2]);
}
