// The settings' place sheet against the engine stand-in: "Find my state"
// finds the located state or says it found none, Change goes from the
// country list to the country's regions, and Save stores the region.
#include "gui/setup/SetupPlaceSheet.h"
#include "support/Patience.h"

#include "core/base/Prefs.h"
#include "core/onboarding/AboutYouDesk.h"
#include "core/onboarding/PlaceEditModel.h"
#include "core/setup/NVSetupCopy.h"
#include "core/setupdesks/SetupDesk.h"
#include "core/setupdesks/SetupSim.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/QuobiWait.h"
#include "gui/setup/NVPlacePicker.h"
#include "gui/setup/NVPlaceRow.h"
#include "support/Screens.h"
#include "support/TempDir.h"
#include "tools/engine-sim/FactsEngine.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;
using Place = NVSetupPlace;

namespace {

struct Fixture {
    test::SetupSim sim{48};
    sim::FactsEngine facts{sim.engine.sim()};
    test::TempDir dir;
    Prefs prefs{dir.filePath(QStringLiteral("prefs.json"))};
    SetupDesk setup{&prefs, SetupDesk::liveBackend()};
    AboutYouDesk about{AboutYouDesk::Fetchers::live()};

    Fixture()
    {
        NVSetupAnswers a;
        a.strictness = QStringLiteral("balanced");
        a.answeredAt = 1750000000;
        a.aboutYou = true;
        a.country = QStringLiteral("US");
        setup.save(a);
    }
};

void shoot(QWidget* w, const QString& name)
{
    for (const bool dark : {false, true}) {
        nvScope(w, {.dark = dark});
        QApplication::processEvents();
        EXPECT_FALSE(test::saveScreen(w, name + (dark ? "-dark" : "")).isEmpty());
    }
    nvScope(w, {.dark = false});
}

} // namespace

TEST(SetupPlaceSheetTest, FindsTheStateOrSaysItFoundNone)
{
    Fixture f;
    f.facts.setDelay(150);
    SetupPlaceSheet sheet(f.setup, QLocale(QLocale::English, QLocale::UnitedStates), nullptr, &f.about);
    sheet.show();
    NVButton* find = sheet.findButton();
    ASSERT_TRUE(find->isVisible()); // a country with states and none chosen
    EXPECT_EQ(find->leadingSymbol(), u"globe");
    QTest::mouseClick(find, Qt::LeftButton);
    EXPECT_TRUE(sheet.model().finding());
    EXPECT_FALSE(find->isEnabled());
    EXPECT_EQ(find->text(), NVSetupCopy::finding());
    ASSERT_NE(sheet.row()->waiting(), nullptr);
    sheet.model().find(); // one find at a time
    ASSERT_TRUE(nv::test::waitUntil([&] { return !sheet.model().finding(); }, 5000));
    EXPECT_EQ(sheet.place(), (Place{Place::Country::of("US"), Place::Region::of("US-CA", "California")}));
    EXPECT_EQ(sheet.placeLabel()->text(), "United States · California");
    EXPECT_FALSE(find->isVisible()); // a state is chosen
    EXPECT_EQ(sheet.row()->waiting(), nullptr);
    shoot(&sheet, QStringLiteral("setup-place-sheet"));

    // A located state that the country's list does not hold: the failure line, the place unchanged.
    f.facts.setLocation({{"ok", true}, {"country", "GB"}, {"region", "GB-XYZ"}});
    sheet.setCountry(QStringLiteral("GB"));
    ASSERT_TRUE(find->isVisible());
    find->click();
    ASSERT_TRUE(nv::test::waitUntil([&] { return !sheet.model().finding(); }, 5000));
    EXPECT_TRUE(sheet.model().findFailed());
    EXPECT_TRUE(sheet.row()->failureLine()->isVisible());
    EXPECT_EQ(sheet.place(), (Place{Place::Country::of("GB"), Place::Region::none()}));
    EXPECT_TRUE(sheet.row()->findChild<QLabel*>(QStringLiteral("nv.setup.place.note"))->isVisible());
}

TEST(SetupPlaceSheetTest, ChangeGoesThroughTheRegionsAndSaveStoresTheRegion)
{
    Fixture f;
    SetupPlaceSheet sheet(f.setup, QLocale(QLocale::English, QLocale::UnitedStates), nullptr, &f.about);
    sheet.show();
    sheet.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    sheet.changeButton()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(sheet.changeButton(), Qt::Key_Space);
    ASSERT_TRUE(sheet.pickerOpen());
    QTest::keyClicks(sheet.search(), "canad");
    QTest::keyClick(sheet.search(), Qt::Key_Return); // Return in the search takes nothing
    EXPECT_EQ(sheet.model().picker(), NVPlacePickerRoute::countries());
    QTest::keyClick(sheet.list(), Qt::Key_Return);
    // Canada has regions: its list follows on the same card, loaded from the stand-in.
    ASSERT_TRUE(sheet.pickerOpen());
    EXPECT_EQ(sheet.model().picker(), NVPlacePickerRoute::regions("CA", true));
    EXPECT_EQ(sheet.place().country, Place::Country::of("CA"));
    ASSERT_TRUE(nv::test::waitUntil([&] { return sheet.list()->count() > 5; }, 5000));
    EXPECT_TRUE(sheet.isVisible()); // Return went to the list, not to Save
    sheet.search()->clear();
    QTest::keyClicks(sheet.search(), "queb");
    shoot(&sheet, QStringLiteral("setup-place-regions"));
    QTest::keyClick(sheet.list(), Qt::Key_Return);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !sheet.pickerOpen(); }, 5000));
    EXPECT_EQ(sheet.placeLabel()->text(), QStringLiteral("Canada · Québec"));
    ASSERT_TRUE(nv::test::waitUntil([&] { return QApplication::focusWidget() == static_cast<QWidget*>(sheet.changeButton()); }, 5000));

    // Back from a region list returns to the countries; Escape closes only the list.
    QTest::keyClick(sheet.changeButton(), Qt::Key_Space);
    QTest::keyClicks(sheet.search(), "canad");
    QTest::keyClick(sheet.list(), Qt::Key_Return);
    ASSERT_NE(sheet.picker(), nullptr);
    sheet.picker()->backButton()->click();
    EXPECT_EQ(sheet.model().picker(), NVPlacePickerRoute::countries());
    QTest::keyClick(sheet.search(), Qt::Key_Escape);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !sheet.pickerOpen(); }, 5000));
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(sheet.place().region, Place::Region::of("CA-QC", "Québec")); // same country kept its region

    QTest::keyClick(&sheet, Qt::Key_Return);
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(f.setup.answers()->country, "CA");
    EXPECT_EQ(f.setup.answers()->region, "CA-QC");
    EXPECT_EQ(f.setup.answers()->regionName, "Québec");
}
