// The study schedules in the running program: the focus page's row leads to
// the schedules page, which shows the section.
#include "app/StudyWiring.h"
#include "core/shell/AppRouter.h"
#include "gui/settings/SettingsNavRow.h"
#include "gui/settings/SettingsScreen.h"
#include "gui/settings/SettingsSections.h"
#include "gui/study/SchedulesRow.h"
#include "gui/study/SchedulesSection.h"
#include "support/GuardStore.h"
#include "support/Patience.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

// Registers the study sections, opens a settings screen on the focus page, clicks the row there
// and follows the route to the schedules section. The section registry and the router are reached
// through static calls and outlive the screen, so the registry is reset at both ends and the
// router is put back on root.
TEST(StudyWiringTest, TheFocusPageLeadsToTheSchedulesSection)
{
    test::guard::Store s;
    s.install(54);
    GuardState& g = s.make();
    SettingsSections::resetForTests();
    StudyWiring::registerSections();
    AppRouter::shared().setSettingsPage(NVSettingsPage::focus);
    SettingsScreen screen(g);
    screen.resize(940, 1000);
    screen.show();
    auto* row = qobject_cast<SchedulesRow*>(screen.section("schedules-row"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->row()->objectName(), "nv.settings.row.schedules");
    row->row()->click();
    EXPECT_EQ(AppRouter::shared().settingsPage(), NVSettingsPage::schedules);
    // The route must have changed by the time click() returns, while the section gets up to two
    // seconds to appear.
    ASSERT_TRUE(nv::test::waitUntil([&] { return qobject_cast<SchedulesSection*>(screen.section("schedules")) != nullptr; }, 2000));
    AppRouter::shared().setSettingsPage(NVSettingsPage::root);
    SettingsSections::resetForTests();
}
