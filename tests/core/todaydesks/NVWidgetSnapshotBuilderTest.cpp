/*
 * Checks the widget snapshot that B::make() builds from a protection state, a moment and a set of
 * stores. dayOf() writes an engine day to the store's folder and reads a state from it, and
 * stores() supplies focus, appearance and the cheeky setting. The moment is an argument, so these
 * tests fix it at T0 or shortly after and can spell out expected times. The last two tests use a
 * simulated engine instead and take the moment from the clock once its day has been read.
 */
#include "core/todaydesks/NVWidgetSnapshotBuilder.h"
#include "support/Patience.h"

#include "core/base/Clock.h"
#include "core/todaydesks/StatsDesk.h"
#include "core/widgets/NVWidgetSectorState.h"
#include "core/widgets/NVWidgetSnapshotCoding.h"
#include "support/EngineStateFixture.h"
#include "support/GuardStore.h"
#include "support/SimDay.h"

#include <memory>

#include <gtest/gtest.h>

using namespace nv;
using namespace nv::test::guard;
namespace B = NVWidgetSnapshotBuilder;
using Snap = NVWidgetSnapshot;

namespace {

// The protection state of a day written as the engine writes it, at T0.
GuardState& dayOf(Store& s, const std::function<void(test::EngineStateFixture&)>& day, bool install = true)
{
    // Left out only for the test of a missing engine. The files below are written either way, so
    // the setup is the one thing that differs.
    if (install)
        s.install();
    s.folder.json("health.json", test::healthyReport(T0 - 10));
    test::EngineStateFixture state;
    // Each test day follows a day with a record, 300 s of YouTube and 100 s of Instagram. The
    // caller's day is applied afterwards, and the state is made and refreshed only when all files
    // are in place.
    state.day("2025-12-31", QJsonObject{{"yt", 300}, {"ig", 100}});
    day(state);
    state.writeTo(s.folder);
    GuardState& g = s.make();
    g.refresh();
    return g;
}

// The focus part is present but has no deep session, and without pricing the builder falls back to
// its default presets. Tests change single fields of the returned copy.
B::Stores stores(std::optional<V3Pricing> pricing = std::nullopt)
{
    B::Stores st;
    st.focus = B::Focus{std::move(pricing), {}};
    st.appearance = Snap::Appearance::light;
    st.cheekyOn = true;
    return st;
}

} // namespace

