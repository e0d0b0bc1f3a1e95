// The installer's environment, the shipped engine version, and the install and
// removal requests run through the fake runner with real scripts.
#include "core/install/EngineInstall.h"

#include "ScriptPlaces.h"
#include "support/FakeAdminRunner.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace nv;
using Engine::InstallOptions;

namespace {
// Checks the functions that turn choices and text into values, then whole installs and removals.
// The run fixture stages a small shell script and a font in a temporary app folder and describes
// them in a setup, which tests alter to reach a particular refusal. The fake runner's record tells
// whether an administrator request was made. The key here is 87 characters long, a B and 86 x, and
// the rejected keys below are variations on it.
const QString kOsKey = "B" + QString(86, u'x');
} // namespace

TEST(EngineInstallTest, HandsTheChoicesToTheInstaller)
{
    InstallOptions o;
    o.dailyLimit = 20;
    o.ytLimit = 15;
    o.igLimit = 5;
    o.adultFilter = true;
    o.serverKeys = "  \n";
    // The whole map is compared, so an extra variable fails too. The daily limit of 20 goes out as
    // 15, the YT limit of 15 still fits under that, and keys made only of white space are left
    // out.
    EXPECT_EQ(Engine::installerEnv(o, "real"),
              (QMap<QString, QString>{{"FAMILY_DNS", "on"}, {"STRICT_NET", "off"}, {"DAILY_LIMIT", "15"},
                                      {"INSTALL_WIDGET", "no"}, {"DAILY_LIMIT_YT", "15"}, {"DAILY_LIMIT_IG", "5"}}));

    o.dailyLimit = 10; // a site limit above the daily one is left out, not corrected
    o.serverKeys = " {\"keys\":[]}\n";
    o.apiBase = "https://example.test/norvale/v1";
    o.installConsent = true;
    o.testerAgreement = "2026-11-09";
    o.osKey = kOsKey;
    const auto real = Engine::installerEnv(o, "real");
    EXPECT_FALSE(real.contains("DAILY_LIMIT_YT"));
    // White space decides only whether the keys count as empty. Keys that are sent keep their
    // leading space and final newline unchanged.
    EXPECT_EQ(real.value("NV_SERVER_KEYS"), " {\"keys\":[]}\n");
    EXPECT_EQ(real.value("NV_API_BASE"), o.apiBase);
    EXPECT_EQ(real.value("NV_INSTALL_NOTICE"), "mac-install-2026-11-05");
    EXPECT_FALSE(real.contains("NV_TESTER_AGREEMENT"));
    EXPECT_EQ(real.value("NV_OS_KEY"), kOsKey);
    // The same options give different variables by channel: the tester agreement is sent for
    // "test" and left out for "real".
    const auto test = Engine::installerEnv(o, "test");
    EXPECT_EQ(test.value("NV_TESTER_AGREEMENT"), "2026-11-09");
    EXPECT_FALSE(test.contains("NV_INSTALL_TERMS"));

    EXPECT_TRUE(Engine::isPaymentKey(kOsKey));
    // This key is one character too long at 88. The three after it keep the length of 87, so the
    // first letter, the padding sign and the newline are each rejected on their own account.
    EXPECT_FALSE(Engine::isPaymentKey(kOsKey + "x"));
    EXPECT_FALSE(Engine::isPaymentKey("A" + QString(86, u'x')));
    EXPECT_FALSE(Engine::isPaymentKey("B" + QString(85, u'x') + "="));
    EXPECT_FALSE(Engine::isPaymentKey("B" + QString(85, u'x') + "\n"));
}

