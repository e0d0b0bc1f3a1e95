/*
 * Starts goals, marks one done and finishes them, with a second NVFocusGoals object reading the
 * saved state back as a new run would.
 */
#include "core/focus/NVFocusGoals.h"
#include "core/base/Prefs.h"

#include <gtest/gtest.h>

using namespace nv;

TEST(NVFocusGoalsTest, StartDoneFinishAcrossARestart)
{
    // Clears what an earlier run may have left under the key, since a new object reads saved
    // goals.
    Prefs::shared().remove(NVFocusGoals::kKey);
    const QDateTime end = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    {
        NVFocusGoals goals;
        goals.start({"  write the   report ", "", "call Sam", "read", "a fourth"}, end);
        EXPECT_EQ(goals.goals().size(), 3);
        EXPECT_EQ(goals.goals()[0].text, "write the report");
        goals.setDone(1, true);
        // Only indexes 0 to 2 exist, so this call must change nothing; the text of finish() is
        // later expected to contain "1".
        goals.setDone(7, true);
    }
    NVFocusGoals again; // a new run reads them back
    ASSERT_EQ(again.goals().size(), 3);
    EXPECT_TRUE(again.goals()[1].done);
    EXPECT_EQ(again.until(), end);
    const auto party = again.finish();
    ASSERT_TRUE(party);
    EXPECT_TRUE(party->text.contains("1"));
    EXPECT_TRUE(again.goals().isEmpty());
    EXPECT_FALSE(NVFocusGoals().until());

    NVFocusGoals none;
    none.start({" ", ""}, end);
    EXPECT_FALSE(none.until());
    none.start({"one"}, end);
    EXPECT_FALSE(none.finish()); // nothing done: nothing to celebrate
}