TEST(NVWidgetSnapshotBuilderTest, ClosedAreasRestAndAPendingOpeningEndsWithItsOwnPass)
{
    Store s;
    const double ws = T0 - 3 * 3600;
    GuardState& g = dayOf(s, [&](test::EngineStateFixture& f) {
        // Both areas are past their limit. Instagram also has a pass that opens in 10 minutes and
        // ends 15 minutes after that, which turns its closed state into a pending one.
        f.window("yt", ws, 1400).window("ig", ws, 930).pass("ig", T0 + 600, T0 + 1500);
        f.day("2026-01-01", QJsonObject{{"yt", 1400}, {"ig", 930}});
    });
    const QDateTime now = at(T0);
    const Snap snap = B::make(g, now, stores());
    EXPECT_EQ(snap.version, 2);
    EXPECT_EQ(snap.writtenAt, now);
    EXPECT_EQ(snap.setup, Snap::Setup::ready);
    EXPECT_EQ(snap.appearance, Snap::Appearance::light);
    ASSERT_EQ(snap.sectors.size(), 3);
    EXPECT_EQ(snap.sectors[0].key, Snap::SectorKey::yt);
    EXPECT_EQ(snap.sectors[1].key, Snap::SectorKey::ig);
    EXPECT_EQ(snap.sectors[2].key, Snap::SectorKey::vert);
    const Snap::Sector yt = *snap.sector(Snap::SectorKey::yt);
    EXPECT_EQ(yt.dayEndsAt, B::dayEnd(NVSector::Key::yt, g));
    ASSERT_TRUE(yt.dayEndsAt);
    EXPECT_FALSE(yt.run || yt.pending);
    // 1400 s are used, more than the limit allows, and the time left stops at 0 instead of going
    // negative.
    EXPECT_EQ(yt.leftSeconds, 0);
    // Instagram waits for its pass, which ends where the pass says.
    const Snap::Sector ig = *snap.sector(Snap::SectorKey::ig);
    ASSERT_TRUE(ig.pending);
    EXPECT_EQ(ig.pending->opensAt, at(T0 + 600));
    EXPECT_EQ(ig.pending->until, at(T0 + 1500));
    // Only the closed YouTube rests; a pending Instagram does not.
    ASSERT_TRUE(snap.improvement);
    ASSERT_EQ(snap.improvement->resting.size(), 1);
    // The rest ends with the area's own day, the same value the sector carries, so the two cannot
    // tell different times.
    EXPECT_EQ(snap.improvement->resting[0].until, *yt.dayEndsAt);
    EXPECT_TRUE(snap.improvement->resting[0].text.startsWith("YouTube")) << snap.improvement->resting[0].text.toStdString();
    // Half again over the limit: the cheeky side-eye, else the hard mood.
    ASSERT_TRUE(snap.improvement->mood);
    EXPECT_EQ(snap.improvement->mood->id, "side-eye");
    B::Stores plain = stores();
    plain.cheekyOn = false;
    EXPECT_EQ(B::make(g, now, plain).improvement->mood->id, "over-today");
}

TEST(NVWidgetSnapshotBuilderTest, RunsFromDoorsAndPaidTimeAndTheFocusLock)
{
    Store s;
    const double ws = T0 - 3 * 3600;
    GuardState& g = dayOf(s, [&](test::EngineStateFixture& f) {
        // Both areas have used 950 s and would be closed. YouTube has an emergency door until T0 +
        // 200, Instagram paid time that began 300 s ago and ends at T0 + 900, so each gets a run
        // of its own kind.
        f.window("yt", ws, 950).emergency("yt", T0 + 200).window("ig", ws, 950).paid("ig", T0 - 300, T0 + 900);
    });
    const Snap snap = B::make(g, at(T0), stores());
    const auto yt = snap.sector(Snap::SectorKey::yt);
    ASSERT_TRUE(yt && yt->run);
    EXPECT_EQ(yt->run->kind, Snap::Run::Kind::doorNow);
    EXPECT_EQ(yt->run->until, at(T0 + 200));
    // The fixture gives the door an end but no start, so only the order is checked: a run has to
    // begin before it ends.
    EXPECT_LT(yt->run->start, at(T0 + 200));
    const auto ig = snap.sector(Snap::SectorKey::ig);
    ASSERT_TRUE(ig && ig->run);
    EXPECT_EQ(ig->run->kind, Snap::Run::Kind::paid);
    EXPECT_EQ(ig->run->until, at(T0 + 900));
    EXPECT_EQ(snap.focusLockUntil, std::nullopt);
}

TEST(NVWidgetSnapshotBuilderTest, AFocusLockHoldsEveryAreaUntilItEnds)
{
    Store s;
    // Written before dayOf(), whose refresh reads it together with the day.
    s.folder.dataJson(QStringLiteral("focus.json"), QJsonObject{{QStringLiteral("until"), T0 + 3600}});
    GuardState& g = dayOf(s, [](test::EngineStateFixture& f) { f.window("yt", T0 - 600, 100); });
    const Snap snap = B::make(g, at(T0), stores());
    EXPECT_EQ(snap.focusLockUntil, at(T0 + 3600));
    EXPECT_FALSE(snap.sector(Snap::SectorKey::yt)->run || snap.sector(Snap::SectorKey::yt)->pending);
    // Only 100 s are used, so the area would otherwise be open; the lock decides the state that
    // the widget shows.
    EXPECT_EQ(snap.state(Snap::SectorKey::yt, at(T0)).kind, NVWidgetSectorState::Kind::focusLock);
    // A Focus Lock ending at the moment is none.
    EXPECT_EQ(B::make(g, at(T0 + 3600), stores()).focusLockUntil, std::nullopt);
}

