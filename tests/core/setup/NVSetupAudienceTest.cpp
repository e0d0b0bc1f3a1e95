// Whom a setup table is for: built from the answers, its query and the
// layers a table for it may combine.
#include "core/setup/NVSetupAudience.h"

#include <gtest/gtest.h>

using namespace nv;
using Place = NVSetupPlace;

// of() takes gender, age and place, while the struct, its query and its layers run country,
// region, age, gender. That order matters, since layersOK() below accepts layers only in sequence.
TEST(NVSetupAudienceTest, BuildsFromAnswersDroppingRegionsThatAreNotTheCountrys)
{
    const Place inMH{Place::Country::of("IN"), Place::Region::of("IN-MH", "Maharashtra")};
    const auto a = NVSetupAudience::of(NVSetupGender::f, NVSetupAge::a45plus, inMH);
    EXPECT_EQ(a, (NVSetupAudience{"IN", "IN-MH", "45+", "f"}));
    const QList<QPair<QString, QString>> params{{"country", "IN"}, {"region", "IN-MH"}, {"age", "45+"}, {"gender", "f"}};
    EXPECT_EQ(a.params(), params);
    EXPECT_EQ(a.layerIDs(), (QStringList{"global", "country:IN", "region:IN-MH", "age:45+", "gender:f"}));

    // Another country's region, and any region without a country, are dropped.
    EXPECT_FALSE(NVSetupAudience::of({}, {}, {Place::Country::of("US"), Place::Region::of("IN-MH", "x")}).region);
    EXPECT_TRUE(NVSetupAudience::of({}, {}, {Place::Country::ratherNotSay(), Place::Region::of("IN-MH", "x")}).empty());
    // Not-said answers stay out.
    EXPECT_TRUE(NVSetupAudience::of(NVSetupGender::notSaid, NVSetupAge::notSaid, {}).empty());
    // Parts that are not set are left out of the query, not sent blank. The layers differ in that
    // "global" is there even for an empty audience.
    const NVSetupAudience old{{}, {}, "45+", {}};
    EXPECT_EQ(old.params(), (QList<QPair<QString, QString>>{{"age", "45+"}}));
    EXPECT_EQ(NVSetupAudience{}.layerIDs(), QStringList{"global"});
    EXPECT_TRUE(NVSetupAudience{}.params().isEmpty());
}

TEST(NVSetupAudienceTest, LayersMustBeAnInOrderSelectionOfTheAudiencesOwn)
{
    // This audience's own layers are global, country:IN and age:18-24. A table may skip some of
    // them, even global, but an empty list, a repeat, a changed order or a layer from outside the
    // three is refused.
    const NVSetupAudience a{"IN", {}, "18-24", {}};
    const struct {
        QStringList layers;
        bool ok;
    } cases[] = {
        {{"global"}, true},
        {{"country:IN"}, true},
        {{"global", "country:IN", "age:18-24"}, true},
        {{}, false},
        {{"global", "global"}, false},
        {{"country:IN", "global"}, false},
        {{"global", "country:IN", "age:18-24", "gender:m"}, false},
        {{"age:25-34"}, false},
        {{"country:US"}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(a.layersOK(c.layers), c.ok) << c.layers.join(u',').toStdString();
}
