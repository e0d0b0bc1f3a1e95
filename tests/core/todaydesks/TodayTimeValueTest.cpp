/*
 * Checks how a sector's state, allowance and day end become the text, bar fill and flag of a
 * TodayTimeValue. valueSector() builds the input, a table pairs it with the wanted value, and one
 * loop compares the two, naming the row when they differ. The rounding of limits and the clock for
 * times on another day have tables of their own.
 */
#include "core/todaydesks/TodayTimeValue.h"
#include "core/l10n/NVFormat.h"

#include <gtest/gtest.h>

using namespace nv;
using State = NVSector::State;

namespace {
// Noon UTC on 1 January 2026, fixed so that no row depends on when the tests run.
const QDateTime kValueNow = QDateTime::fromSecsSinceEpoch(1'767'268'800, Qt::UTC);

NVSector valueSector(NVSector::Key key, State state, double allowance, std::optional<QDateTime> dayEnds = {})
{
    NVSector s;
    s.key = key;
    s.state = state;
    s.allowanceSeconds = allowance;
    s.dayEndsAt = dayEnds;
    return s;
}
} // namespace

TEST(TodayTimeValueTest, Rows)
{
    const QString en = "en";
    const QDateTime at = kValueNow.addSecs(3600);
    // Made with the formatter rather than written out, so the wanted texts hold in whatever time
    // zone the machine has.
    const QString clock = NVFormat::hhmm(at);
    struct Case {
        const char* name;
        NVSector sector;
        TodayTimeValue want;
    };
    // open() carries the seconds left, so the time used is the allowance minus that, not below
    // zero and cut to whole minutes: 900 - 450 = 450 s reads as 7 min while the bar stands at 0.5.
    // An allowance of 0 is still shown as 1 min, and one of 90 s as 2.
    const Case cases[] = {
        {"used up", valueSector(NVSector::Key::yt, State::open(0), 600), {"10 of 10 min", 1.0, false}},
        {"more left than allowed", valueSector(NVSector::Key::yt, State::open(1000), 900), {"0 of 15 min", 0.0, false}},
        {"no allowance draws an empty bar", valueSector(NVSector::Key::ig, State::open(0), 0), {"0 of 1 min", 0.0, false}},
        {"half used", valueSector(NVSector::Key::ig, State::open(450), 900), {"7 of 15 min", 0.5, false}},
        {"short videos in any state", valueSector(NVSector::Key::vert, State::closed(), 90), {"2 min a day", {}, false}},
        {"paid", valueSector(NVSector::Key::yt, State::paid(at, 600), 900), {"open until " + clock, {}, false}},
        {"door", valueSector(NVSector::Key::yt, State::door(NVDoorKind::later, at, 600), 900), {"open until " + clock, {}, false}},
        {"focus lock", valueSector(NVSector::Key::yt, State::focusLock(at), 900), {"until " + clock, {}, false}},
        {"pending", valueSector(NVSector::Key::ig, State::pending(at), 900), {"resting until " + clock, 1.0, true}},
        {"closed", valueSector(NVSector::Key::ig, State::closed(), 900, at), {"resting until " + clock, 1.0, true}},
        {"closed without a day end", valueSector(NVSector::Key::ig, State::closed(), 900), {"resting until \u2014", 1.0, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TodayTimeValue::of(c.sector, kValueNow, en), c.want) << c.name;
}

TEST(TodayTimeValueTest, LimitMinutes)
{
    // Seconds round to the nearest minute and the result stays between 1 and 10^15: 89 s gives 1,
    // 90 s gives 2, -60 is lifted to 1, and 1e300 stops at the cap instead of overflowing the
    // integer.
    const std::pair<double, qint64> cases[] = {{30, 1}, {89, 1}, {90, 2}, {0, 1}, {-60, 1}, {1e300, 1'000'000'000'000'000}};
    for (const auto& [seconds, want] : cases)
        EXPECT_EQ(TodayTimeValue::limitMinutes(seconds), want) << seconds;
}

// At 23:33 a time of tomorrow or later is the bare clock, as any other.
TEST(TodayTimeValueTest, ATimeOnAnotherDayIsTheBareClock)
{
    const QDateTime now(QDate(2026, 12, 28), QTime(23, 33));
    const QDateTime tomorrow(QDate(2026, 12, 29), QTime(23, 12));
    const QDateTime later(QDate(2026, 12, 30), QTime(9, 0));
    const QDateTime tonight(QDate(2026, 12, 28), QTime(23, 50));
    const std::pair<NVSector, QString> cases[] = {
        {valueSector(NVSector::Key::ig, State::closed(), 900, tomorrow), "resting until 23:12"},
        {valueSector(NVSector::Key::yt, State::focusLock(later), 900), "until 09:00"},
        {valueSector(NVSector::Key::ig, State::pending(tonight), 900), "resting until 23:50"},
    };
    for (const auto& [sector, want] : cases)
        EXPECT_EQ(TodayTimeValue::of(sector, now, "en").text, want);
}
