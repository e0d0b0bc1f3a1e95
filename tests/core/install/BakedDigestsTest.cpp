// The build's digest step, run with the build's own CMake, agrees with the
// digests the root script and the install preparation take.
#include "core/install/AdminRun.h"
#include "core/install/BakedDigests.h"

#include "platform/ProcessRunner.h"
#include "support/TempDir.h"
#include "support/TestFolders.h"

#include <QFile>

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace nv;

// Builds a small resource tree, lets the CMake step write its source file, and looks in that text
// for digests worked out by AdminRun. If the two sides disagreed, the digests built in would not
// match what is computed at install time.
TEST(BakedDigestsTest, TheBuildStepUsesTheScriptsRules)
{
    test::TempDir dir;
    dir.write("res/Fonts/Inter-Regular.ttf", "inter");
    dir.write("res/Fonts/OFL-Inter.txt", "ofl");
    // Its name is that of a font, but it is a link, and links must not get an entry.
    QFile::link(dir.filePath("res/Fonts/OFL-Inter.txt"), dir.filePath("res/Fonts/Linked.ttf"));
    dir.write("res/norvale-install.sh", "echo install\n");
    // The folder above the app, x86_64, becomes the key of its entry in the generated table.
    const QString app = dir.filePath("helpers/x86_64/mitmproxy.app");
    dir.write("helpers/x86_64/mitmproxy.app/Contents/MacOS/mitmdump", "#!/bin/sh\n");
    // The mode is part of the tree digest, so the tree holds a program with a set mode as well as
    // a relative link.
    QFile::setPermissions(app + "/Contents/MacOS/mitmdump", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::link("MacOS/mitmdump", app + "/Contents/link");

    platform::ProcessRequest request;
    request.program = NV_CMAKE_COMMAND;
    // CMake takes -D values for a script only if they stand before -P.
    request.arguments = {"-DFONTS_DIR=" + dir.filePath("res/Fonts"), "-DINSTALLER=" + dir.filePath("res/norvale-install.sh"),
                         "-DHELPERS_DIR=" + dir.filePath("helpers"),
                         QStringLiteral("-DTREE_SCRIPT=") + nv::TestFolders::source(QStringLiteral("src/core/install/tree-digest-linux.sh")),
                         "-DOUTPUT=" + dir.filePath("out.cpp"), QStringLiteral("-P"),
                         nv::TestFolders::source(QStringLiteral("cmake/BakedDigests.cmake"))};
    const auto result = platform::QProcessRunner().run(request);
    ASSERT_TRUE(result.succeeded()) << result.standardError.toStdString();
    const QString generated = QString::fromUtf8(dir.read("out.cpp"));

    // Builds one table entry exactly as the generated source spells it, quotes and spacing
    // included.
    const auto entry = [](const QString& key, const QString& value) -> QString { return "{\"" + key + "\", \"" + value + "\"}"; };
    EXPECT_TRUE(generated.contains(entry("Inter-Regular.ttf", AdminRun::sha256Hex("inter")))) << generated.toStdString();
    EXPECT_TRUE(generated.contains(entry("OFL-Inter.txt", AdminRun::sha256Hex("ofl"))));
    EXPECT_FALSE(generated.contains("Linked.ttf"));
    // The digest covers the file's bytes, so the line break at the end counts too.
    EXPECT_TRUE(generated.contains("kInstaller = \"" + AdminRun::sha256Hex("echo install\n") + "\""));
    // The Linux dialect is named outright because the build step was given the Linux tree script.
    const auto tree = AdminRun::treeDigest(app, RootScriptDialect::forLinux());
    ASSERT_TRUE(tree.has_value());
    EXPECT_TRUE(generated.contains(entry("x86_64", *tree)));
}

TEST(BakedDigestsTest, TablesAreWellFormed)
{
    // Anchored at both ends: exactly 64 characters, lower-case hex only.
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    // An empty table passes, since there is no entry to look at.
    for (const auto* table : {&BakedDigests::fonts(), &BakedDigests::mitmproxy()})
        for (const QString& digest : *table)
            EXPECT_TRUE(hex.match(digest).hasMatch()) << digest.toStdString();
    // A build may carry no installer digest, but one that is present must have the full form.
    EXPECT_TRUE(BakedDigests::installer().isEmpty() || hex.match(BakedDigests::installer()).hasMatch());
}
