// Staging the engine install from an application folder on disk.
#include "core/install/AdminRun.h"

#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace nv;
using namespace nv::AdminRun;

namespace {

const QString kNoChecks =
    "This build of Norvale does not carry its install checks, so it will not install. Download it again.";

class AdminRunPrepareTest : public ::testing::Test {
protected:
    test::TempDir app;
    QString resources() const { return app.filePath("resources/Resources"); }
    QString helper() const { return app.filePath("Contents/Helpers/mitmproxy/x86_64/mitmproxy.app"); }

    void SetUp() override
    {
        app.write("resources/Resources/norvale-install.sh", "echo install\n");
        app.write("resources/Resources/Fonts/Inter-Regular.ttf", "inter");
        app.write("resources/Resources/Fonts/OFL-Inter.txt", "ofl");
        app.write("resources/Resources/Fonts/notes.md", "not a font");
        QFile::link(resources() + "/Fonts/Inter-Regular.ttf", resources() + "/Fonts/Linked.ttf");
        app.write("Contents/Helpers/mitmproxy/x86_64/mitmproxy.app/Contents/MacOS/mitmdump", "#!/bin/sh\n");
        QFile::setPermissions(helper() + "/Contents/MacOS/mitmdump", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    Prepared prepare(const Expected& expected, std::optional<QString> runningTeam = std::nullopt) const
    {
        return prepareInstall(app.path(), resources(), "norvale-install.sh", "x86_64", expected, runningTeam, "app.id");
    }
};

Expected builtIn()
{
    Expected e;
    e.installerDigest = sha256Hex("echo install\n");
    e.fonts = {{"Inter-Regular.ttf", sha256Hex("inter")}, {"OFL-Inter.txt", sha256Hex("ofl")},
               {"bad name.ttf", sha256Hex("x")}, {"Short.ttf", "abc"}};
    e.mitmproxy = {{"x86_64", QString(64, u'd')}};
    return e;
}

} // namespace

TEST_F(AdminRunPrepareTest, WithBuiltInDigestsStagesWhatTheBuildNamed)
{
    const Prepared p = prepare(builtIn());
    ASSERT_TRUE(p.ready()) << p.failure->toStdString();
    EXPECT_EQ(p.verified, (Verified{resources() + "/norvale-install.sh", sha256Hex("echo install\n")}));
    ASSERT_EQ(p.inputs.size(), 2);
    EXPECT_EQ(p.inputs[0], Input(FilesInput{"FONTS_DIR", resources() + "/Fonts", "fonts",
                                            {{"Inter-Regular.ttf", sha256Hex("inter")}, {"OFL-Inter.txt", sha256Hex("ofl")}}}));
    EXPECT_EQ(p.inputs[1], Input(TreeInput{"MITM_BUNDLE", helper(), "mitmproxy.app", QString(64, u'd')}));

    // No entry for the architecture, or a helper that cannot run: not staged.
    Expected noHelper = builtIn();
    noHelper.mitmproxy.clear();
    EXPECT_EQ(prepare(noHelper).inputs.size(), 1);
    QFile::setPermissions(helper() + "/Contents/MacOS/mitmdump", QFile::ReadOwner);
    EXPECT_EQ(prepare(builtIn()).inputs.size(), 1);
}

TEST_F(AdminRunPrepareTest, AnOrdinaryBuildWithoutDigestsRefuses)
{
    Expected none;
    const Prepared p = prepare(none);
    EXPECT_EQ(p.failure, kNoChecks);
    none.installerDigest = "ABCDEF";
    EXPECT_EQ(prepare(none).failure, kNoChecks);
}

TEST_F(AdminRunPrepareTest, ADeveloperBuildTakesDigestsOnTheSpot)
{
    Expected dev;
    dev.mayComputeDigests = true;
    const Prepared p = prepare(dev);
    ASSERT_TRUE(p.ready());
    EXPECT_EQ(p.verified.sha256, sha256Hex("echo install\n"));
    ASSERT_EQ(p.inputs.size(), 2);
    // Listed from the folder: fonts and licences only, no links.
    EXPECT_EQ(std::get<FilesInput>(p.inputs[0]).files,
              (QMap<QString, QString>{{"Inter-Regular.ttf", sha256Hex("inter")}, {"OFL-Inter.txt", sha256Hex("ofl")}}));
    EXPECT_EQ(std::get<TreeInput>(p.inputs[1]).digest, treeDigest(helper()).value_or("none"));

    QFile::remove(resources() + "/norvale-install.sh");
    EXPECT_EQ(prepare(dev).failure, "Could not read the installer inside the app.");
}

TEST_F(AdminRunPrepareTest, ASigningTeamMustBeWellFormedAndProven)
{
    Expected e = builtIn();
    e.team = "ABCDE1234"; // nine characters
    EXPECT_EQ(prepare(e).failure, kNoChecks);
    e.team.clear();
    Expected noDigest;
    EXPECT_EQ(prepare(noDigest, QString("ABCDE12345")).failure, kNoChecks);
    // This system has no code-signing service, so a team can never be proven.
    EXPECT_EQ(prepare(e, QString("ABCDE12345")).failure,
              "This copy of Norvale was changed after it was built, so it will not install. Download it again.");
    EXPECT_EQ(runningTeamID(), std::nullopt);
}
