/*
 * Checks where Resources finds its folder and which names it accepts inside it. locate weighs the
 * folder beside the program against share/norvale/resources one level up, while folder and file
 * follow a setting that setFolder changes and resetFolder gives up.
 */
#include "core/base/Resources.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using nv::Resources;

TEST(ResourcesTest, TheFolderIsBesideTheProgramNotTheWorkingFolder)
{
    nv::test::TempDir elsewhere;
    const QString before = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());
    const QString folder = Resources::folder();
    // The working folder belongs to the whole process, so it is put back before the temporary one
    // goes.
    QDir::setCurrent(before);
    EXPECT_EQ(folder, QCoreApplication::applicationDirPath() + "/resources");
    // The build puts a copy of resources/ there.
    EXPECT_TRUE(QFileInfo(Resources::file("languages.json")).isFile());
}

TEST(ResourcesTest, TheFolderThatHoldsTheInstallerWins)
{
    nv::test::TempDir dir;
    const QString program = dir.filePath("bin");
    QDir().mkpath(program);
    EXPECT_EQ(Resources::locate(program), program + "/resources");

    // The files add up from step to step, so the order of these checks matters.
    dir.write("share/norvale/resources/fonts.json", "{}");
    EXPECT_EQ(Resources::locate(program), dir.filePath("share/norvale/resources"));

    dir.write("bin/resources/languages.json", "{}");
    EXPECT_EQ(Resources::locate(program), program + "/resources");

    dir.write("share/norvale/resources/norvale-install.sh", "#!/bin/sh\n");
    EXPECT_EQ(Resources::locate(program), dir.filePath("share/norvale/resources"));
}

TEST(ResourcesTest, FilesStayInsideTheFolder)
{
    Resources::setFolder("/opt/res/");
    EXPECT_EQ(Resources::folder(), "/opt/res");
    EXPECT_EQ(Resources::file("Fonts/fonts.json"), "/opt/res/Fonts/fonts.json");
    EXPECT_EQ(Resources::file("../etc/passwd"), "");
    // This name starts inside the folder and climbs out later, so looking at its beginning is not
    // enough.
    EXPECT_EQ(Resources::file("a/../../b"), "");
    EXPECT_EQ(Resources::file("/etc/passwd"), "");
    EXPECT_EQ(Resources::file(""), "");
    Resources::resetFolder();
    EXPECT_NE(Resources::folder(), "/opt/res");
}
