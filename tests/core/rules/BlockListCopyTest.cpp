#include "core/rules/BlockListCopy.h"

#include "RulesSim.h"
#include "core/engine/EngineLimits.h"

#include <gtest/gtest.h>

using namespace nv;

namespace {
// Built in the local time zone, so that midnight falls where the day wordings expect it.
QDateTime local(int y, int m, int d, int h, int min)
{
    return QDateTime(QDate(y, m, d), QTime(h, min));
}
} // namespace

TEST(BlockListCopyTest, RefusalsNamingAClockTimeOnlyForRemovalsAndKeeps)
{
    // Only remove and keep have their message replaced, and only when it names a time of day.
    // "12:30" and "9.45" count as one; "2024" has no separator and "123:456" has too many digits.
    // The same locked message under add is shown as it came.
    struct Case {
        const char* op;
        const char* message;
        const char* shown;
    } cases[] = {
        {"remove", "Locked until 12:30 today", "Try again in a minute."},
        {"keep", "busy, retry at 9.45", "Try again in a minute."},
        {"add", "Locked until 12:30 today", "Locked until 12:30 today"},
        {"remove", "Since 2024 this is refused", "Since 2024 this is refused"},
        {"remove", "code 123:456", "code 123:456"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BlockListCopy::refusalText(c.op, c.message), c.shown) << c.op << ' ' << c.message;
}

TEST(BlockListCopyTest, DayWordings)
{
    const QDateTime now = local(2026, 3, 5, 14, 7);
    EXPECT_EQ(BlockListCopy::roughly(local(2026, 3, 5, 23, 0), now), "today");
    // A moment already past reads as "today" too, even one from the month before.
    EXPECT_EQ(BlockListCopy::roughly(local(2026, 2, 1, 9, 0), now), "today");
    // Calendar days count, not spans of 24 hours. 00:01 is under ten hours away and already
    // "tomorrow"; 8 March at 01:00 is less than two and a half days away and still "in 3 days".
    EXPECT_EQ(BlockListCopy::roughly(local(2026, 3, 6, 0, 1), now), "tomorrow");
    EXPECT_EQ(BlockListCopy::roughly(local(2026, 3, 8, 1, 0), now), "in 3 days");
    EXPECT_EQ(BlockListCopy::shortMoment(now), "5 Mar, 14:07");
    EXPECT_EQ(BlockListCopy::dayMonthLong(now), "5 March");
    QStringList durations;
    // The order is part of the check: Forever, stored as 0, comes first, then the longest to the
    // shortest.
    for (const auto& o : BlockListCopy::durations())
        durations << QString::number(o.value) + u'=' + o.title;
    EXPECT_EQ(durations, (QStringList{"0=Forever", "30=30 days", "7=7 days", "3=3 days", "1=1 day"}));
}

TEST(BlockListCopyTest, SublinesTagsAndAdditionToasts)
{
    test::RulesSim sim;
    sim.state->refresh();
    const QDateTime now = QDateTime::currentDateTime();
    const QString today = GuardState::dayKey(now);
    // A used peek is remembered by its day key. Yesterday's key no longer matches, so the peek is
    // available again without anything being reset.
    const QString yesterday = GuardState::dayKey(now.addDays(-1));
    using E = Engine::CustomDomain;
    struct Case {
        const char* what;
        // After the domain come the end date (empty reads as Forever), the removal moment, the
        // peek's length in seconds, the end of an open peek and the day the peek was used. An open
        // peek also carries today's key, and "peek open" wins over "peek used".
        E entry;
        const char* subline;
    } cases[] = {
        {"plain", E{"a.com", {}, {}, 0, {}, {}}, "Forever · no peek"},
        {"peek used", E{"a.com", {}, {}, 300, {}, today}, "Forever · 5-minute peek a day · peek used today, the next from 00:00"},
        {"peek of yesterday", E{"a.com", {}, {}, 300, {}, yesterday}, "Forever · 5-minute peek a day · peek available"},
        {"peek open", E{"a.com", {}, {}, 300, now.addSecs(90), today}, "Forever · 5-minute peek a day · peek open"},
        {"removal tomorrow", E{"a.com", {}, now.addDays(1), 0, {}, {}}, "Forever · no peek · removal asked: it opens tomorrow"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BlockListCopy::subline(c.entry, *sim.state, now), c.subline) << c.what;

    const E open{"a.com", {}, {}, 300, now.addSecs(90), today};
    // 90 seconds ahead of now gives 1:30.
    EXPECT_EQ(BlockListCopy::tag(open, *sim.state, now).text, "Peek · 1:30 left");
    EXPECT_TRUE(BlockListCopy::fast(open, *sim.state, now));
    const auto closed = BlockListCopy::tag(E{"a.com", {}, {}, 0, {}, {}}, *sim.state, now);
    EXPECT_EQ(closed.state.kind, NVTagState::Kind::closed);
    EXPECT_FALSE(closed.text);

    // A pass on a listed site waits before it opens.
    ASSERT_TRUE(Engine::requestPass("b.com").ok);
    // The pass was asked of the engine directly, so the state knows nothing of it until it is
    // refreshed.
    sim.state->refresh();
    ASSERT_TRUE(sim.state->pass());
    // Moments are counted from opensAt, so no real waiting is needed: 90 seconds before it gives
    // "Opens in 1:30", and 60 seconds after it leaves 1:00 of the two minutes.
    const auto pending = BlockListCopy::tag(E{"b.com", {}, {}, 0, {}, {}}, *sim.state, sim.state->pass()->opensAt.addSecs(-90));
    EXPECT_EQ(pending.state.kind, NVTagState::Kind::pending);
    EXPECT_EQ(pending.text, "Opens in 1:30");
    const auto running = BlockListCopy::tag(E{"b.com", {}, {}, 0, {}, {}}, *sim.state, sim.state->pass()->opensAt.addSecs(60));
    EXPECT_EQ(running.text, "Open · 1:00 left") << "the stand-in's pass lasts the later door's two minutes";

    // One day takes the singular and 0 days reads "until you remove it". With 0 seconds of peek,
    // the toast leaves the peek out altogether.
    EXPECT_EQ(BlockListCopy::toast("add", "x.com", 1, 0, *sim.state, now).spoken(), "x.com is closed on this computer, for 1 day.");
    EXPECT_EQ(BlockListCopy::toast("add", "x.com", 0, 0, *sim.state, now).spoken(), "x.com is closed on this computer, until you remove it.");
}
