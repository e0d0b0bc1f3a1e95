// The Widgets page in the running program: the settings window opens it as
// its widgets sheet, over the protection state.
#include "app/WidgetsWiring.h"
#include "gui/settings/SettingsScreen.h"
#include "gui/settings/SettingsSheet.h"
#include "gui/widgetspage/WidgetsPage.h"
#include "support/GuardStore.h"
#include "support/Patience.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

TEST(WidgetsWiringTest, TheSettingsWindowOpensTheWidgetsSheet)
{
    test::guard::Store s;
    s.install(54);
    GuardState& g = s.make();
    SettingsSheets::resetForTests();
    WidgetsWiring::registerSheets({});
    EXPECT_TRUE(SettingsSheets::has(SettingsSheet::Kind::widgets));
    SettingsScreen screen(g);
    screen.resize(940, 1000);
    screen.show();
    screen.open(SettingsSheet::of(SettingsSheet::Kind::widgets));
    ASSERT_TRUE(nv::test::waitUntil([&] { return qobject_cast<WidgetsPage*>(screen.sheetDialog()) != nullptr; }, 2000));
    EXPECT_EQ(screen.sheet()->kind, SettingsSheet::Kind::widgets);
    SettingsSheets::resetForTests();
}
