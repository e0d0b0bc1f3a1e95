#include "gui/setup/SetupAnswersSection.h"

#include "core/base/Prefs.h"
#include "core/l10n/NVText.h"
#include "core/setup/NVSetupCopy.h"
#include "core/setup/NVSetupPlaceText.h"
#include "core/setupdesks/SetupDesk.h"
#include "core/setupdesks/SetupSim.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScope.h"
#include "gui/setup/NVAboutChip.h"
#include "gui/setup/SetupAgeSheet.h"
#include "gui/setup/SetupPlaceSheet.h"
#include "support/Screens.h"
#include "support/TempDir.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;
using test::SetupSim;

namespace {

NVSetupAnswers stored()
{
    NVSetupAnswers a;
    a.strictness = QStringLiteral("balanced");
    a.gender = NVSetupGender::f;
    a.levels = {{QStringLiteral("social"), 2}, {QStringLiteral("gaming"), 4}};
    a.answeredAt = 1750000000;
    a.aboutYou = true;
    a.ageGroup = QStringLiteral("25-34");
    a.country = QStringLiteral("DE");
    return a;
}

struct Desks {
    Desks() : prefs(dir.filePath(QStringLiteral("prefs.json"))), setup(&prefs, SetupDesk::liveBackend()),
              categories(CategoryDesk::liveBackend())
    {
    }
    std::unique_ptr<SetupAnswersSection> section()
    {
        auto s = std::make_unique<SetupAnswersSection>(
            setup, categories, [] { return std::pair{900.0, 900.0}; }, [] { return qint64(48); });
        s->resize(720, 640);
        s->show();
        return s;
    }
    test::TempDir dir;
    Prefs prefs;
    SetupDesk setup;
    CategoryDesk categories;
};

bool shows(QWidget* w, const QString& text)
{
    for (QLabel* l : w->findChildren<QLabel*>())
        if (l->text() == text && !l->isHidden())
            return true;
    for (NVRunsText* r : w->findChildren<NVRunsText*>())
        if (r->text() == text && !r->isHidden())
            return true;
    return false;
}

// Keys reach a sheet's shortcuts only while its window is the active one.
bool active(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

template <typename Sheet>
Sheet* opened(SetupAnswersSection& section)
{
    auto* sheet = qobject_cast<Sheet*>(section.openSheet());
    if (sheet) {
        EXPECT_TRUE(active(sheet));
    }
    return sheet;
}

} // namespace

TEST(SetupAnswersSectionTest, WithoutAnswersTheSheetCreatesThem)
{
    SetupSim sim;
    Desks d;
    auto section = d.section();
    EXPECT_TRUE(shows(section.get(), QStringLiteral("No setup answers on this computer")));
    EXPECT_EQ(section->button(QStringLiteral("nv.set.gender.remove")), nullptr);
    section->button(QStringLiteral("nv.set.setupAnswers.set"))->click();
    auto* sheet = opened<SetupAnswersSheet>(*section);
    ASSERT_NE(sheet, nullptr);
    QTest::keyClick(sheet, Qt::Key_Return);
    ASSERT_TRUE(d.setup.answers());
    EXPECT_EQ(d.setup.answers()->strictness, "light");
    ASSERT_TRUE(QTest::qWaitFor([&] { return section->button(QStringLiteral("nv.set.categories.change")); }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shows(section.get(), QStringLiteral("No setup answers on this computer")); }, 2000));
}

TEST(SetupAnswersSectionTest, RowsShowTheAnswersAndChangeThemThroughTheDesk)
{
    SetupSim sim;
    auto social = sim.setup.category(QStringLiteral("social"));
    social.level = 4;
    sim.setup.setCategory(QStringLiteral("social"), social);
    Desks d;
    d.setup.save(stored());
    auto section = d.section();
    // The engine's level wins over the stored answer in the summary.
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.categories.list().has_value(); }, 5000));
    const QString summary = SetupAnswersSection::summary(d.setup, d.categories, d.setup.answers()->levels);
    EXPECT_TRUE(summary.startsWith(QStringLiteral("Social media: ") + d.setup.table().levels[4].name))
        << summary.toStdString();
    EXPECT_TRUE(shows(section.get(), QStringLiteral("25\u201334")));
    EXPECT_TRUE(shows(section.get(), QStringLiteral("Germany")));

    QTest::qWait(50);
    section->resize(720, section->heightForWidth(720) > 0 ? section->heightForWidth(720) : section->sizeHint().height());
    NVScope::on(section.get()).set({.dark = true});
    QTest::qWait(20);
    test::saveScreen(section.get(), QStringLiteral("setup-answers-dark"));
    NVScope::on(section.get()).set({});
    QTest::qWait(20);
    test::saveScreen(section.get(), QStringLiteral("setup-answers"));

    section->button(QStringLiteral("nv.set.gender.remove"))->click();
    EXPECT_EQ(d.setup.answers()->gender, NVSetupGender::notSaid);
    EXPECT_EQ(d.setup.answers()->levels, stored().levels);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !section->button(QStringLiteral("nv.set.gender.remove")); }, 2000));

    section->button(QStringLiteral("nv.set.name.remove"))->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return section->button(QStringLiteral("nv.set.name.remove")) &&
                                              !section->button(QStringLiteral("nv.set.name.remove"))->isEnabled(); },
                                2000));
    EXPECT_TRUE(shows(section.get(), QStringLiteral("Removed. Your account keeps no name.")));

    section->button(QStringLiteral("nv.set.place.remove"))->click();
    EXPECT_FALSE(d.setup.answers()->country);
    EXPECT_EQ(d.setup.answers()->ageGroup, "25-34"); // the other answer stays
}