TEST(EngineInstallTest, ReadsTheShippedEngineVersionAndTheActions)
{
    // The first assignment wins and a trailing comment is tolerated, so the answer is 61 and not
    // 70.
    EXPECT_EQ(Engine::engineVersionIn("#!/bin/bash\nENGINE_VERSION=61 # shipped\nENGINE_VERSION=70\n"), 61);
    // An empty first assignment gives 0; the search does not go on to the 70 on the next line.
    EXPECT_EQ(Engine::engineVersionIn("ENGINE_VERSION=\nENGINE_VERSION=70\n"), 0);
    EXPECT_EQ(Engine::engineVersionIn("ENGINE_VERSION=abc\n"), 0);
    EXPECT_EQ(Engine::engineVersionIn("echo hi\n"), 0);

    EXPECT_EQ(Engine::uninstallActionFrom(""), Engine::UninstallAction::request);
    EXPECT_EQ(Engine::uninstallActionFrom("confirm"), Engine::UninstallAction::confirm);
    // Matching is case-sensitive, and an unknown word gives no action. Only the empty text stands
    // for a request.
    EXPECT_EQ(Engine::uninstallActionFrom("Request"), std::nullopt);

    // Not in place: a read-only mount, a removable medium, a packed file system.
    const QString mounts = QStringLiteral(
        "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
        "40 22 7:0 / /mnt/image ro,relatime shared:2 - ext4 /dev/loop0 ro\n"
        "41 22 8:17 / /media/ana/STICK rw,nosuid shared:3 - vfat /dev/sdb1 rw\n"
        "42 22 7:1 / /tmp/.mount_norvale rw,relatime shared:4 - squashfs /dev/loop1 rw\n");
    // The three mounts each qualify for one reason: this one is mounted ro, the next is writable
    // but lies under /media, and the third is writable but of type squashfs.
    EXPECT_TRUE(Engine::isTranslocatedPath("/mnt/image/norvale", mounts));
    EXPECT_TRUE(Engine::isTranslocatedPath("/media/ana/STICK/norvale", mounts));
    EXPECT_TRUE(Engine::isTranslocatedPath("/tmp/.mount_norvale/norvale", mounts));
    EXPECT_FALSE(Engine::isTranslocatedPath("/opt/norvale", mounts));
    // The path begins with the same characters as the mount point /mnt/image but is not inside it,
    // so mount points must be compared by whole path components.
    EXPECT_FALSE(Engine::isTranslocatedPath("/mnt/imagery/norvale", mounts));
    // With no mount table there is no evidence against the path, and the answer is false.
    EXPECT_FALSE(Engine::isTranslocatedPath("/opt/norvale", QString()));
}

namespace {

class EngineInstallRunTest : public ::testing::Test {
protected:
    test::ScriptPlaces places;
    test::FakeAdminRunner runner;
    Engine::InstallSetup setup;

    void SetUp() override
    {
        AdminRun::setPlaces(AdminRun::Places{places.logDir(), places.privateBase(), test::ScriptPlaces::asRoot()});
        setup.bundle = places.dir().filePath("app");
        setup.resources = places.dir().filePath("app/resources");
        setup.channel = "real";
        // Lets the install go ahead although no digests are set in the setup. Tests that want the
        // strict behaviour switch it off again.
        setup.expected.mayComputeDigests = true; // a developer build
        // A small stand-in for the engine's installer: its progress lines, a
        // look at what it was given, and its own exit status.
        places.dir().write("app/resources/norvale-install.sh",
                           "ENGINE_VERSION=61\n"
                           "echo '==> [1/9] Checking this computer'\n"
                           "sleep 0.5\n"
                           "echo \"==> [2/9] Fonts: $(ls \"$FONTS_DIR\")\"\n"
                           "echo \"limit=$DAILY_LIMIT run=$(basename \"$0\")\"\n"
                           "exit \"${FAIL_WITH:-0}\"\n");
        places.dir().write("app/resources/Fonts/Inter-Regular.ttf", "inter");
    }
    void TearDown() override { AdminRun::setPlaces(std::nullopt); }
};

} // namespace

