// The release road end to end in temporary folders: this build installed by
// `cmake --install`, packed and signed by scripts/package.sh with throwaway
// keys, installed as copy A; a copy on a read-only mount moves over A, and
// an update from a newer package served over loopback HTTP is verified and
// swapped in, while a package signed by another key is refused.
#include "ReleaseStandIn.h"
#include "core/base/Prefs.h"
#include "core/install/AppInstall.h"
#include "core/install/BuildConfig.h"
#include "core/install/RelocateDesk.h"
#include "core/install/RelocateFixture.h"
#include "core/install/Updater.h"
#include "core/engine/NVNamespace.h"
#include "support/HttpStub.h"
#include "support/TempDir.h"
#include "support/TestFolders.h"
#include "support/Patience.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace nv;
using namespace nv::test;

namespace {

const QString kFeed = QStringLiteral("/norvale/v1/releases/linux/real/latest.json");

// Runs a program to its end; its output when it exits 0, else a failure with what it said.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    if (!p.waitForFinished(nv::test::patient(240'000)) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << ' ' << arguments.join(u' ').toStdString() << ":\n"
                      << p.readAll().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAll());
}

// What a built program says it takes from its environment, one name a line; empty for a release build's.
QString overridesOf(const QString& program)
{
    return run(program, {"--print-overrides"}).trimmed();
}

class ReleasePackageTest : public ::testing::Test {
protected:
    // One install of this build and two keys serve every test.
    static inline std::unique_ptr<TempDir> shared;
    static QString installed() { return shared->filePath("installed"); }
    // The install as a release build's would be: the same folder, with a
    // program that takes nothing from its environment.
    static QString releasable() { return shared->filePath("releasable"); }
    static QString key(const char* name) { return shared->filePath(name); }

    static void SetUpTestSuite()
    {
        shared = std::make_unique<TempDir>();
        // Stripped, as a release build carries no debug info: a sanitizer build's whole debug
        // info (a gigabyte) would make each packing take minutes.
        run(QStringLiteral(NV_CMAKE_COMMAND), {"--install", TestFolders::build({}), "--prefix", installed(), "--strip"});
        run("/bin/cp", {"-a", installed(), releasable()});
        // The tests' build is a development one, which is never released: in its copy a stand-in
        // that says so takes the program's place (it is never started on the release road), and
        // the identity is written again for that folder, as an install of a release build writes it.
        if (!overridesOf(installed() + "/norvale").isEmpty()) {
            EXPECT_TRUE(writeReleaseStandIn(releasable() + "/norvale"));
            const QString identity = releasable() + "/norvale.identity";
            QByteArray text = fileBytes(identity).replace("development=1\n", "");
            QFile::remove(identity);
            const auto digest = AdminRun::treeDigest(releasable());
            EXPECT_TRUE(digest.has_value());
            const qsizetype at = text.indexOf("digest=") + 7;
            text.replace(at, text.indexOf('\n', at) - at, digest.value_or(QString()).toLatin1());
            QFile out(identity);
            EXPECT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(text);
        }
        for (const char* name : {"release.pem", "stranger.pem"})
            run("openssl", {"genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256", "-out", key(name)});
    }
    static void TearDownTestSuite() { shared.reset(); }

    TempDir dir;
    Prefs prefs{dir.filePath("prefs.json")};

    // scripts/package.sh over `tree` into `out`; the archive's bytes. Every key
    // goes by one key id, so a stranger's feed fails on its signature itself.
    QByteArray package(const QString& tree, const QString& signingKey, const QString& out, const QString& url)
    {
        run(nv::TestFolders::source(QStringLiteral("scripts/package.sh")),
            {signingKey, "--tree", tree, "--out", out, "--url", url, "--kid", "release-1"});
        return fileBytes(out + "/norvale-" + versionOf(tree) + ".tar.gz");
    }
    // Unpacks a release archive into `folder` as the updater does; the application folder inside.
    QString unpack(const QByteArray& archive, const QString& folder)
    {
        QDir().mkpath(folder);
        const QString file = dir.write("unpack.tar.gz", archive);
        run("/bin/tar", {"-x", "-z", "-p", "--no-same-owner", "-f", file, "-C", folder});
        return folder + "/norvale";
    }
    // A copy of this build that calls itself `version` (a newer build stands in this way).
    QString copyAs(const QString& version)
    {
        const QString tree = dir.filePath("build-" + version);
        run("/bin/cp", {"-a", releasable(), tree});
        QByteArray identity = fileBytes(tree + "/norvale.identity");
        identity.replace(QByteArray("version=" + BuildConfig::appVersion().toUtf8() + "\n"),
                         QByteArray("version=" + version.toUtf8() + "\n"));
        QFile f(tree + "/norvale.identity");
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(identity);
        return tree;
    }
};

} // namespace

