// Picking an app to keep during Deep Focus: the installed applications of a
// temporary XDG home (hidden entries and other entry types left out, the
// user's own entry first), narrowed by the search field, chosen by keyboard.
#include "gui/focus/DesktopAppPicker.h"

#include "gui/design/NVAppearance.h"
#include "gui/kit/V3Button.h"
#include "support/Screens.h"
#include "support/XdgHome.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

TEST(DesktopAppPickerTest, ListsSearchesAndChoosesByKeyboard)
{
    test::XdgHome home;
    home.entry("system", "org.example.Editor", "[Desktop Entry]\nType=Application\nName=Editor\nIcon=accessories-text-editor\n");
    home.entry("home", "org.example.Editor", "[Desktop Entry]\nType=Application\nName=My Editor\n");
    home.entry("system", "org.example.Maps", "[Desktop Entry]\nName=Maps\nStartupWMClass=maps-app\n");
    home.entry("system", "org.example.Hidden", "[Desktop Entry]\nType=Application\nName=Hidden\nNoDisplay=true\n");
    home.entry("system", "org.example.Link", "[Desktop Entry]\nType=Link\nName=A link\n");

    const QList<platform::DesktopApps::Entry> apps = platform::DesktopApps::installed();
    // The user's folder first and winning; another entry type left out.
    ASSERT_EQ(apps.size(), 3);
    EXPECT_EQ(apps[0].name, "My Editor");
    EXPECT_EQ(apps[1].id, "org.example.Hidden");
    EXPECT_FALSE(apps[1].shown);
    EXPECT_EQ(apps[2].wmClass, "maps-app");

    DesktopAppPicker picker(apps, nullptr);
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    EXPECT_EQ(picker.shownNames(), (QStringList{"Maps", "My Editor"}));
    QTest::keyClicks(picker.search(), "edit");
    EXPECT_EQ(picker.shownNames(), QStringList{"My Editor"});
    QTest::keyClicks(picker.search(), "zzz");
    EXPECT_TRUE(picker.shownNames().isEmpty());
    EXPECT_FALSE(picker.chooseButton()->isEnabled());
    picker.search()->clear();
    QTest::keyClick(picker.search(), Qt::Key_Down);
    EXPECT_EQ(picker.chosen(), "org.example.Editor");
    QTest::keyClick(picker.search(), Qt::Key_Return);
    EXPECT_EQ(picker.result(), QDialog::Accepted);
}

// In the dark look the list is drawn dark too, its rows in the light text.
TEST(DesktopAppPickerTest, TheListFollowsTheDarkLook)
{
    NVAppearance::shared().setMode(NVAppearance::Mode::dark);
    DesktopAppPicker picker({{"org.example.Maps", "Maps", {}, {}, true}}, nullptr);
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    QWidget* view = picker.list()->viewport();
    const QImage shot = view->grab().toImage();
    const QColor background = shot.pixelColor(shot.width() - 3, shot.height() - 3);
    EXPECT_LT(background.lightness(), 100) << background.name().toStdString();
    EXPECT_GT(view->palette().color(QPalette::Text).lightness(), 150);
    EXPECT_FALSE(test::saveScreen(&picker, "app-picker-dark").isEmpty());
    NVAppearance::resetSharedForTests();
}
