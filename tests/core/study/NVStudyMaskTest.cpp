/*
 * Tests the week mask, one byte for each minute from Monday 00:00, and the date arithmetic beside
 * it. maskOf() paints slots into the mask and slotsOfMask() reads them back in one canonical form,
 * so plans that block the same minutes can be compared. Bit 8 marks a minute as covered, and 1, 2
 * and 4 are added for yt, ig and pack.
 */
#include "core/study/NVStudyMask.h"

#include <gtest/gtest.h>

namespace nv::nvstudy_mask_test {
namespace {

using namespace NVStudy;

Slot slot(QList<int> days, const char* start, const char* end, bool yt, bool ig = false, bool pack = false)
{
    return {days, start, end, yt, ig, pack};
}

// The distinct byte values over [from, to) of a mask.
QList<int> bytes(const Mask& m, int from, int to)
{
    // A value is added when it differs from the last one, so a single entry proves the whole range
    // uniform, and 9, 0, 9 would give three.
    QList<int> out;
    for (int i = from; i < to; ++i)
        if (out.isEmpty() || out.last() != quint8(m[i]))
            out << quint8(m[i]);
    return out;
}

TEST(StudyMask, WindowsOverMidnightRunIntoTheNextDayAndSundayIntoMonday)
{
    // Monday 22:00 is minute 1320 and Tuesday 02:00 is 1560. Inside, the byte is 8 for covered
    // plus 1 for yt, which makes 9; the end minute is free again.
    const Mask m = maskOf({{slot({1}, "22:00", "02:00", true)}, {}});
    EXPECT_EQ(bytes(m, 1319, 1320), QList<int>{0});
    EXPECT_EQ(bytes(m, 1320, 1440 + 120), QList<int>{9});
    EXPECT_EQ(bytes(m, 1440 + 120, 1440 + 121), QList<int>{0});

    // Sunday's last hour starts at minute 10020, and the rest wraps round to minutes 0 to 59. With
    // no targets the byte is still 8, not 0.
    const Mask sunday = maskOf({{slot({7}, "23:00", "01:00", false)}, {}});
    EXPECT_EQ(bytes(sunday, 6 * 1440 + 1380, kWeekMinutes), QList<int>{8});
    EXPECT_EQ(bytes(sunday, 0, 60), QList<int>{8});
    EXPECT_EQ(bytes(sunday, 60, 6 * 1440 + 1380), QList<int>{0});
}

TEST(StudyMask, SlotsComeBackInCanonicalForm)
{
    struct Case {
        const char* name;
        QList<Slot> in;
        QList<Slot> out;
    };
    // Slots split where the targets change or midnight passes, and equal runs on several days
    // join. The order goes by start time before day, so Saturday's 00:00 piece stands ahead of
    // Friday's 23:00 one.
    const QList<Case> cases{
        {"no targets", {slot({2}, "09:00", "10:00", false)}, {slot({2}, "09:00", "10:00", false)}},
        {"overlap splits by targets",
         {slot({1}, "09:00", "12:00", true), slot({1}, "11:00", "13:00", false, true)},
         {slot({1}, "09:00", "11:00", true), slot({1}, "11:00", "12:00", true, true),
          slot({1}, "12:00", "13:00", false, true)}},
        {"same run on two days", {slot({4}, "09:00", "10:00", true), slot({1}, "09:00", "10:00", true)},
         {slot({1, 4}, "09:00", "10:00", true)}},
        {"over midnight", {slot({5}, "23:00", "01:00", true)},
         {slot({6}, "00:00", "01:00", true), slot({5}, "23:00", "24:00", true)}},
        {"whole week", {slot({1, 2, 3, 4, 5, 6, 7}, "00:00", "24:00", true, true, true)},
         {slot({1, 2, 3, 4, 5, 6, 7}, "00:00", "24:00", true, true, true)}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases) {
        const Mask m = maskOf({c.in, {}});
        EXPECT_EQ(slotsOfMask(m), c.out) << c.name;
        // Painting the canonical slots again must give the same mask, so no minute is lost or
        // gained on the way.
        EXPECT_EQ(maskOf({slotsOfMask(m), {}}), m) << c.name;
    }
    // The overlap row in bytes: 8+1 from 09:00, 8+1+2 from 11:00 and 8+2 from 12:00.
    EXPECT_EQ(bytes(maskOf({cases[1].in, {}}), 540, 780), (QList<int>{9, 11, 10}));
}

TEST(StudyCivil, DayNumbersAndDateTexts)
{
    EXPECT_EQ(daysFromCivil(1970, 1, 1), 0);
    EXPECT_EQ(daysFromCivil(2000, 3, 1), 11017);
    EXPECT_EQ(civil(0), "1970-01-01");
    EXPECT_EQ(civil(-1), "1969-12-31");
    EXPECT_EQ(civil(daysFromCivil(2024, 2, 29) + 366), "2025-03-01");
    // Months and days out of range carry over: month 13 is the next January, month 0 the December
    // before.
    EXPECT_EQ(daysFromCivil(2024, 13, 1), daysFromCivil(2025, 1, 1));
    EXPECT_EQ(daysFromCivil(2024, 0, 1), daysFromCivil(2023, 12, 1));
    EXPECT_EQ(daysFromCivil(2024, 1, 32), daysFromCivil(2024, 2, 1));
    // A missing part takes its value from 1970-01-01, but one that is present and unreadable
    // becomes 0.
    EXPECT_EQ(parts(""), std::tuple(1970LL, 1LL, 1LL));
    EXPECT_EQ(parts("2025-06"), std::tuple(2025LL, 6LL, 1LL));
    EXPECT_EQ(parts("2025-xx-03"), std::tuple(2025LL, 0LL, 3LL));
}

} // namespace
} // namespace nv::nvstudy_mask_test