TEST(NVWidgetSnapshotBuilderTest, PresetsFromThePriceListElseTheDefaults)
{
    Store s;
    GuardState& g = dayOf(s, [](test::EngineStateFixture&) {});
    // Lists the preset minutes for a price list. Missing presets become an empty list, so the
    // cases below compare plain lists.
    const auto presets = [&](std::optional<V3Pricing> pricing) {
        QList<qint64> out;
        const auto words = B::make(g, at(T0), stores(std::move(pricing))).improvement->words;
        for (const auto& p : words.deepPresets.value_or(QList<Snap::Improvement::DeepPreset>{}))
            out << p.minutes;
        return out;
    };
    EXPECT_EQ(presets(std::nullopt), (QList<qint64>{15, 25, 45}));
    V3Pricing pricing;
    pricing.deepDurations = {0, 90, 10, 20, 30};
    // Zero is dropped, the rest is sorted and the three shortest are kept: 0, 90, 10, 20, 30 gives
    // 10, 20, 30. Cutting before sorting would have kept 90.
    EXPECT_EQ(presets(pricing), (QList<qint64>{10, 20, 30}));
    pricing.deepDurations = {0};
    // A price list without a usable duration does not bring the defaults back: there are no
    // presets, and the title above them goes too.
    EXPECT_EQ(presets(pricing), QList<qint64>{});
    EXPECT_EQ(B::make(g, at(T0), stores(pricing)).improvement->words.deepTitle, std::nullopt);
    const auto words = B::make(g, at(T0), stores()).improvement->words;
    EXPECT_EQ(words.deepPresets->first().label, "15 min");
    EXPECT_EQ(words.deepPresets->first().spoken, "15 minutes");
}

TEST(NVWidgetSnapshotBuilderTest, OneMomentOneSnapshotAndTheInputCanBeAdjusted)
{
    Store s;
    GuardState& g = dayOf(s, [](test::EngineStateFixture& f) { f.window("yt", T0 - 600, 100); });
    const Snap a = B::make(g, at(T0), stores());
    const Snap b = B::make(g, at(T0), stores());
    EXPECT_EQ(a, b);
    // Equal inputs also have to give equal encoded output, so nothing that varies between calls
    // may reach the file.
    EXPECT_EQ(NVWidgetSnapshotCoding::encode(a), NVWidgetSnapshotCoding::encode(b));
    int calls = 0;
    B::Stores focused = stores();
    focused.focus->deep.active = true;
    const Snap flagged = B::make(g, at(T0), focused);
    ASSERT_TRUE(flagged.improvement && flagged.improvement->mood && a.improvement && a.improvement->mood);
    EXPECT_EQ(flagged.improvement->mood->id, a.improvement->mood->id)
        << "deep focus flagged without a session is no session";
    // The hook gets the input after the builder has filled it and before the mood is chosen.
    // Setting focusRunning is enough to turn the mood to focus-zen, without any session in the
    // stores.
    const Snap adjusted = B::make(g, at(T0), stores(), [&](NVImprovementInput& in) {
        ++calls;
        in.focusRunning = true;
    });
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(adjusted.improvement && adjusted.improvement->mood);
    EXPECT_EQ(adjusted.improvement->mood->id, "focus-zen");
    EXPECT_EQ(adjusted.improvement->mood->lock, true);
}

TEST(NVWidgetSnapshotBuilderTest, SetupFollowsTheEngine)
{
    Store s;
    GuardState& g = dayOf(s, [](test::EngineStateFixture&) {}, false);
    EXPECT_EQ(B::make(g, at(T0), stores()).setup, Snap::Setup::notInstalled);
}