TEST_F(ReleasePackageTest, TheInstallIsAnApplicationFolderThatKnowsItself)
{
    ASSERT_TRUE(AppInstall::isApp(installed()));
    const auto id = AppInstall::identity(installed());
    EXPECT_EQ(id->identifier, NVNamespace::bundleId);
    EXPECT_EQ(id->version, BuildConfig::appVersion());
    EXPECT_EQ(id->build, BuildConfig::buildNumber());
    EXPECT_TRUE(QFileInfo::exists(installed() + "/resources/languages.json"));
    EXPECT_TRUE(QFileInfo::exists(installed() + "/lib/norvale/norvale-sound.so"));
    EXPECT_TRUE(QFileInfo(installed() + "/norvale-widgets").isExecutable()) << "both programs, side by side";
    EXPECT_FALSE(QFileInfo::exists(installed() + "/resources/.copied")) << "the build's copy stamps stay behind";
    EXPECT_TRUE(fileBytes(installed() + "/share/applications/norvale.desktop")
                    .contains(QByteArray("Exec=" + QFile::encodeName(installed()) + "/norvale %u")));
    // The digest it carries is of everything but the identity itself.
    QFile::rename(installed() + "/norvale.identity", dir.filePath("identity"));
    const auto digest = AdminRun::treeDigest(installed());
    QFile::rename(dir.filePath("identity"), installed() + "/norvale.identity");
    ASSERT_TRUE(digest.has_value());
    EXPECT_TRUE(fileBytes(installed() + "/norvale.identity").contains(QByteArray("digest=" + digest->toLatin1() + "\n")));
}

