/*
 * Tests the editable form of a study plan and its way to and from the stored plan. A draft keeps
 * one set of block flags for all its windows and names a preset for each item, while a plan keeps
 * flags in each slot and no names. Names therefore travel beside the plan, keyed by a slot's times
 * and days. Going through a draft can thus change a plan.
 */
#include "core/study/NVStudyDraft.h"

#include <gtest/gtest.h>

namespace nv::nvstudy_draft_test {
namespace {

using NVStudy::Slot;

// Times are minutes after midnight, and the order of days does not matter, as they form a set.
NVStudyDraft::Item item(QSet<int> days, int start, int end, const char* preset = "custom")
{
    return {.preset = QString::fromLatin1(preset), .days = days, .start = start, .end = end};
}

TEST(StudyDraft, FreshDraftAndPresets)
{
    const NVStudyDraft d;
    EXPECT_TRUE(d.items.isEmpty());
    EXPECT_TRUE(d.yt && d.ig && d.pack);
    EXPECT_FALSE(d.examOn);
    EXPECT_EQ(NVStudyPreset::all().size(), 3);
    EXPECT_EQ(NVStudyPreset::of("work")->defaultSlot.days, (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(NVStudyPreset::of("nap"));
}

TEST(StudyDraft, DraftToPlanAndNames)
{
    NVStudyDraft d;
    d.yt = false;
    // 1065 is 17 times 60 plus 45, so it is written as 17:45. This window ends at 00:30, before
    // its start, and so runs past midnight.
    d.items = {item({3, 1}, 1440, 0, "study"), item({}, 60, 120, "work"), item({7}, 1065, 30)};
    d.examOn = false;
    d.examDay = "2025-06-10";
    const NVStudy::Plan plan = d.plan();
    // The empty day set is left out; start 1440 is 00:00; end 0 is 24:00.
    EXPECT_EQ(plan.slots, (QList<Slot>{{{1, 3}, "00:00", "24:00", false, true, true},
                                       {{7}, "17:45", "00:30", false, true, true}}));
    // The day is kept in the draft while the switch is off, but stays out of the plan; turning it
    // on brings the day back.
    EXPECT_EQ(plan.examDay, std::nullopt);
    // The key is start, end and the sorted day digits. Items without days and items marked custom
    // get no entry, so one of three remains.
    EXPECT_EQ(d.names(), (NVStudyDraft::Names{{"00:00-24:00-13", "study"}}));
    d.examOn = true;
    EXPECT_EQ(d.plan().examDay, "2025-06-10");
}

TEST(StudyDraft, PlanToDraftUnitesTheBlocksAndFindsPresets)
{
    const NVStudy::Plan plan{{{{1, 2, 3, 4, 5, 6, 7}, "23:00", "06:00", true, false, false},
                              {{2}, "07:15", "08:00", false, true, false},
                              {{1}, "09:00", "24:00", false, false, false}},
                             "2025-07-01"};
    // The first window has no stored name and is recognised by its days and times; the second fits
    // no preset and becomes custom.
    const NVStudyDraft d(plan, {{"09:00-24:00-1", "work"}});
    EXPECT_EQ(d.items[0].preset, "sleep");
    EXPECT_EQ(d.items[1].preset, "custom");
    EXPECT_EQ(d.items[2].preset, "work"); // the stored name wins
    EXPECT_EQ(d.items[2].end, 1440);
    EXPECT_TRUE(d.yt && d.ig);
    EXPECT_FALSE(d.pack);
    EXPECT_TRUE(d.examOn);
    // The draft blocks the union in every window, so it differs from the plan at once.
    EXPECT_NE(d.plan(), plan);
    // With no slots there is no union to take, so the flags are those of a fresh draft.
    EXPECT_TRUE(NVStudyDraft(NVStudy::Plan::empty(), {}).pack);
}

TEST(StudyDraft, TogglesKeepTheLastDayAndAddStopsAtSix)
{
    NVStudyDraft d;
    d.add(*NVStudyPreset::of("study"));
    const QUuid id = d.items[0].id;
    EXPECT_EQ(d.items[0].days, (QSet<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(d.items[0].start, 540);
    d.toggle(7, id);
    d.toggle(1, id);
    EXPECT_EQ(d.items[0].days, (QSet<int>{2, 3, 4, 5, 6, 7}));
    d.items[0].days = {4};
    // Removing the only day would leave a window that plan() drops, so the toggle does nothing.
    d.toggle(4, id);
    EXPECT_EQ(d.items[0].days, QSet<int>{4});
    const NVStudyDraft before = d;
    // An unknown id leaves the draft unchanged.
    d.toggle(5, QUuid::createUuid());
    EXPECT_EQ(d, before);
    // One item is there already, so the last of these six calls goes past kMaxItems and is
    // ignored.
    for (int i = 0; i < 6; ++i)
        d.add(NVStudyPreset::all()[i % 3]);
    EXPECT_EQ(d.items.size(), NVStudyDraft::kMaxItems);
    EXPECT_NE(d.items[1].id, d.items[2].id);
}

} // namespace
} // namespace nv::nvstudy_draft_test
