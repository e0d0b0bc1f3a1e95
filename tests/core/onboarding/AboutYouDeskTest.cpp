// The setup facts desk: tables kept per audience and shared while in flight,
// region lists kept once loaded (also after their asker went), the found
// state, and the live roads against the engine stand-in (engines from 41)
// and the server stand-in (older ones).
#include "core/onboarding/AboutYouDesk.h"
#include "support/Patience.h"

#include "core/engine/RunningEngine.h"
#include "core/setup/NVSetupBuiltIn.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/FactsEngine.h"
#include "tools/engine-sim/SetupEngine.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Fetchers that hold every ask until the test answers it.
struct Canned {
    QList<std::pair<NVSetupAudience, AboutYouDesk::Done<NVSetupTable>>> tables;
    QList<std::pair<QString, AboutYouDesk::Done<NVSetupRegions>>> regions;
    QList<AboutYouDesk::Done<NVSetupLocation>> locations;

    AboutYouDesk::Fetchers fetchers()
    {
        return {[this](QObject*, auto done) { locations << done; },
                [this](const QString& c, QObject*, auto done) { regions.append({c, done}); },
                [this](const NVSetupAudience& a, QObject*, auto done) { tables.append({a, done}); }};
    }
};

template <typename T>
struct Got {
    int calls = 0;
    std::optional<T> value;
    AboutYouDesk::Done<T> done()
    {
        return [this](const std::optional<T>& v) {
            ++calls;
            value = v;
        };
    }
};

const NVSetupAudience kIN{QStringLiteral("IN"), {}, {}, {}};
const NVSetupRegions kINRegions{QStringLiteral("IN"), {{QStringLiteral("IN-GA"), QStringLiteral("Goa")},
                                                      {QStringLiteral("IN-MH"), QStringLiteral("Maharashtra")}}};

} // namespace

TEST(AboutYouDeskTest, TablesAreFetchedOncePerAudienceAndSharedWhileInFlight)
{
    Canned canned;
    AboutYouDesk desk(canned.fetchers());
    QObject context;
    Got<NVSetupTable> first, second, other;
    desk.resolvedTable(kIN, &context, first.done());
    desk.resolvedTable(kIN, &context, second.done());
    desk.resolvedTable({QStringLiteral("US"), {}, {}, {}}, &context, other.done());
    ASSERT_EQ(canned.tables.size(), 2); // one fetch per audience
    canned.tables[0].second(NVSetupBuiltIn::table());
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    EXPECT_TRUE(second.value);

    // A failure is not kept: the next ask fetches again; a table is kept.
    canned.tables[1].second(std::nullopt);
    EXPECT_FALSE(other.value);
    Got<NVSetupTable> again, cached;
    desk.resolvedTable({QStringLiteral("US"), {}, {}, {}}, &context, again.done());
    desk.resolvedTable(kIN, &context, cached.done());
    EXPECT_EQ(canned.tables.size(), 3);
    EXPECT_EQ(cached.calls, 0); // answers later, never inside the call
    ASSERT_TRUE(nv::test::waitUntil([&] { return cached.calls == 1; }, 5000));
    EXPECT_TRUE(cached.value);

    // The empty audience gives nothing and asks no one.
    Got<NVSetupTable> empty;
    desk.resolvedTable({}, &context, empty.done());
    ASSERT_TRUE(nv::test::waitUntil([&] { return empty.calls == 1; }, 5000));
    EXPECT_FALSE(empty.value);
    EXPECT_EQ(canned.tables.size(), 3);
}

TEST(AboutYouDeskTest, RegionListsAreKeptOnceLoadedAndDecideWhichCountriesHaveRegions)
{
    Canned canned;
    AboutYouDesk desk(canned.fetchers());
    QObject context;
    // Before any load: the built-in five.
    for (const char* code : {"IN", "US", "GB", "CA", "AU"})
        EXPECT_TRUE(desk.hasRegions(QString::fromLatin1(code))) << code;
    EXPECT_FALSE(desk.hasRegions(QStringLiteral("DE")));

    Got<NVSetupRegions> failed, loaded, kept;
    desk.loadRegions(QStringLiteral("IN"), &context, failed.done());
    canned.regions.takeFirst().second(std::nullopt);
    EXPECT_EQ(failed.calls, 1);
    EXPECT_FALSE(desk.regions(QStringLiteral("IN")));

    QSignalSpy changed(&desk, &AboutYouDesk::regionsChanged);
    desk.loadRegions(QStringLiteral("IN"), &context, loaded.done()); // a failure is not remembered
    ASSERT_EQ(canned.regions.size(), 1);
    canned.regions.takeFirst().second(kINRegions);
    EXPECT_EQ(changed.count(), 1);
    desk.loadRegions(QStringLiteral("IN"), &context, kept.done());
    EXPECT_TRUE(canned.regions.isEmpty());
    ASSERT_TRUE(nv::test::waitUntil([&] { return kept.calls == 1; }, 5000));
    EXPECT_EQ(kept.value, kINRegions);

    // An empty list says "no regions" even for one of the five; a list says yes for any country.
    desk.loadRegions(QStringLiteral("GB"), &context, loaded.done());
    canned.regions.takeFirst().second(NVSetupRegions{QStringLiteral("GB"), {}});
    EXPECT_FALSE(desk.hasRegions(QStringLiteral("GB")));
    desk.loadRegions(QStringLiteral("DE"), &context, loaded.done());
    canned.regions.takeFirst().second(NVSetupRegions{QStringLiteral("DE"), {{QStringLiteral("DE-BY"), QStringLiteral("Bayern")}}});
    EXPECT_TRUE(desk.hasRegions(QStringLiteral("DE")));
}

