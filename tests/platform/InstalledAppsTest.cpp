// The installed applications for a caller that asks every few seconds: the
// entries are read once, and again only after an application folder changed.
#include "platform/InstalledApps.h"
#include "support/Patience.h"

#include "support/XdgHome.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

TEST(InstalledAppsTest, ReadsTheEntriesAgainOnlyAfterAFolderChanged)
{
    test::XdgHome home;
    home.entry("system", "org.example.Editor", "[Desktop Entry]\nType=Application\nName=Editor\n");
    platform::InstalledApps apps;
    const auto ids = [&] {
        QStringList out;
        for (const platform::DesktopApps::Entry& e : apps.entries())
            out << e.id;
        return out;
    };
    EXPECT_EQ(ids(), QStringList{"org.example.Editor"});
    EXPECT_EQ(ids(), QStringList{"org.example.Editor"});
    EXPECT_EQ(apps.reads(), 1);

    home.entry("home", "org.example.Chat", "[Desktop Entry]\nType=Application\nName=Chat\n");
    ASSERT_TRUE(nv::test::waitUntil([&] { return ids().contains("org.example.Chat"); }, 5000));
    EXPECT_EQ(apps.reads(), 2);
    ids();
    EXPECT_EQ(apps.reads(), 2);
}