TEST(SetupAnswersSectionTest, TheAgeSheetStoresOnlyAChangedBand)
{
    SetupSim sim;
    Desks d;
    NVSetupAnswers off = stored();
    off.aboutYou = false;
    d.setup.save(off);
    auto section = d.section();
    // About-you answers off: the stored band does not count.
    EXPECT_TRUE(shows(section.get(), QStringLiteral("Rather not say")));
    section->button(QStringLiteral("nv.set.age.change"))->click();
    auto* sheet = opened<SetupAgeSheet>(*section);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->age(), NVSetupAge::notSaid);
    EXPECT_TRUE(sheet->chips().last()->chosen());
    EXPECT_EQ(sheet->chips().first()->accessibleName(), "18 to 24");
    // Saving "rather not say" with the flag off still stores: the flag turns on.
    QTest::keyClick(sheet, Qt::Key_Return);
    EXPECT_EQ(d.setup.answers()->aboutYou, true);
    EXPECT_FALSE(d.setup.answers()->ageGroup);

    section->button(QStringLiteral("nv.set.age.change"))->click();
    sheet = opened<SetupAgeSheet>(*section);
    QTest::mouseClick(sheet->chips().at(3), Qt::LeftButton);
    EXPECT_TRUE(sheet->chips().at(3)->chosen());
    EXPECT_FALSE(sheet->chips().last()->chosen());
    test::saveScreen(sheet, QStringLiteral("setup-age-sheet"));
    QTest::keyClick(sheet, Qt::Key_Escape);
    EXPECT_FALSE(d.setup.answers()->ageGroup);
    section->button(QStringLiteral("nv.set.age.change"))->click();
    sheet = opened<SetupAgeSheet>(*section);
    EXPECT_EQ(sheet->age(), NVSetupAge::notSaid); // Cancel kept nothing
    sheet->choose(NVSetupAge::a45plus);
    sheet->saveButton()->click();
    EXPECT_EQ(d.setup.answers()->ageGroup, "45+");
}

TEST(SetupAnswersSectionTest, ThePlaceSheetPicksACountryFromTheKeyboard)
{
    SetupSim sim;
    Desks d;
    NVSetupAnswers a = stored();
    a.country.reset();
    d.setup.save(a);
    // No stored country: the locale's own, or not set when the locale names none.
    EXPECT_EQ(SetupPlaceSheet::startPlace(d.setup, QLocale(QLocale::French, QLocale::Canada)).country,
              NVSetupPlace::Country::of(QStringLiteral("CA")));
    EXPECT_EQ(SetupPlaceSheet::startPlace(d.setup, QLocale::c()).country, NVSetupPlace::Country::notSet());

    SetupPlaceSheet sheet(d.setup, QLocale(QLocale::German, QLocale::Austria));
    sheet.show();
    ASSERT_TRUE(active(&sheet));
    EXPECT_EQ(sheet.placeLabel()->text(), "Austria");
    QTest::mouseClick(sheet.changeButton(), Qt::LeftButton);
    ASSERT_TRUE(sheet.pickerOpen());
    EXPECT_TRUE(sheet.search()->hasFocus());
    QTest::keyClicks(sheet.search(), QStringLiteral("fra"));
    test::saveScreen(&sheet, QStringLiteral("setup-place-picker"));
    // Return picks the first match; it neither saves nor closes the sheet.
    QTest::keyClick(sheet.search(), Qt::Key_Return);
    EXPECT_FALSE(sheet.pickerOpen());
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(sheet.place().country, NVSetupPlace::Country::of(QStringLiteral("FR")));
    EXPECT_EQ(NVSetupPlaceText::spoken(sheet.place()), NVSetupCopy::rowPlace() + ": France");

    // Escape in the list closes only the list; "rather not say" is first in it.
    sheet.openPicker();
    QTest::keyClick(sheet.search(), Qt::Key_Escape);
    EXPECT_FALSE(sheet.pickerOpen());
    EXPECT_TRUE(sheet.isVisible());
    sheet.openPicker();
    sheet.list()->setCurrentRow(0);
    QTest::keyClick(sheet.list(), Qt::Key_Return);
    EXPECT_EQ(sheet.place().country, NVSetupPlace::Country::ratherNotSay());
    sheet.setCountry(QStringLiteral("FR"));

    QTest::keyClick(&sheet, Qt::Key_Return);
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(d.setup.answers()->country, "FR");
    EXPECT_EQ(d.setup.answers()->ageGroup, "25-34");
}

TEST(SetupAnswersSectionTest, StatusLineSaysWhereTheAnswersAre)
{
    SetupSim sim;
    Desks d;
    EXPECT_FALSE(SetupAnswersSection::statusLine(d.setup));
    d.setup.save(stored());
    EXPECT_EQ(SetupAnswersSection::statusLine(d.setup),
              "Saved on this computer. They go to your account when Norvale can reach it.");
    bool done = false;
    d.setup.handOver([&](const auto&) { done = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
    EXPECT_EQ(SetupAnswersSection::statusLine(d.setup), "Saved to your account.");
}