// A development build folder configured again with -DNV_DEV_OVERRIDES=OFF
// and not built again still holds a development program. Installed, it says
// so in its identity, and the packager refuses it, even with that line gone.
TEST_F(ReleasePackageTest, ADevelopmentProgramIsNeverPackagedNorTheSystemCopy)
{
    const QString overrides = overridesOf(installed() + "/norvale");
    if (overrides.isEmpty())
        GTEST_SKIP() << "this build is not a development one";
    EXPECT_TRUE(overrides.split(u'\n').contains("NORVALE_ENGINE_DIR")) << overrides.toStdString();
    EXPECT_TRUE(overrides.split(u'\n').contains("NORVALE_INSTALLER")) << overrides.toStdString();
    // The install script as configuring the folder again with the option off leaves it.
    const QString script = dir.write("cmake_install.cmake",
                                     fileBytes(TestFolders::build("cmake_install.cmake"))
                                         .replace("set(NV_DEV_OVERRIDES [[ON]])", "set(NV_DEV_OVERRIDES [[OFF]])"));
    const auto install = [&](const QString& prefix) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", dir.filePath("home"));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dir.path());
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral(NV_CMAKE_COMMAND), {"-DCMAKE_INSTALL_PREFIX=" + prefix, "-DCMAKE_INSTALL_DO_STRIP=1", "-P", script});
        EXPECT_TRUE(p.waitForFinished(nv::test::patient(240'000)));
        return std::make_pair(p.exitCode(), QString::fromUtf8(p.readAll()));
    };
    const QString tree = dir.filePath("tree");
    ASSERT_EQ(install(tree).first, 0);
    EXPECT_TRUE(fileBytes(tree + "/norvale.identity").contains("\ndevelopment=1\n")) << "the program told the install";

    const auto package = [&](const QString& out) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(nv::TestFolders::source(QStringLiteral("scripts/package.sh")),
                {key("release.pem"), "--tree", tree, "--out", out, "--url", "https://dl.example.org/a"});
        EXPECT_TRUE(p.waitForFinished(nv::test::patient(60'000)));
        return std::make_pair(p.exitCode(), QString::fromUtf8(p.readAll()));
    };
    const auto [status, said] = package(dir.filePath("out"));
    EXPECT_NE(status, 0);
    EXPECT_TRUE(said.contains("is a development build (configured with NV_DEV_OVERRIDES=ON")) << said.toStdString();
    // The identity as an older install wrote it for such a folder: the program still tells.
    QFile identity(tree + "/norvale.identity");
    const QByteArray text = fileBytes(identity.fileName());
    ASSERT_TRUE(identity.open(QIODevice::WriteOnly | QIODevice::Truncate));
    identity.write(QByteArray(text).replace("development=1\n", ""));
    identity.close();
    const auto [again, saidAgain] = package(dir.filePath("out"));
    EXPECT_NE(again, 0);
    EXPECT_TRUE(saidAgain.contains("its program takes NORVALE_ENGINE_DIR")) << saidAgain.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("out"))) << "nothing is written";
}

// Nor is it ever installed as this computer's copy in /opt/norvale, however
// the place is written, staged below DESTDIR or not; a place beside it is
// another place. Unstaged, the check alone runs, so a slip writes nothing there.
// A stage at / is this computer itself, and a link in a stage is followed as
// the install would follow it.
TEST_F(ReleasePackageTest, ADevelopmentProgramIsNeverTheSystemCopyHoweverThePlaceIsSpelled)
{
    const QString program = installed() + "/norvale";
    if (overridesOf(program).isEmpty())
        GTEST_SKIP() << "this build is not a development one";
    const QString refusal = QStringLiteral("never installed as this computer's copy in /opt/norvale");
    const QString stage = dir.filePath("stage");
    // What `command` said, and whether it ended well, with DESTDIR set to `destdir` unless empty.
    const auto cmake = [&](const QStringList& command, const QString& destdir) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", dir.filePath("home"));
        env.remove("DESTDIR");
        if (!destdir.isEmpty())
            env.insert("DESTDIR", destdir);
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dir.path());
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral(NV_CMAKE_COMMAND), command);
        const bool ok = p.waitForFinished(nv::test::patient(240'000)) && p.exitStatus() == QProcess::NormalExit
            && p.exitCode() == 0;
        return std::make_pair(ok, QString::fromUtf8(p.readAll()));
    };
    const QString guard = TestFolders::source(QStringLiteral("cmake/InstallGuard.cmake"));
    // /opt by a link of the test's own: the same folder to this computer, another text below a stage.
    const QString link = dir.filePath("to-opt");
    ASSERT_TRUE(QFile::link(QStringLiteral("/opt"), link));
    // A link into /opt, whose `..` is /opt to the kernel, however the text reads.
    const QString inOpt = dir.filePath("in-opt");
    ASSERT_TRUE(QFile::link(QStringLiteral("/opt/nv-none"), inOpt));
    // Stages that hold a link: to their own /opt, and to this computer's.
    const QString linked = dir.filePath("linked");
    ASSERT_TRUE(QDir().mkpath(linked + "/opt/x") && QFile::link(QStringLiteral("opt"), linked + "/own-opt")
                && QFile::link(QStringLiteral("/opt"), linked + "/real-opt")
                && QFile::link(QStringLiteral("opt/x"), linked + "/own-opt-x")
                && QFile::link(QStringLiteral("/opt/nv-none"), linked + "/real-opt-x"));
    const struct {
        QString prefix;
        bool refusedStaged, refused;
    } cases[] = {
        {"/opt/norvale", true, true},         {"/opt//norvale", true, true},     {"/opt/./norvale", true, true},
        {"/opt/../opt/norvale", true, true},  {"/opt/norvale/", true, true},     {"/opt/norvale//.", true, true},
        {link + "/norvale", false, true},     {"/opt/norvale-beside", false, false},
        {"/own-opt/norvale", true, false},    {"/real-opt/norvale", true, false},
        {inOpt + "/../norvale", false, true}, {inOpt + "/../norvale-beside", false, false},
        {"/own-opt-x/../norvale", true, false}, {"/real-opt-x/../norvale", true, false},
    };
    for (const auto& c : cases) {
        // Staged, unstaged, and staged at this computer's root however written.
        for (const QString& destdir : {linked, QString(), QStringLiteral("/"), QStringLiteral("/.")}) {
            SCOPED_TRACE(c.prefix.toStdString() + " with DESTDIR " + destdir.toStdString());
            const auto [ok, said] = cmake({"-DNV_PROGRAM=" + program, "-DCMAKE_INSTALL_PREFIX=" + c.prefix, "-P", guard}, destdir);
            const bool refused = destdir == linked ? c.refusedStaged : c.refused;
            EXPECT_EQ(ok, !refused) << said.toStdString();
            // CMake wraps its message at any word, wherever the list of names ends.
            EXPECT_EQ(said.simplified().contains(refusal), refused) << said.toStdString();
        }
    }

    // The build's own install asks first: nothing of it is copied.
    const auto [copied, said] = cmake({"--install", TestFolders::build({}), "--prefix", "/opt/../opt//norvale/"}, stage);
    EXPECT_FALSE(copied);
    EXPECT_TRUE(said.simplified().contains(refusal)) << said.toStdString();
    EXPECT_FALSE(QFileInfo::exists(stage)) << "nothing is staged";
    // Nor through a link in the stage, as a stage at / would go through one to /opt.
    const auto [through, saidThrough] = cmake({"--install", TestFolders::build({}), "--prefix", "/own-opt/norvale"}, linked);
    EXPECT_FALSE(through);
    EXPECT_TRUE(saidThrough.simplified().contains(refusal)) << saidThrough.toStdString();
    EXPECT_EQ(QDir(linked + "/opt").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"x"});
    EXPECT_TRUE(QDir(linked + "/opt/x").isEmpty()) << "nothing is staged";
}

