// The place sheet's editing model: the country and region choices, when
// "find my state" is offered, and finds that overlap through retries.
#include "core/onboarding/PlaceEditModel.h"

#include "core/onboarding/AboutYouDesk.h"

#include <gtest/gtest.h>

using namespace nv;
using Place = NVSetupPlace;

namespace {

// The location and region fetches wait for the test.
struct Desk {
    QList<AboutYouDesk::Done<NVSetupLocation>> locations;
    AboutYouDesk desk{{[this](QObject*, auto done) { locations << done; },
                       [](const QString& c, QObject*, auto done) {
                           done(NVSetupRegions{c, {{c + "-1", "One"}}});
                       },
                       [](const NVSetupAudience&, QObject*, auto) {}}};
};

const Place kFound{Place::Country::of("IN"), Place::Region::of("IN-1", "One")};

} // namespace

TEST(PlaceEditModelTest, ChoicesKeepOrClearTheRegionAndDecideTheFindButton)
{
    Desk d;
    PlaceEditModel m({Place::Country::of("IN"), Place::Region::of("IN-1", "One")}, d.desk, {});
    m.setCountry(QStringLiteral("IN"));
    EXPECT_EQ(m.place(), kFound); // the same country keeps its region
    EXPECT_FALSE(m.showsFind());
    m.setCountry(QStringLiteral("US"));
    EXPECT_EQ(m.place(), (Place{Place::Country::of("US"), Place::Region::none()}));
    EXPECT_TRUE(m.showsFind());
    m.setRegion(std::nullopt, QStringLiteral("US"));
    EXPECT_EQ(m.place().region, Place::Region::ratherNotSay());
    EXPECT_FALSE(m.showsFind());
    m.setCountry(std::nullopt);
    EXPECT_EQ(m.place().country, Place::Country::ratherNotSay());
    EXPECT_FALSE(m.showsFind());
    m.setCountry(QStringLiteral("DE")); // no regions known
    EXPECT_FALSE(m.showsFind());
    EXPECT_TRUE(PlaceEditModel({}, d.desk, {}).showsFind()); // country not set
}

TEST(PlaceEditModelTest, RetriesDropAReplacedFailureButTakeAnyFoundPlace)
{
    Desk d;
    QStringList spoken;
    PlaceEditModel m({}, d.desk, [&](const QString& t) { spoken << t; });
    m.retryFind(); // nothing runs: nothing happens
    EXPECT_TRUE(d.locations.isEmpty());
    m.find();
    m.find();
    ASSERT_EQ(d.locations.size(), 1);
    m.retryFind();
    ASSERT_EQ(d.locations.size(), 2);
    d.locations[0](std::nullopt); // the replaced try failed: ignored
    EXPECT_TRUE(m.finding());
    EXPECT_FALSE(m.findFailed());
    d.locations[1](std::nullopt);
    EXPECT_FALSE(m.finding());
    EXPECT_TRUE(m.findFailed());
    EXPECT_EQ(spoken.size(), 3); // finding twice, then not found

    // An older try that finds a place ends the newer find; the newer answer is then dropped.
    d.locations.clear();
    m.find();
    m.retryFind();
    d.locations[0](NVSetupLocation{"IN", "IN-1"});
    EXPECT_FALSE(m.finding());
    EXPECT_FALSE(m.findFailed());
    EXPECT_EQ(m.place(), kFound);
    m.setCountry(QStringLiteral("US"));
    d.locations[1](NVSetupLocation{"IN", "IN-1"});
    EXPECT_EQ(m.place().country, Place::Country::of("US"));
}
