// The Widgets page in the running program: Settings › Advanced › Widgets
// opens the sheet, and its previews hand their addresses to the handler.
#include "app/WidgetsWiring.h"
#include "core/shell/AppRouter.h"
#include "gui/settings/SettingsNavRow.h"
#include "gui/settings/SettingsScreen.h"
#include "gui/settings/SettingsSections.h"
#include "gui/settings/SettingsSheet.h"
#include "gui/widgetspage/WidgetsPage.h"
#include "support/GuardStore.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

TEST(WidgetsWiringTest, TheAdvancedPageOpensTheWidgetsSheet)
{
    test::guard::Store s;
    s.install(54);
    GuardState& g = s.make();
    SettingsSections::resetForTests();
    SettingsSheets::resetForTests();
    QList<QUrl> opened;
    WidgetsWiring::registerSheets([&](const QUrl& u) { opened << u; });
    EXPECT_TRUE(SettingsSheets::has(SettingsSheet::Kind::widgets));
    AppRouter::shared().setSettingsPage(NVSettingsPage::advanced);
    SettingsScreen screen(g);
    screen.resize(940, 1000);
    screen.show();
    auto* row = qobject_cast<SettingsNavRow*>(screen.section("widgets"));
    ASSERT_TRUE(row);
    row->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return qobject_cast<WidgetsPage*>(screen.sheetDialog()) != nullptr; }, 2000));
    EXPECT_EQ(screen.sheet()->kind, SettingsSheet::Kind::widgets);
    AppRouter::shared().setSettingsPage(NVSettingsPage::root);
    SettingsSections::resetForTests();
    SettingsSheets::resetForTests();
}
