#include "core/widgets/NVWidgetStore.h"

#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace nv;

TEST(NVWidgetStoreTest, AppGroupFromTheIdentityFileElseBuiltIn)
{
    const QString builtIn = NVWidgetConfig::builtInAppGroup();
    EXPECT_FALSE(builtIn.isEmpty());
    struct Case {
        std::optional<QByteArray> file;
        QString expected;
    };
    const QList<Case> cases{
        {std::nullopt, builtIn},
        {QByteArray("identifier=app.norvale\nversion=1.0\n"), builtIn},
        {QByteArray("NVAppGroup=\n"), builtIn},
        {QByteArray("NVAppGroup=$(APP_GROUP)\n"), builtIn},
        {QByteArray("NVAppGroup=../elsewhere\n"), builtIn},
        {QByteArray("NVAppGroup=..\n"), builtIn},
        {QByteArray("identifier=x\nNVAppGroup=group.test\nNVAppGroup=second\n"), QStringLiteral("group.test")},
        {QByteArray("NVAppGroup= spaced \n"), QStringLiteral(" spaced ")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NVWidgetConfig::appGroup(c.file), c.expected) << (c.file ? c.file->constData() : "none");
    EXPECT_EQ(NVWidgetConfig::openURL(), QUrl("norvale://today"));
}

TEST(NVWidgetStoreTest, GroupFolderIsMadeForThisUserAloneWhenWritten)
{
    test::TempDir home;
    const auto folder = NVWidgetStore::groupFolder(QStringLiteral("group.test"), home.path() + "/deep/share");
    ASSERT_TRUE(folder);
    // Asking makes nothing; the first write makes the folder.
    EXPECT_FALSE(QFileInfo::exists(*folder));
    EXPECT_EQ(NVWidgetStore::write("{}", *folder + "/widget-snapshot.json"), std::nullopt);
    const QFileDevice::Permissions mode = QFileInfo(*folder).permissions();
    EXPECT_EQ(mode & 0x0077, 0) << "nothing for the group or others";
    EXPECT_EQ(mode & 0x7000, 0x7000);
    EXPECT_EQ(QFileInfo(*folder + "/widget-snapshot.json").permissions() & 0x0077, 0);
    // An existing folder is answered as it stands: its mode is not touched by asking.
    ASSERT_TRUE(QFile::setPermissions(*folder, QFileDevice::Permissions(0x7000 | 0x0050)));
    EXPECT_EQ(NVWidgetStore::groupFolder(QStringLiteral("group.test"), home.path() + "/deep/share"), folder);
    EXPECT_EQ(QFileInfo(*folder).permissions() & 0x0077, 0x0050);
    // A link in the folder's place, or a file, is no container.
    QFile::link(home.path(), home.path() + "/deep/share/linked");
    EXPECT_FALSE(NVWidgetStore::groupFolder(QStringLiteral("linked"), home.path() + "/deep/share"));
    QFile plain(home.path() + "/deep/share/plain");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_FALSE(NVWidgetStore::groupFolder(QStringLiteral("plain"), home.path() + "/deep/share"));
    // The group file follows XDG_DATA_HOME.
    qputenv("XDG_DATA_HOME", (home.path() + "/xdg").toUtf8());
    EXPECT_EQ(NVWidgetStore::groupFileURL(), home.path() + "/xdg/" + NVWidgetConfig::appGroup() + "/widget-snapshot.json");
    qunsetenv("XDG_DATA_HOME");
}

TEST(NVWidgetStoreTest, WritesWholeFilesAndKeepsTheOldOneOnFailure)
{
    test::TempDir dir;
    NVWidgetSnapshot s;
    s.writtenAt = QDateTime::fromSecsSinceEpoch(1'767'268'800, Qt::UTC);
    const QString path = dir.path() + "/group/widget-snapshot.json";
    const auto bytes = NVWidgetStore::encode(s);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(NVWidgetStore::write(*bytes, path), std::nullopt);
    EXPECT_EQ(NVWidgetStore::read(path), s);
    // A place that cannot be a folder: the write says why and the old file stays as it was.
    EXPECT_NE(NVWidgetStore::write("{}", path + "/inside.json"), std::nullopt);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), *bytes);
    // A file that does not read whole is no snapshot.
    EXPECT_EQ(NVWidgetStore::write("{\"version\":2}", path), std::nullopt);
    EXPECT_EQ(NVWidgetStore::read(path), std::nullopt);
    EXPECT_EQ(NVWidgetStore::read(dir.path() + "/missing.json"), std::nullopt);
}
