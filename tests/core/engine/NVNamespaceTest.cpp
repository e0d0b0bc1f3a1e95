/*
 * Pins the values of a table of names and paths, its form as one line of JSON, the test for a
 * regular file and the place of the uninstall script. Some entries are built from others, so they
 * are compared with the entry they extend and not with a literal.
 */
#include "core/engine/NVNamespace.h"
#include "support/EngineFolder.h"
#include "support/TempDir.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace nv;

TEST(NVNamespaceTest, TheTable)
{
    const auto table = NVNamespace::all();
    EXPECT_EQ(table.size(), 15);
    EXPECT_EQ(table.value("engine_dir"), "/usr/local/norvale");
    EXPECT_EQ(table.value("proxy_port"), "8080");
    EXPECT_EQ(table.value("app_token"), "/usr/local/norvale/app-token");
    EXPECT_EQ(table.value("engine_data_dir"), "/usr/local/norvale/data");
    EXPECT_EQ(table.value("engine_user"), "_norvale");
    EXPECT_EQ(table.value("app_group"), "group." + table.value("bundle_id"));
    EXPECT_EQ(table.value("widget_kind"), table.value("bundle_id") + ".today");
    EXPECT_EQ(table.value("update_feed_path"), "/v1/releases/linux/real/latest.json");
}

TEST(NVNamespaceTest, JsonIsOneSortedLineWithEscapedSlashes)
{
    const QByteArray json = NVNamespace::json();
    EXPECT_TRUE(json.startsWith("{\"app_group\":"));
    // QJsonDocument writes slashes bare, so this escaped form does not come from its toJson alone.
    // Parsing undoes the escapes, which is why the text can be read back below.
    EXPECT_TRUE(json.contains(R"("engine_dir":"\/usr\/local\/norvale")"));
    EXPECT_FALSE(json.contains('\n'));
    EXPECT_FALSE(json.contains(": "));
    const QJsonObject back = QJsonDocument::fromJson(json).object();
    EXPECT_EQ(back.size(), 15);
    EXPECT_EQ(back.keys().last(), "widget_kind");
    EXPECT_TRUE(json.endsWith("\"}"));
}

TEST(NVNamespaceTest, RegularFilesOnly)
{
    test::TempDir dir;
    const QString file = dir.write("file", "x");
    ASSERT_TRUE(QFile::link(file, dir.filePath("link")));
    EXPECT_TRUE(NVNamespace::isRegularFile(file));
    // Links are not followed: a link fails even though its target has just passed.
    EXPECT_FALSE(NVNamespace::isRegularFile(dir.filePath("link")));
    EXPECT_FALSE(NVNamespace::isRegularFile(dir.path()));
    EXPECT_FALSE(NVNamespace::isRegularFile(dir.filePath("missing")));
    EXPECT_FALSE(NVNamespace::isRegularFile(""));
}

TEST(NVNamespaceTest, UninstallScriptLivesInTheEngineFolder)
{
    // Read before a temporary folder is made current, so this is the default place; afterwards the
    // same call answers with a path inside that folder.
    EXPECT_EQ(NVNamespace::uninstallScript(), "/usr/local/norvale/norvale-uninstall.sh");
    test::EngineFolder folder;
    folder.makeCurrent();
    EXPECT_EQ(NVNamespace::uninstallScript(), folder.path() + "/norvale-uninstall.sh");
}