TEST(AboutYouDeskTest, FindStateGivesTheLocatedRegionOnlyWhenTheCountrysListHoldsIt)
{
    const struct {
        const char* what;
        std::optional<NVSetupLocation> location;
        std::optional<NVSetupRegions> regions;
        std::optional<AboutYouDesk::Found> found;
    } cases[] = {
        {"match", NVSetupLocation{"IN", "IN-MH"}, kINRegions, AboutYouDesk::Found{"IN", {"IN-MH", "Maharashtra"}}},
        {"region not listed", NVSetupLocation{"IN", "IN-KA"}, kINRegions, std::nullopt},
        {"regions fail", NVSetupLocation{"IN", "IN-MH"}, std::nullopt, std::nullopt},
        {"no region", NVSetupLocation{"IN", {}}, kINRegions, std::nullopt},
        {"no location", std::nullopt, kINRegions, std::nullopt},
    };
    for (const auto& c : cases) {
        Canned canned;
        AboutYouDesk desk(canned.fetchers());
        QObject context;
        Got<AboutYouDesk::Found> got;
        desk.findState(&context, got.done());
        canned.locations.takeFirst()(c.location);
        if (!canned.regions.isEmpty())
            canned.regions.takeFirst().second(c.regions);
        EXPECT_EQ(got.calls, 1) << c.what;
        EXPECT_EQ(got.value, c.found) << c.what;
    }
}

TEST(AboutYouDeskTest, LiveRoadAsksTheEngineFromVersion41)
{
    test::SimEngine engine(41);
    sim::SetupEngine setup(engine.sim());
    sim::FactsEngine facts(engine.sim());
    RunningEngine::shared().setVersion(41);
    AboutYouDesk desk(AboutYouDesk::Fetchers::live());
    QObject context;

    Got<AboutYouDesk::Found> found;
    desk.findState(&context, found.done());
    ASSERT_TRUE(nv::test::waitUntil([&] { return found.calls == 1; }, 5000));
    EXPECT_EQ(found.value, (AboutYouDesk::Found{"US", {"US-CA", "California"}}));
    EXPECT_EQ(desk.regions("US")->regions.size(), 51);

    Got<NVSetupTable> table;
    desk.resolvedTable({"US", "US-CA", {}, {}}, &context, table.done());
    ASSERT_TRUE(nv::test::waitUntil([&] { return table.calls == 1; }, 5000));
    EXPECT_TRUE(table.value);
    QMap<QString, QString> asked;
    for (const auto& r : engine.sim().requests()) {
        if (r.action == u"config" && r.op == u"setup")
            asked = r.items;
    }
    EXPECT_EQ(asked.value("country"), "US");
    EXPECT_EQ(asked.value("region"), "US-CA");

    // A list that comes after its asker is gone (a closed picker) is still kept.
    {
        auto asker = std::make_unique<QObject>();
        Got<NVSetupRegions> late;
        QSignalSpy kept(&desk, &AboutYouDesk::regionsChanged);
        desk.loadRegions("CA", asker.get(), late.done());
        asker.reset();
        ASSERT_TRUE(kept.wait(10'000));
        EXPECT_EQ(late.calls, 0);
        ASSERT_TRUE(desk.regions("CA"));
        EXPECT_FALSE(desk.regions("CA")->regions.isEmpty());
    }

    // Refused regions reach the caller as nothing.
    facts.refuse("regions", "busy");
    Got<NVSetupRegions> refused;
    desk.loadRegions("IN", &context, refused.done());
    ASSERT_TRUE(nv::test::waitUntil([&] { return refused.calls == 1; }, 5000));
    EXPECT_FALSE(refused.value);
    RunningEngine::shared().setVersion(std::nullopt);
}