// Over a release copy in /opt/norvale, a place through a link into /opt and
// back out of it by `..` is that copy's place, to the install as to the
// kernel: it is refused, staged at / or not, and the copy stays whole. /opt is
// a mount of the test's own in a namespace of its own, never this computer's.
TEST_F(ReleasePackageTest, ADevelopmentInstallThroughALinkAndItsParentLeavesTheSystemCopyWhole)
{
    if (overridesOf(installed() + "/norvale").isEmpty())
        GTEST_SKIP() << "this build is not a development one";
    if (QProcess::execute(QStringLiteral("unshare"), {"-rm", "/bin/sh", "-c", "mount -t tmpfs nv-opt /opt"}) != 0)
        GTEST_SKIP() << "no private mount namespace with a folder of its own over /opt here";
    const QString script = dir.write("over-opt.sh", R"sh(set -eu
cmake=$1 build=$2 release=$3 work=$4
mount -t tmpfs nv-opt /opt
mkdir /opt/x
cp -a "$release" /opt/norvale
ln -s /opt/x "$work/L"
digest() { (cd /opt/norvale && find . -type f -exec sha256sum {} + | sort | sha256sum); }
before=$(digest)
for stage in '' /; do
  if DESTDIR=$stage "$cmake" --install "$build" --prefix "$work/L/../norvale" > "$work/said" 2>&1; then
    echo "installed with DESTDIR '$stage'"
  fi
  cat "$work/said"
done
[ "$(digest)" = "$before" ] && echo "the copy is whole"
ls /opt
)sh");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", dir.filePath("home"));
    env.remove("DESTDIR");
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("unshare"), {"-rm", "/bin/sh", script, QStringLiteral(NV_CMAKE_COMMAND), TestFolders::build({}),
                                        releasable(), dir.path()});
    ASSERT_TRUE(p.waitForFinished(nv::test::patient(240'000)));
    const QString said = QString::fromUtf8(p.readAll());
    EXPECT_EQ(p.exitCode(), 0) << said.toStdString();
    EXPECT_FALSE(said.contains("installed with")) << said.toStdString();
    EXPECT_EQ(said.simplified().count("never installed as this computer's copy in /opt/norvale"), 2) << said.toStdString();
    EXPECT_TRUE(said.contains("the copy is whole")) << said.toStdString();
}

TEST_F(ReleasePackageTest, ACopyOnAReadOnlyMountIsOfferedTheMoveAndReplacesTheInstalledOne)
{
    const QByteArray archive = package(releasable(), key("release.pem"), dir.filePath("out"), "https://dl.example.org/a");
    ASSERT_FALSE(archive.isEmpty());
    // Copy A lies in the person's own application folder, in a home of the test's.
    const QByteArray saved[] = {qgetenv("HOME"), qgetenv("XDG_DATA_HOME"), qgetenv("XDG_CONFIG_HOME")};
    qputenv("HOME", QFile::encodeName(dir.filePath("home")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath("data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
    const QString a = unpack(archive, dir.filePath("home/.local/opt"));
    ASSERT_TRUE(AppInstall::isApp(a));
    dir.write("home/.local/opt/norvale/left-by-A", "A");
    const QString media = unpack(archive, dir.filePath("run/media/usb"));

    const QByteArray mountinfo = "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n36 22 7:0 / " + QFile::encodeName(dir.filePath("run/media/usb"))
        + " ro,relatime - iso9660 /dev/sr0 ro\n";
    RelocateDesk::Setup s = relocateSetup(dir, prefs, "run/media/usb/norvale", mountinfo);
    s.where.bundleID = NVNamespace::bundleId;
    s.where.mine = {BuildConfig::appVersion(), NVRelocate::build(BuildConfig::buildNumber())};
    s.where.targetFolder = dir.filePath("home/.local/opt");
    s.where.target = a;
    QStringList started;
    int quits = 0;
    s.startDetached = [&](const QString& program, const QStringList& arguments) {
        started << program + u' ' + arguments.join(u' ');
        return true;
    };
    s.quit = [&] { ++quits; };
    s.quitDelayMs = 0;
    RelocateDesk desk(s);
    QSignalSpy shown(&desk, &RelocateDesk::showWanted);
    desk.checkAtLaunch();
    ASSERT_TRUE(shown.wait(10'000));
    EXPECT_EQ(desk.facts().place, NVRelocate::Place::diskImage);
    ASSERT_TRUE(desk.offer().copies()) << int(desk.offer().kind);

    desk.go();
    ASSERT_TRUE(nv::test::waitUntil([&] { return quits == 1 || desk.stage().kind == RelocateDesk::Stage::Kind::failed; },
                                60'000));
    ASSERT_EQ(quits, 1) << desk.stage().text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("home/.local/opt/norvale/left-by-A"))) << "A was replaced";
    EXPECT_EQ(AdminRun::treeDigest(a), AdminRun::treeDigest(media));
    ASSERT_EQ(started.size(), 1);
    EXPECT_TRUE(started[0].contains("exec '" + a + "/norvale'")) << started[0].toStdString();
    // Before the moved copy starts, the desktop is told where it now is, by the script the copy carries.
    const QString tell = AppInstall::registerScript(a);
    ASSERT_FALSE(tell.isEmpty());
    EXPECT_TRUE(started[0].contains(tell + "sleep 1; exec ")) << started[0].toStdString();
    run("/bin/sh", {"-c", tell});
    EXPECT_TRUE(fileBytes(dir.filePath("data/applications/norvale.desktop")).contains(QByteArray("\nExec=" + QFile::encodeName(a) + "/norvale %u\n")));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("data/icons/hicolor/scalable/apps/norvale.svg")));
    EXPECT_TRUE(fileBytes(dir.filePath("config/mimeapps.list")).contains("x-scheme-handler/norvale=norvale.desktop\n"));
    qputenv("HOME", saved[0]);
    qputenv("XDG_DATA_HOME", saved[1]);
    qputenv("XDG_CONFIG_HOME", saved[2]);
}

TEST_F(ReleasePackageTest, AnUpdateIsVerifiedAndSwappedInAndAnotherKeysPackageIsRefused)
{
    HttpStub server;
    const QString a = unpack(package(releasable(), key("release.pem"), dir.filePath("out-a"), "https://dl.example.org/a"),
                             dir.filePath("opt"));
    const QString newer = copyAs("99.0.0");
    const QString url = server.url("/dl/norvale-99.0.0.tar.gz");

    // Made with another key: the feed it signs is not this build's.
    const QByteArray strangers = package(newer, key("stranger.pem"), dir.filePath("out-stranger"), url);
    const QByteArray archive = package(newer, key("release.pem"), dir.filePath("out-new"), url);
    ASSERT_FALSE(archive.isEmpty());
    EXPECT_EQ(strangers, archive) << "the archive is the same whoever signs it";
    server.set("/dl/norvale-99.0.0.tar.gz", {200, archive});

    Updater::Setup setup;
    setup.appVersion = BuildConfig::appVersion();
    setup.feedURL = server.url(kFeed);
    setup.releaseKeysJWKS = QString::fromUtf8(fileBytes(dir.filePath("out-a/release-keys.json")));
    setup.deviceIDFile = dir.filePath("device-id");
    setup.systemVersion = QList<int>{14, 2, 0};
    setup.installFolder = a;
    setup.bundleID = NVNamespace::bundleId;
    setup.allowLoopbackHTTP = true;
    setup.timeoutMs = 5000;
    setup.downloadTimeoutMs = 60'000;
    QList<QStringList> started;
    int quits = 0;
    setup.startDetached = [&](const QString& program, const QStringList& args) {
        started << (QStringList{program} + args);
        return true;
    };
    setup.quit = [&] { ++quits; };
    setup.quitDelayMs = 0;
    Updater updater(setup, &prefs);
    const auto check = [&] {
        QSignalSpy done(&updater, &Updater::checked);
        updater.check(true);
        ASSERT_TRUE(done.wait(10'000));
    };

    server.set(kFeed, {200, fileBytes(dir.filePath("out-stranger/latest.json"))});
    check();
    EXPECT_FALSE(updater.available().has_value());
    EXPECT_EQ(updater.checkError(), Updater::errorText(NVReleaseError::badSignature));

    server.set(kFeed, {200, fileBytes(dir.filePath("out-new/latest.json"))});
    check();
    ASSERT_TRUE(updater.available().has_value()) << updater.checkError().toStdString();
    EXPECT_EQ(updater.available()->version, "99.0.0");
    updater.install();
    ASSERT_TRUE(nv::test::waitUntil([&] { return updater.phase().stage == Updater::Stage::failed || quits > 0; }, 120'000));
    ASSERT_EQ(quits, 1) << updater.phase().text.toStdString();
    EXPECT_EQ(AppInstall::identity(a)->version, "99.0.0");
    EXPECT_EQ(AdminRun::treeDigest(a), AdminRun::treeDigest(newer));
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0], (QStringList{"/bin/sh", "-c", "sleep 1; exec '" + a + "/norvale'"}));
}

// The installed launcher offers "Open Focus Lock", whose Exec line starts the
// copy's own program with the address the application routes to Focus Lock.
TEST_F(ReleasePackageTest, TheInstalledLauncherOffersOpenFocusLock)
{
    const QStringList entry = QString::fromUtf8(fileBytes(installed() + "/share/applications/norvale.desktop")).split(u'\n');
    ASSERT_TRUE(entry.contains("Actions=open-focus-lock;"));
    const qsizetype action = entry.indexOf("[Desktop Action open-focus-lock]");
    ASSERT_GE(action, 0);
    ASSERT_GT(entry.size(), action + 2);
    EXPECT_EQ(entry[action + 1], "Name=Open Focus Lock");
    EXPECT_EQ(entry[action + 2], "Exec=" + installed() + "/norvale norvale://focus-lock");
    EXPECT_TRUE(entry.contains("Exec=" + installed() + "/norvale %u"));
}
