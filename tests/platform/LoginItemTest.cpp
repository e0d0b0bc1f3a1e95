/*
 * Checks that the widget program's autostart entry is written and removed under a file name of its
 * own, apart from the application's entry.
 */
#include "platform/LoginItem.h"

#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

TEST(LoginItemTest, TheWidgetProgramHasAnEntryOfItsOwn)
{
    namespace L = nv::platform::LoginItem;
    nv::test::TempDir config;
    // Set before any path is asked for, so that enable() and disable() work in the temporary
    // folder and not on the tester's real autostart entries.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    const L::Item widgets = L::widgetsItem();
    EXPECT_EQ(L::entryPath(widgets), config.path() + "/autostart/norvale-widgets.desktop");
    EXPECT_EQ(L::enable("/opt/norvale/norvale-widgets", widgets), std::nullopt);
    EXPECT_TRUE(QFile::exists(L::entryPath(widgets)));
    EXPECT_FALSE(L::enabled()) << "the application's own entry is another file";
    EXPECT_TRUE(L::entry("/opt/norvale/norvale-widgets", widgets)->contains("Exec=/opt/norvale/norvale-widgets\n"));
    EXPECT_TRUE(L::entry("/opt/norvale/norvale")->contains("Exec=/opt/norvale/norvale --login-item\n"));
    EXPECT_TRUE(L::disable(widgets));
    EXPECT_FALSE(QFile::exists(L::entryPath(widgets)));
    qunsetenv("XDG_CONFIG_HOME");
}
