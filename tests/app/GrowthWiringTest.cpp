// The growth features in the running program: the settings' account page
// holds the invitation rows and the advanced page the stop-friend section,
// which the test edition leaves out; the hero's friends page is registered.
#include "app/GrowthWiring.h"
#include "core/install/DemoTestBuild.h"
#include "core/l10n/NVText.h"
#include "core/shell/AppRouter.h"
#include "gui/growth/FriendsPageView.h"
#include "gui/growth/InviteFriendRows.h"
#include "gui/growth/StopFriendSection.h"
#include "gui/mascot/MascotPages.h"
#include "gui/settings/SettingsScreen.h"
#include "gui/settings/SettingsSections.h"
#include "support/GuardStore.h"
#include "support/Patience.h"

#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

// Walks one settings screen through the account and advanced pages by way of the shared router,
// then repeats the advanced page with the demo state set to tour.
TEST(GrowthWiringTest, TheSettingsPagesHoldTheGrowthSections)
{
    // Declared before the screen and the dialog, so it is destroyed after both of them, which were
    // built with the guard it made.
    test::guard::Store s;
    s.install(54);
    GuardState& g = s.make();
    // The section registry is static: clearing it first leaves only what this test registers.
    SettingsSections::resetForTests();
    GrowthWiring::registerSections();
    SettingsScreen screen(g);
    screen.resize(940, 1000);
    screen.show();
    AppRouter::shared().setSettingsPage(NVSettingsPage::account);
    // The cast gives null for an absent section and for one of another type, so the wait covers
    // both.
    ASSERT_TRUE(nv::test::waitUntil([&] { return qobject_cast<InviteFriendRows*>(screen.section("invite")); }, 2000));
    EXPECT_EQ(qobject_cast<InviteFriendRows*>(screen.section("invite"))->waitingLine(),
              nv::tr("growth.mac.invite.signIn"));
    AppRouter::shared().setSettingsPage(NVSettingsPage::advanced);
    ASSERT_TRUE(nv::test::waitUntil([&] { return qobject_cast<StopFriendSection*>(screen.section("stop-friend")); }, 2000));

    DemoTestBuild::setState(DemoTestBuild::Case::tour);
    // Passing through root makes the return to advanced a real page change under the new state.
    AppRouter::shared().setSettingsPage(NVSettingsPage::root);
    AppRouter::shared().setSettingsPage(NVSettingsPage::advanced);
    // An absence cannot be polled for, so the event loop gets a fixed 50 ms first.
    QTest::qWait(50);
    EXPECT_FALSE(screen.section("stop-friend"));
    DemoTestBuild::setState(std::nullopt);

    std::unique_ptr<QDialog> friends(MascotPages::make(HeroSheet::Kind::friends, g, nullptr));
    EXPECT_TRUE(qobject_cast<FriendsPageView*>(friends.get()));
    AppRouter::shared().setSettingsPage(NVSettingsPage::root);
    SettingsSections::resetForTests();
}