TEST(NVWidgetSnapshotBuilderTest, TheStandInsDayUnderWay)
{
    test::SimDay day;
    ASSERT_TRUE(day.engine.started());
    day.world.writeStarterDay();
    GuardState g(GuardState::Backend::live(), {}, test::SimDay::lookWhenAsked());
    // Refreshes until the engine shows as installed and YouTube's reset time is known; a state
    // read earlier would lack the day's end that is compared below.
    ASSERT_TRUE(nv::test::waitUntil([&] {
        g.refresh();
        return g.installed() && g.ytResetAt().has_value();
    }, 5000));
    // Taken once and used for the snapshot and for its state, so no second can pass between the
    // two.
    const QDateTime now = Clock::now();
    const Snap snap = B::make(g, now, stores());
    const auto yt = snap.sector(Snap::SectorKey::yt);
    ASSERT_TRUE(yt);
    EXPECT_EQ(yt->dayEndsAt, g.ytResetAt());
    EXPECT_GT(yt->allowanceSeconds, 0);
    EXPECT_GT(yt->leftSeconds, 0);
    EXPECT_EQ(snap.state(Snap::SectorKey::yt, now).kind, NVWidgetSectorState::Kind::open);
    EXPECT_TRUE(snap.state(Snap::SectorKey::yt, now).started);
    ASSERT_TRUE(snap.improvement);
    EXPECT_TRUE(snap.improvement->mood) << "the shipped table gives every day a mood";
    EXPECT_TRUE(snap.improvement->resting.isEmpty());
    // The decoded copy has to equal the snapshot, so each field that the comparison covers must
    // survive the coding for a day that an engine produced.
    EXPECT_TRUE(NVWidgetSnapshotCoding::decode(*NVWidgetSnapshotCoding::encode(snap)) == snap);
}

// YouTube used up to its minute, as the run script's day starts: a day at its
// cap is still on track, but no minute is left, so the mood says the limit is
// reached at every hour of the day and never that minutes are left.
TEST(NVWidgetSnapshotBuilderTest, AnAreaUsedUpToItsCapSaysItsLimitIsReached)
{
    test::SimDay day;
    ASSERT_TRUE(day.engine.started());
    const std::unique_ptr<GuardState> read = day.youTubeUsedUp();
    ASSERT_TRUE(read);
    GuardState& g = *read;
    const QDateTime now = Clock::now();
    const Snap snap = B::make(g, now, stores());
    // The precondition for the mood below: the area is used up, even though a day at its cap is
    // not yet past it.
    ASSERT_EQ(snap.sector(Snap::SectorKey::yt)->leftSeconds, 0);
    ASSERT_TRUE(snap.improvement && snap.improvement->mood);
    EXPECT_EQ(snap.improvement->mood->id, "limit-reached");
    // Every line of the rotation, in both languages, as the day parts turn it over.
    for (const int hour : {2, 8, 13, 19})
        for (const char* language : {"en", "hi"}) {
            // Only the hour changes while the state stays as it was read, so any difference in the
            // lines comes from the day part and the language.
            const QDateTime then(now.date(), QTime(hour, 30));
            // In this loop the name at means the snapshot and hides the helper that makes times.
            // The hook sets the language, which picks the table the lines are taken from.
            const Snap at = B::make(g, then, stores(), [&](NVImprovementInput& in) { in.language = language; });
            ASSERT_TRUE(at.improvement && at.improvement->mood) << hour;
            const Snap::Improvement::Mood& m = *at.improvement->mood;
            EXPECT_EQ(m.id, "limit-reached") << hour;
            for (const QString& line : {m.line, m.shortLine})
                EXPECT_FALSE(line.contains("left") || line.contains("Nearly") || line.contains("बचे")
                             || line.contains("बचा"))
                    << hour << ' ' << language << ": " << line.toStdString();
        }
}

