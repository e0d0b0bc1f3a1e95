// What the application asks of the desktop after the install: answers kept
// in the preferences, only ever going from false to true, and the login
// item registered off the GUI thread.
#include "core/onboarding/PermissionDesk.h"
#include "support/Patience.h"

#include "core/base/Prefs.h"
#include "support/TempDir.h"

#include <QTest>

#include <atomic>

#include <gtest/gtest.h>

using namespace nv;

TEST(PermissionDeskTest, AllowingAnswersAtOnceAndRegistersTheLoginItem)
{
    test::TempDir dir;
    Prefs prefs(dir.filePath("prefs.json"));
    std::atomic<int> registered = 0;
    PermissionDesk::Backend b;
    b.registerLoginItem = [&registered] { ++registered; };
    b.loginItemEnabled = [] { return false; };
    {
        PermissionDesk desk(prefs, b);
        EXPECT_FALSE(desk.answered());
        desk.allowNotifications();
        EXPECT_TRUE(desk.answered());
        EXPECT_TRUE(desk.justAnswered());
        EXPECT_TRUE(desk.loginExplained());
        EXPECT_FALSE(desk.asking());
        EXPECT_TRUE(nv::test::waitUntil([&] { return registered == 1; }));
    }
    // A later start remembers both answers, registers again, and heard nothing new.
    PermissionDesk later(prefs, b);
    later.launch();
    EXPECT_TRUE(later.answered());
    EXPECT_FALSE(later.justAnswered());
    EXPECT_TRUE(later.loginExplained());
    EXPECT_TRUE(nv::test::waitUntil([&] { return registered == 2; }));
}

TEST(PermissionDeskTest, AStartFindingTheLoginItemOnNotesItsExplainerAsSeen)
{
    test::TempDir dir;
    Prefs prefs(dir.filePath("prefs.json"));
    PermissionDesk::Backend b;
    b.loginItemEnabled = [] { return true; };
    PermissionDesk desk(prefs, b);
    desk.launch();
    EXPECT_TRUE(desk.loginExplained());
    EXPECT_EQ(prefs.boolValue(PermissionDesk::kLoginExplained), true);
    EXPECT_TRUE(desk.answered());
    EXPECT_FALSE(desk.justAnswered());
}
