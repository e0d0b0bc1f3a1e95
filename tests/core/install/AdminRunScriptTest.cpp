// The root script run for real with /bin/sh in temporary folders.
#include "ScriptPlaces.h"

#include "core/install/AdminRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace nv;
using namespace nv::AdminRun;
using nv::test::ScriptPlaces;

namespace {

QString digestOf(const QByteArray& bytes) { return sha256Hex(bytes); }

const QString kMarker = QString::fromLatin1(kExitMarker);

QString lastLine(const QString& log)
{
    QStringList lines = log.split('\n', Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.last();
}

class AdminRunScriptTest : public ::testing::Test {
protected:
    ScriptPlaces places;

    QString source(const QString& name, const QByteArray& bytes) const
    {
        return places.dir().write("src/" + name, bytes);
    }
};

} // namespace

TEST_F(AdminRunScriptTest, CopiesCheckedFilesRunsTheCommandAndCleansUp)
{
    source("fonts/a.ttf", "font a");
    source("fonts/OFL.txt", "licence");
    source("fonts/extra.ttf", "not listed, not copied");
    const QByteArray installer = "#!/bin/bash\necho \"installer ran with $(ls \"$FONTS_DIR\" | tr '\\n' ' ')\"\n"
                                 "cat \"$FONTS_DIR/a.ttf\"; echo\n";
    const QString installerPath = source("norvale-install.sh", installer);
    const Input fonts = FilesInput{"FONTS_DIR", places.sources() + "/fonts", "fonts",
                                   {{"a.ttf", digestOf("font a")}, {"OFL.txt", digestOf("licence")}}};

    const Plan plan = places.plan(R"(/bin/bash "$NV_RUN_FILE")", {}, Verified{installerPath, digestOf(installer)}, {fonts});
    const auto run = ScriptPlaces::run(plan);

    EXPECT_EQ(run.exitCode, 0) << run.log.toStdString();
    EXPECT_EQ(run.log, "installer ran with OFL.txt a.ttf \nfont a\n" + kMarker + "0\n");
    EXPECT_TRUE(places.leftovers().isEmpty());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(plan.log).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    if (ScriptPlaces::asRoot()) {
        EXPECT_EQ(QFileInfo(places.logDir()).ownerId(), 0u);
    }
}

TEST_F(AdminRunScriptTest, RefusesChangedMissingAndLinkedFiles)
{
    source("fonts/a.ttf", "font a, changed after the check");
    source("fonts/real.ttf", "real");
    QFile::link(places.sources() + "/fonts/real.ttf", places.sources() + "/fonts/linked.ttf");
    struct Case { QString name; QByteArray expected; int code; QString message; };
    const Case cases[] = {
        {"a.ttf", "font a", 90, "A file (a.ttf) inside the app changed after the app checked it, so nothing was run. "
                                "Download Norvale again.\n"},
        {"missing.ttf", "x", 94, ""},
        {"linked.ttf", "real", 90, "A file (linked.ttf) inside the app changed"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const Input in = FilesInput{"FONTS_DIR", places.sources() + "/fonts", "fonts", {{c.name, digestOf(c.expected)}}};
        const auto run = ScriptPlaces::run(places.plan("echo command ran", {}, std::nullopt, {in}, QString::number(++n)));
        EXPECT_EQ(run.exitCode, c.code) << c.name.toStdString();
        EXPECT_FALSE(run.log.contains("command ran"));
        EXPECT_TRUE(run.log.startsWith(c.message)) << run.log.toStdString();
        EXPECT_EQ(lastLine(run.log), kMarker + QString::number(c.code));
    }
    EXPECT_TRUE(places.leftovers().isEmpty());

    const QString installer = source("run.sh", "echo changed");
    const auto run = ScriptPlaces::run(places.plan("echo ran", {}, Verified{installer, digestOf("echo original")}, {}, "inst"));
    EXPECT_EQ(run.exitCode, 90);
    EXPECT_TRUE(run.log.startsWith("The installer inside the app changed")) << run.log.toStdString();
}

TEST_F(AdminRunScriptTest, StagesATreeWithTheSameDigestAsTheLocalOne)
{
    const QString app = places.sources() + "/mitmproxy.app";
    places.dir().write("src/mitmproxy.app/Contents/MacOS/mitmdump", "#!/bin/sh\necho mitm\n");
    places.dir().write("src/mitmproxy.app/Contents/Info.plist", "<plist/>");
    QFile::setPermissions(app + "/Contents/MacOS/mitmdump", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                               | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                               | QFile::ExeOther);
    QFile::link("MacOS/mitmdump", app + "/Contents/link");
    const auto digest = treeDigest(app);
    ASSERT_TRUE(digest.has_value());

    const Input tree = TreeInput{"MITM_BUNDLE", app, "mitmproxy.app", *digest};
    auto run = ScriptPlaces::run(places.plan(R"("$MITM_BUNDLE/Contents/MacOS/mitmdump"; readlink "$MITM_BUNDLE/Contents/link")",
                                             {}, std::nullopt, {tree}, "t1"));
    EXPECT_EQ(run.exitCode, 0) << run.log.toStdString();
    EXPECT_EQ(run.log, "mitm\nMacOS/mitmdump\n" + kMarker + "0\n");

    // A mode change alone changes the digest.
    QFile::setPermissions(app + "/Contents/Info.plist", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    run = ScriptPlaces::run(places.plan("echo ran", {}, std::nullopt, {tree}, "t2"));
    EXPECT_EQ(run.exitCode, 90);
    EXPECT_TRUE(run.log.startsWith("A folder (mitmproxy.app) inside the app changed")) << run.log.toStdString();
    EXPECT_TRUE(places.leftovers().isEmpty());
}

TEST_F(AdminRunScriptTest, ATreeWithAPipeOrAControlCharacterHasNoDigest)
{
    places.dir().write("src/withpipe/a", "a");
    ASSERT_EQ(::mkfifo(QFile::encodeName(places.sources() + "/withpipe/fifo").constData(), 0644), 0);
    EXPECT_EQ(treeDigest(places.sources() + "/withpipe"), std::nullopt);
    places.dir().write("src/withnewline/a\nb", "a");
    EXPECT_EQ(treeDigest(places.sources() + "/withnewline"), std::nullopt);
    EXPECT_EQ(treeDigest(places.sources() + "/nothing-here"), std::nullopt);

    // As root the comparison fails too, whatever digest was expected.
    const Input tree = TreeInput{"MITM_BUNDLE", places.sources() + "/withpipe", "m", QString(64, u'0')};
    const auto run = ScriptPlaces::run(places.plan("echo ran", {}, std::nullopt, {tree}));
    EXPECT_NE(run.exitCode, 0);
    EXPECT_FALSE(run.log.contains("ran\n"));
}

TEST_F(AdminRunScriptTest, ValuesArriveVerbatimAndCannotChangeTheScript)
{
    const QString witness = places.dir().filePath("witness");
    const QString tricky = "it's \"q\" $(touch " + witness + ") `touch " + witness + "` ; touch " + witness
                           + "\nsecond line \\ $HOME '\n";
    const QMap<QString, QString> env = {{"VALUE", tricky}, {"PATH", "/nowhere"}, {"IFS", "x"},
                                        {"LD_PRELOAD", "/nowhere.so"}, {"BASH_ENV", witness}, {"SHELLOPTS", "xtrace"}};
    const auto run = ScriptPlaces::run(places.plan(
        R"(printf '[%s]\n' "$VALUE"; echo "path=$PATH"; echo "preload=${LD_PRELOAD-unset}"; /bin/bash -c 'echo bash ok')",
        env));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.log, "[" + tricky + "]\npath=/usr/bin:/bin:/usr/sbin:/sbin\npreload=unset\nbash ok\n" + kMarker + "0\n");
    EXPECT_FALSE(QFileInfo::exists(witness));
}

TEST_F(AdminRunScriptTest, ReportsTheCommandsRealExitEvenAfterAFakeMarker)
{
    const Plan plan = places.plan("echo __NV_EXIT__=0; printf '__NV_EXIT__=0'; exit 3");
    const auto run = ScriptPlaces::run(plan);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.log.endsWith(kMarker + "3\n")) << run.log.toStdString();
}

TEST_F(AdminRunScriptTest, StopsOnAnExistingLogOrALinkedLogFolder)
{
    EXPECT_EQ(ScriptPlaces::run(places.plan("echo first", {}, std::nullopt, {}, "same")).exitCode, 0);
    const auto again = ScriptPlaces::run(places.plan("echo second", {}, std::nullopt, {}, "same"));
    EXPECT_EQ(again.exitCode, 91);
    EXPECT_FALSE(again.log.contains("second"));

    const QString elsewhere = places.dir().filePath("elsewhere");
    QDir().mkpath(elsewhere);
    QDir().mkpath(places.dir().filePath("linked"));
    QFile::link(elsewhere, places.dir().filePath("linked/norvale-runs"));
    const Plan linked = AdminRun::plan("echo ran", {}, std::nullopt, {}, "x", places.dir().filePath("linked/norvale-runs"),
                                       places.privateBase(), ScriptPlaces::asRoot());
    EXPECT_EQ(ScriptPlaces::run(linked).exitCode, 93);
    EXPECT_TRUE(QDir(elsewhere).isEmpty());

    const Plan noPrivate = AdminRun::plan("echo ran", {}, std::nullopt, {}, "y", places.logDir(),
                                          places.dir().filePath("no/such/base"), ScriptPlaces::asRoot());
    EXPECT_EQ(ScriptPlaces::run(noPrivate).exitCode, 92);
}

TEST_F(AdminRunScriptTest, RemovesRunLogsOlderThanAnHour)
{
    QDir().mkpath(places.logDir());
    const QString old = places.logDir() + "/run-old.log";
    const QString recent = places.logDir() + "/run-recent.log";
    places.dir().write("logs/norvale-runs/run-old.log", "old");
    places.dir().write("logs/norvale-runs/run-recent.log", "recent");
    QFile f(old);
    f.open(QIODevice::ReadWrite);
    f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-2 * 3600), QFileDevice::FileModificationTime);
    f.close();
    EXPECT_EQ(ScriptPlaces::run(places.plan("true")).exitCode, 0);
    EXPECT_FALSE(QFileInfo::exists(old));
    EXPECT_TRUE(QFileInfo::exists(recent));
}

