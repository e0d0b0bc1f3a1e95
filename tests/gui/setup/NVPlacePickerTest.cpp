// The place picker: searching ignores case and accents and never hides
// "Rather not say"; the chosen row is marked where it stands; a region list
// loads through the desk with a waiting line, fails to a Try again and is
// chosen from by keyboard alone; Back and Cancel (Escape) only report; the
// overlay swallows clicks and sizes the list to the room, and leaves the
// keys out of the search field; the still picture of a card.
#include "gui/setup/NVPlacePicker.h"

#include "core/onboarding/AboutYouDesk.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/QuobiWait.h"
#include "gui/setup/NVPlacePickerOverlay.h"
#include "support/Screens.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;
using Place = NVSetupPlace;

namespace {

// A desk whose region loads wait until the test answers them.
struct Desk {
    QList<AboutYouDesk::Done<NVSetupRegions>> loads;
    AboutYouDesk desk{{[](QObject*, auto) {}, [this](const QString&, QObject*, auto done) { loads << done; },
                       [](const NVSetupAudience&, QObject*, auto) {}}};
};

const NVSetupRegions kCA{"CA", {{"CA-BC", "British Columbia"}, {"CA-ON", "Ontario"}, {"CA-QC", "Québec"}}};

struct Picked {
    QList<std::optional<QString>> countries;
    QList<std::pair<std::optional<NVSetupRegion>, QString>> regions;
    int back = 0, cancel = 0;
    NVPlacePicker::Actions actions()
    {
        return {[this](const auto& c) { countries << c; }, [this](const auto& r, const QString& c) { regions.append({r, c}); },
                [this] { ++back; }, [this] { ++cancel; }};
    }
};

QStringList shownNames(QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i) {
        if (!list->item(i)->isHidden())
            out << list->item(i)->text();
    }
    return out;
}

} // namespace

