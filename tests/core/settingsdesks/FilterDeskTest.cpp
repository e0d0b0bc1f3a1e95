/*
 * Drives the filter desk against a simulated engine, from a press to the request, the reply and
 * the toast. The desk holds one change at a time and reports through a backend that supplies the
 * toast center and a refresh callback. Replies arrive later, so each test waits for the desk to
 * settle before it reads the state, the toasts or the engine's request log.
 */
#include "core/settingsdesks/FilterDesk.h"
#include "support/Patience.h"

#include "core/kit/NVToastCenter.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/FeatureEngine.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Members are built in this order and destroyed in reverse. The desk must stay last: its backend
// points at the toasts and the counter, and it should be gone before the engine it talks to.
struct FilterFixture {
    test::SimEngine engine{40};
    sim::FeatureEngine features{engine.sim()};
    NVToastCenter toasts;
    int refreshed = 0;
    FilterDesk desk{[this] {
        FilterDesk::Backend b;
        b.toasts = &toasts;
        b.refreshState = [this] { ++refreshed; };
        return b;
    }()};

    // Counts the filter requests of one kind in the engine's log, adding each comparison as 0 or
    // 1. This shows what was really sent, which the desk's own state can't prove.
    int sent(const QString& op)
    {
        int n = 0;
        for (const auto& r : engine.sim().requests())
            n += r.action == u"filters" && r.op == op;
        return n;
    }
    // Waits until neither a change nor a status question is under way, for at most ten seconds.
    // Checking only one of them could let a test read the filters too early.
    void settle()
    {
        ASSERT_TRUE(nv::test::waitUntil([&] { return !desk.busy() && !desk.asking(); }, 10000));
    }
};

} // namespace

TEST(FilterDeskTest, ATurnOffWaitsAndTwoQuickRequestsSendOne)
{
    FilterFixture f;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // The engine's clock is frozen at one captured second, so the three-day delay gives a turn-off
    // time that doesn't drift during the test.
    f.features.setNow([=] { return now; });
    f.features.setTurnOffDelay(3 * 86400);
    f.features.setFilter("adult", {true, 0});

    f.desk.change(NVFilter::adult, false);
    // The slot is shared: a second press, or the other filter, is dropped.
    f.desk.change(NVFilter::adult, false);
    f.desk.change(NVFilter::strict, false);
    // The later press for the strict filter must not have taken over the slot, so it still names
    // the adult filter.
    EXPECT_EQ(f.desk.busy(), NVFilter::adult);
    f.settle();
    EXPECT_EQ(f.sent("adult-off"), 1);
    EXPECT_EQ(f.sent("strict-off"), 0);
    ASSERT_TRUE(f.desk.filters());
    EXPECT_TRUE(f.desk.filters()->adultOffAt);
    ASSERT_TRUE(f.toasts.current());
    EXPECT_EQ(f.toasts.current()->glyph, NVStateGlyphKind::pending);
    EXPECT_EQ(f.toasts.current()->lead, "The turn-off is set.");
    EXPECT_EQ(f.toasts.current()->text,
              NVFilterState::turnsOffLine(NVFilter::adult, *f.desk.filters()->adultOffAt, QDateTime::currentDateTimeUtc()));
    EXPECT_EQ(f.refreshed, 1);

    // Keeping it on cancels the wait.
    f.desk.change(NVFilter::adult, true);
    f.settle();
    EXPECT_EQ(f.sent("adult-keep"), 1);
    EXPECT_FALSE(f.desk.filters()->adultOffAt);
    EXPECT_EQ(f.toasts.current()->glyph, NVStateGlyphKind::check);
    EXPECT_EQ(f.toasts.current()->lead, "The adult filter stays on.");
}

TEST(FilterDeskTest, TurningOnFallsBackOnOldEnginesAndWarnsOnOtherFailures)
{
    struct Case {
        const char* error;
        bool fallback;
    };
    // The first two errors mean that the engine doesn't know the operation, so the caller's
    // fallback takes over and no toast appears. Any other error, here "offline", warns instead.
    // The state is refreshed once in either case.
    for (const Case c : {Case{"needs_v35", true}, Case{"unknown_op", true}, Case{"offline", false}}) {
        SCOPED_TRACE(c.error);
        FilterFixture f;
        f.engine->setReply("filters", "strict-on", {{"ok", false}, {"error", c.error}});
        int fallbacks = 0;
        f.desk.turnOn(NVFilter::strict, [&] { ++fallbacks; });
        f.settle();
        EXPECT_EQ(fallbacks, c.fallback ? 1 : 0);
        EXPECT_EQ(f.toasts.current().has_value(), !c.fallback);
        if (!c.fallback) {
            EXPECT_EQ(f.toasts.current()->glyph, NVStateGlyphKind::warning);
            EXPECT_EQ(f.toasts.current()->lead, "Nothing changed.");
        }
        EXPECT_FALSE(f.desk.filters());
        EXPECT_EQ(f.refreshed, 1);
    }

    FilterFixture f;
    f.features.setFilter("strict", {false, 0});
    f.desk.turnOn(NVFilter::strict, [] { ADD_FAILURE() << "no fallback on success"; });
    f.settle();
    ASSERT_TRUE(f.desk.filters());
    EXPECT_TRUE(f.desk.filters()->strict);
    EXPECT_EQ(f.toasts.current()->lead, "Strict network mode is on.");
}

TEST(FilterDeskTest, StatusIsAskedOnlyOfNewEnginesAndTookPublishesOnlyChanges)
{
    FilterFixture f;
    // Version 34 gets no question at all, so the desk isn't asking right after the call. At
    // version 40 the two quick calls end in a single status request.
    f.engine.folder().version("34");
    f.desk.refresh();
    EXPECT_FALSE(f.desk.asking());
    f.engine.folder().version("40");
    f.desk.refresh();
    f.desk.refresh(); // one status request at a time
    f.settle();
    EXPECT_EQ(f.sent("status"), 1);
    ASSERT_TRUE(f.desk.filters());

    QSignalSpy spy(&f.desk, &FilterDesk::changed);
    // Handing back an equal state must stay silent, or listeners would redraw for nothing.
    // Flipping one field then gives exactly one signal.
    f.desk.took(*f.desk.filters());
    EXPECT_EQ(spy.count(), 0);
    NVFilterState other = *f.desk.filters();
    other.strict = !other.strict;
    f.desk.took(other);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(f.desk.filters(), other);
}