TEST_F(AdminRunScriptTest, RunsTheUninstallerOnlyWhenRootOwnsItAlone)
{
    if (!ScriptPlaces::asRoot())
        GTEST_SKIP() << "ownership checks need root";
    const QString folder = places.dir().filePath("bin");
    const QString uninstaller = places.dir().write("bin/norvale-uninstall", "echo \"uninstall [$1] [$NORVALE_CONFIRM]\"\n");
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    ::chmod(QFile::encodeName(uninstaller).constData(), 0755);

    auto run = ScriptPlaces::run(places.plan(rootScript(uninstaller, {"status"}, "root"), {{"NORVALE_CONFIRM", "UNINSTALL"}},
                                             std::nullopt, {}, "u1"));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.log, "uninstall [status] [UNINSTALL]\n" + kMarker + "0\n");

    ::chmod(QFile::encodeName(folder).constData(), 0775);
    run = ScriptPlaces::run(places.plan(rootScript(uninstaller, {}, "root"), {}, std::nullopt, {}, "u2"));
    EXPECT_EQ(run.exitCode, 90);
    EXPECT_TRUE(run.log.startsWith("The uninstaller is not the one Norvale installed")) << run.log.toStdString();
    EXPECT_FALSE(run.log.contains("uninstall ["));
}