TEST_F(EngineInstallRunTest, StreamsTheInstallersProgressAndEndsWithItsResult)
{
    QStringList pieces;
    InstallOptions options;
    options.dailyLimit = 10;
    const EngineResult r = Engine::install(options, [&](const QString& p) { pieces << p; }, setup);
    EXPECT_TRUE(r.ok) << r.output.toStdString();
    EXPECT_EQ(r.output, "==> [1/9] Checking this computer\n==> [2/9] Fonts: Inter-Regular.ttf\nlimit=10 run=run.sh\n");
    // The half-second pause in the script separates its first line from the rest, so at least two
    // pieces show that progress is passed on during the install.
    EXPECT_GE(pieces.size(), 2);
    EXPECT_TRUE(pieces.first().startsWith("==> [1/9]"));
    EXPECT_EQ(pieces.join(QString()), r.output);
}

TEST_F(EngineInstallRunTest, RefusesBeforeAnyPasswordDialog)
{
    setup.expected.mayComputeDigests = false; // an ordinary build without built-in digests
    EngineResult r = Engine::install({}, {}, setup);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.output, "This build of Norvale does not carry its install checks, so it will not install. Download it again.");

    // Computing digests is still forbidden here, yet the message is about the missing script, so
    // the script's presence is checked before its digests.
    setup.resources = places.dir().filePath("elsewhere");
    r = Engine::install({}, {}, setup);
    EXPECT_EQ(r.output, "Installer script missing from the app bundle.");
    EXPECT_TRUE(runner.texts().isEmpty());
}

TEST_F(EngineInstallRunTest, AChangedFontStopsTheInstallAsRoot)
{
    // Built-in digests that no longer match what the folder holds.
    setup.expected.mayComputeDigests = false;
    // The installer's digest is the true one, which leaves the font as the only mismatch. The
    // font's digest is taken from other bytes than the "inter" that SetUp wrote.
    setup.expected.installerDigest = AdminRun::sha256Hex(places.dir().read("app/resources/norvale-install.sh"));
    setup.expected.fonts = {{"Inter-Regular.ttf", AdminRun::sha256Hex("the font as built")}};
    const EngineResult r = Engine::install({}, {}, setup);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.output, "A file (Inter-Regular.ttf) inside the app changed after the app checked it, so nothing was run. "
                        "Download Norvale again.\n");
}

TEST_F(EngineInstallRunTest, RunsTheUninstallerWithEachAction)
{
    if (!test::ScriptPlaces::asRoot())
        GTEST_SKIP() << "the uninstaller guard needs root-owned files";
    const QString folder = places.dir().filePath("engine");
    // The script prints its arguments and the confirmation variable in brackets, so an absent
    // value shows up as empty brackets.
    const QString uninstaller = places.dir().write("engine/norvale-uninstall.sh",
                                                   "echo \"args=[$*] confirm=[${NORVALE_CONFIRM-}]\"\n");
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    ::chmod(QFile::encodeName(uninstaller).constData(), 0755);

    struct Case { Engine::UninstallAction action; const char* output; };
    // Status and cancel travel as an argument. Confirm travels in the environment with no
    // argument, so the script sees the same empty argument list as for a request.
    const Case cases[] = {
        {Engine::UninstallAction::request, "args=[] confirm=[]\n"},
        {Engine::UninstallAction::status, "args=[status] confirm=[]\n"},
        {Engine::UninstallAction::cancel, "args=[cancel] confirm=[]\n"},
        {Engine::UninstallAction::confirm, "args=[] confirm=[UNINSTALL]\n"},
    };
    for (const Case& c : cases) {
        const EngineResult r = Engine::uninstall(c.action, uninstaller);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.output, QString::fromUtf8(c.output));
    }

    ::chmod(QFile::encodeName(folder).constData(), 0775);
    // Group write on the folder is enough for a refusal, although the script itself is unchanged
    // and ran four times just before.
    const EngineResult refused = Engine::uninstall(Engine::UninstallAction::confirm, uninstaller);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.output, "The uninstaller is not the one Norvale installed (a root file in its folder), so it was "
                              "not run. Nothing was changed.\n");
    // The folder is still group-writable, yet the answer is that nothing is installed: a missing
    // script is noticed before the folder is judged.
    EXPECT_EQ(Engine::uninstall(Engine::UninstallAction::request, folder + "/missing.sh").output, "Norvale is not installed.");
}
