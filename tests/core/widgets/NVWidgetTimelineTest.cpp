/*
 * Checks when the widget's timeline needs a new entry and what the gallery's sample snapshot
 * shows. The dates are gathered from the moments at which a snapshot's state can change, measured
 * from a given now. The sample is built for one language at a time, and its figures have to agree
 * with each other.
 */
#include "core/widgets/NVWidgetTimeline.h"

#include <gtest/gtest.h>

using namespace nv;

TEST(NVWidgetTimelineTest, EntryDatesWithinTheDayDistinctAndCapped)
{
    using Snap = NVWidgetSnapshot;
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'767'268'800, Qt::UTC);
    const auto in = [&](qint64 s) { return now.addSecs(s); };
    Snap s;
    // With nothing to wait for, there is still one entry, for now itself.
    EXPECT_EQ(NVWidgetTimeline::entryDates(s, now, 86400, 150), QList<QDateTime>{now});
    s.focusLockUntil = in(600);
    // The run ends at the same moment as the Focus Lock, in(600), so the two must give a single
    // entry.
    Snap::Sector yt{Snap::SectorKey::yt, 900, 0, in(3600), Snap::Run{Snap::Run::Kind::paid, in(-60), in(600)},
                    Snap::Pending{in(1200), in(1320)}};
    // Its day end lies one second past the 86400-second window and its pending opening ends
    // exactly now, so this sector adds no entry.
    Snap::Sector ig{Snap::SectorKey::ig, 900, 0, in(86401), std::nullopt, Snap::Pending{in(-100), now}};
    s.sectors = {yt, ig};
    s.improvement = Snap::Improvement{};
    s.improvement->resting = {{"x", in(86400)}, {"y", in(-5)}};
    // Equal moments collapse; at or before now and beyond the day are dropped; ascending.
    EXPECT_EQ(NVWidgetTimeline::entryDates(s, now, 86400, 150),
              (QList<QDateTime>{now, in(600), in(1200), in(1320), in(3600), in(86400)}));
    // The cap keeps the earliest dates and counts now among them; a cap of 0 leaves not even that.
    EXPECT_EQ(NVWidgetTimeline::entryDates(s, now, 86400, 3), (QList<QDateTime>{now, in(600), in(1200)}));
    EXPECT_EQ(NVWidgetTimeline::entryDates(s, now, 86400, 0), QList<QDateTime>{});
}

TEST(NVWidgetTimelineTest, TheGallerySampleInEnglishAndHindi)
{
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'767'268'800, Qt::UTC);
    const NVWidgetSnapshot en = NVWidgetTimeline::gallerySample(now, "en");
    EXPECT_EQ(en.setup, NVWidgetSnapshot::Setup::ready);
    EXPECT_EQ(en.writtenAt, now);
    ASSERT_TRUE(en.improvement);
    const auto& w = en.improvement->words;
    EXPECT_EQ(w.main, "5 days on track");
    EXPECT_EQ(w.streak, "12-day streak");
    // Agrees with the two times below: 169 minutes against 222 is about 76%, so 24% less.
    EXPECT_EQ(w.better, "24% less than last week");
    EXPECT_EQ(w.thisWeekValue, "2 h 49 min");
    EXPECT_EQ(w.lastWeekValue, "3 h 42 min");
    // Stops the test on a wrong count, since last() below needs a list that is not empty.
    ASSERT_EQ(en.improvement->days.size(), 7);
    int on = 0;
    for (const auto& d : en.improvement->days)
        on += d.mark == NVWidgetSnapshot::Improvement::Day::Mark::on;
    // Matches the 5 in the main text. Today has a mark of its own and is not among the five.
    EXPECT_EQ(on, 5);
    EXPECT_EQ(en.improvement->days.last().mark, NVWidgetSnapshot::Improvement::Day::Mark::today);
    const NVWidgetSnapshot hi = NVWidgetTimeline::gallerySample(now, "hi");
    EXPECT_EQ(hi.improvement->words.language, "hi");
    // The count keeps its Latin digit in Hindi.
    EXPECT_TRUE(hi.improvement->words.main.startsWith("5 ")) << hi.improvement->words.main.toStdString();
    EXPECT_NE(hi.improvement->words.main, w.main);
    EXPECT_NE(hi.improvement->words.open, w.open);
}