TEST(NVPlacePickerTest, SearchIgnoresCaseAndAccentsAndKeepsRatherNotSay)
{
    const struct {
        const char* name;
        const char* query;
        bool found;
    } cases[] = {
        {"Québec", "quebec", true}, {"Québec", "  QUÉ\t", true}, {"Côte d’Ivoire", "cote", true},
        {"France", "   ", true},    {"France", "fr x", false},    {"Canada", "CA ", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NVPlacePicker::matches(QString::fromUtf8(c.name), QString::fromUtf8(c.query)), c.found) << c.query;

    Desk d;
    Picked picked;
    NVPlacePicker picker(NVPlacePickerRoute::countries(), {Place::Country::of("FR"), Place::Region::none()},
                         picked.actions(), d.desk);
    picker.show();
    EXPECT_FALSE(picker.backButton()->isVisible()); // the country list has no Back
    EXPECT_EQ(picker.list()->currentItem()->text(), "France"); // the cursor starts on the chosen row
    EXPECT_TRUE(picker.list()->currentItem()->data(Qt::AccessibleDescriptionRole).toString().size() > 0);
    QTest::keyClicks(picker.search(), "zzzz");
    EXPECT_EQ(shownNames(picker.list()), QStringList{"Rather not say"});
    picker.search()->clear();
    QTest::keyClicks(picker.search(), "united k");
    EXPECT_EQ(picker.list()->currentItem()->text(), "United Kingdom");
    QTest::keyClick(picker.list(), Qt::Key_Return);
    EXPECT_EQ(picked.countries, (QList<std::optional<QString>>{QString("GB")}));
    QTest::keyClick(picker.search(), Qt::Key_Escape);
    EXPECT_EQ(picked.cancel, 1);
}

TEST(NVPlacePickerTest, RegionListLoadsFailsRetriesAndIsChosenByKeyboard)
{
    Desk d;
    Picked picked;
    const Place current{Place::Country::of("CA"), Place::Region::none()};
    QWidget window;
    auto* host = new NVPlacePickerOverlay(
        new NVPlacePicker(NVPlacePickerRoute::regions("CA", true), current, picked.actions(), d.desk), &window);
    window.resize(700, 760);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    NVPlacePicker* picker = host->picker();
    picker->search()->setFocus();

    // Loading: the waiting line, only "Rather not say" in the list.
    ASSERT_EQ(d.loads.size(), 1);
    EXPECT_TRUE(picker->loading());
    ASSERT_NE(picker->waiting(), nullptr);
    EXPECT_TRUE(picker->waiting()->isVisible());
    EXPECT_EQ(shownNames(picker->list()), QStringList{"Rather not say"});

    // Failing: the failure block; Try again reached by Tab and pressed with Space.
    d.loads.takeFirst()(std::nullopt);
    EXPECT_TRUE(picker->failed());
    EXPECT_TRUE(picker->failureBlock()->isVisible());
    EXPECT_EQ(picker->waiting(), nullptr);
    for (int i = 0; i < 8 && QApplication::focusWidget() && QApplication::focusWidget() != picker->retryButton(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), picker->retryButton());
    QTest::keyClick(picker->retryButton(), Qt::Key_Space);
    ASSERT_EQ(d.loads.size(), 1);
    EXPECT_FALSE(picker->failureBlock()->isVisible());

    // Loaded: the rows; a search without accents and Return take Québec.
    d.loads.takeFirst()(kCA);
    EXPECT_EQ(shownNames(picker->list()), (QStringList{"Rather not say", "British Columbia", "Ontario", "Québec"}));
    picker->search()->setFocus();
    QTest::keyClicks(picker->search(), "queb");
    QTest::keyClick(picker->search(), Qt::Key_Return); // nothing from the search field
    EXPECT_TRUE(picked.regions.isEmpty());
    QTest::keyClick(picker->list(), Qt::Key_Return);
    ASSERT_EQ(picked.regions.size(), 1);
    EXPECT_EQ(picked.regions[0].first, (NVSetupRegion{"CA-QC", "Québec"}));
    EXPECT_EQ(picked.regions[0].second, "CA");
    // Arrows move from the search field through the list; Up to the top is "Rather not say".
    picker->search()->clear();
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(picker->search(), Qt::Key_Up);
    QTest::keyClick(picker->list(), Qt::Key_Return);
    EXPECT_EQ(picked.regions[1].first, std::nullopt);
    EXPECT_TRUE(picker->backButton()->isVisible());
    picker->backButton()->click();
    EXPECT_EQ(picked.back, 1);

    // A click on the dimmed layer reaches nothing and closes nothing.
    QTest::mouseClick(host, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(picked.cancel, 0);
    EXPECT_TRUE(host->isVisible());
}

TEST(NVPlacePickerTest, MarksFollowTheAnswerAndHeldRegionsShowAtOnce)
{
    Desk d;
    d.desk.loadRegions("CA", &d.desk, [](const auto&) {});
    d.loads.takeFirst()(kCA);
    Picked picked;
    const auto chosenNames = [](QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) {
            if (!list->item(i)->data(Qt::AccessibleDescriptionRole).toString().isEmpty())
                out << list->item(i)->text();
        }
        return out;
    };
    // A region row is marked by its code alone; no load starts for held regions.
    NVPlacePicker picker(NVPlacePickerRoute::regions("CA", false),
                         {Place::Country::of("US"), Place::Region::of("CA-ON", "Ontario")}, picked.actions(), d.desk);
    EXPECT_TRUE(d.loads.isEmpty());
    EXPECT_FALSE(picker.loading());
    EXPECT_EQ(chosenNames(picker.list()), QStringList{"Ontario"});
    EXPECT_TRUE(picker.backButton()->isHidden());
    // "Rather not say" of a region list only for that country's rather-not-say region.
    picker.setRoute(NVPlacePickerRoute::regions("CA", false), {Place::Country::of("CA"), Place::Region::ratherNotSay()});
    EXPECT_EQ(chosenNames(picker.list()), QStringList{"Rather not say"});
    picker.setRoute(NVPlacePickerRoute::regions("CA", false), {Place::Country::of("US"), Place::Region::ratherNotSay()});
    EXPECT_TRUE(chosenNames(picker.list()).isEmpty());
    picker.setRoute(NVPlacePickerRoute::countries(), {Place::Country::ratherNotSay(), Place::Region::none()});
    EXPECT_EQ(chosenNames(picker.list()), QStringList{"Rather not say"});

    for (const auto& [available, list] : {std::pair{500.0, 210.0}, {400.0, 176.0}, {900.0, 430.0}})
        EXPECT_EQ(NVPlacePickerOverlay::listHeight(available), list);
}

TEST(NVPlacePickerTest, ALateListOfAnotherCountryLeavesTheShownRouteAlone)
{
    Desk d;
    Picked picked;
    NVPlacePicker picker(NVPlacePickerRoute::regions("CA", true), {Place::Country::of("CA"), Place::Region::none()},
                         picked.actions(), d.desk);
    picker.show();
    picker.setRoute(NVPlacePickerRoute::regions("GB", true), {Place::Country::of("GB"), Place::Region::none()});
    ASSERT_EQ(d.loads.size(), 2);
    // Great Britain's list loads; then Canada's fails, late.
    d.loads.takeLast()(NVSetupRegions{"GB", {{"GB-ENG", "England"}, {"GB-SCT", "Scotland"}}});
    d.loads.takeFirst()(std::nullopt);
    EXPECT_FALSE(picker.failed());
    EXPECT_FALSE(picker.loading());
    EXPECT_FALSE(picker.failureBlock()->isVisible());
    EXPECT_EQ(shownNames(picker.list()), (QStringList{"Rather not say", "England", "Scotland"}));

    // The other way round: a late list while the new route still waits keeps its waiting line.
    picker.setRoute(NVPlacePickerRoute::regions("AU", true), {Place::Country::of("AU"), Place::Region::none()});
    picker.setRoute(NVPlacePickerRoute::regions("US", true), {Place::Country::of("US"), Place::Region::none()});
    ASSERT_EQ(d.loads.size(), 2);
    d.loads.takeFirst()(std::nullopt);
    EXPECT_TRUE(picker.loading());
    EXPECT_FALSE(picker.failed());
}

TEST(NVPlacePickerTest, OpeningKeepsTheKeysOutOfTheSearchAndClosingGivesThemBack)
{
    Desk d;
    d.desk.loadRegions("CA", &d.desk, [](const auto&) {});
    d.loads.takeFirst()(kCA);
    Picked picked;
    QWidget window;
    auto* before = new QLineEdit(&window);
    window.resize(700, 760);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    auto* host = new NVPlacePickerOverlay(new NVPlacePicker(NVPlacePickerRoute::regions("CA", true),
                                                            {Place::Country::of("CA"), Place::Region::none()},
                                                            picked.actions(), d.desk),
                                          &window);
    NVPlacePicker* picker = host->picker();
    EXPECT_EQ(picker->accessibleName(), u"Your state or region");
    EXPECT_EQ(picker->title()->text(), u"Your state or region");
    EXPECT_EQ(picker->backButton()->leadingSymbol(), u"chevron.left");
    EXPECT_EQ(picker->backButton()->text(), u"Back");
    // Letters typed now reach neither the search nor the field behind.
    QTest::keyClicks(QApplication::focusWidget(), "ab");
    EXPECT_TRUE(picker->search()->text().isEmpty());
    EXPECT_TRUE(before->text().isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(picked.cancel, 1);
    delete host;
    EXPECT_EQ(QApplication::focusWidget(), before);
}

TEST(NVPlacePickerTest, AStillCardShowsWhatItIsGivenAndNothingMore)
{
    Desk d;
    Picked picked;
    for (const bool failed : {false, true}) {
        SCOPED_TRACE(failed);
        NVPlacePicker picker(NVPlacePickerRoute::regions("CA", true), {Place::Country::of("CA"), Place::Region::of("CA-QC", "Québec")},
                             picked.actions(), d.desk, nullptr, NVPlacePicker::Still{kCA, failed});
        picker.setListHeight(300);
        picker.show();
        QApplication::processEvents();
        EXPECT_TRUE(d.loads.isEmpty());
        EXPECT_TRUE(picker.search()->isReadOnly());
        EXPECT_EQ(picker.search()->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(picker.list()->height(), 300);
        const QStringList rows = failed ? QStringList{"Rather not say"}
                                        : QStringList{"Rather not say", "British Columbia", "Ontario", "Québec"};
        EXPECT_EQ(shownNames(picker.list()), rows);
        EXPECT_EQ(picker.failureBlock()->isVisible(), failed);
        EXPECT_EQ(picker.waiting(), nullptr);
        EXPECT_FALSE(test::saveScreen(&picker, QStringLiteral("setup-place-picker-still") + (failed ? "-failed" : "")).isEmpty());
    }
}
