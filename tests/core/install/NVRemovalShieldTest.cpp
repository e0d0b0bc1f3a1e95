#include "core/install/NVRemovalShield.h"

#include <gtest/gtest.h>

using namespace nv;

TEST(NVRemovalShieldTest, CountsTheDaysOfUse)
{
    const struct {
        const char* first;
        const char* today;
        qint64 day;
    } cases[] = {
        {"2026-03-10", "2026-03-10", 1},
        {"2026-03-09", "2026-03-10", 2},
        {"2026-03-08", "2026-03-10", 3},
        {"2026-03-11", "2026-03-10", 1},  // after today
        {"2024-02-28", "2024-03-01", 3},  // over a leap day
        {"2025-12-31", "2026-01-01", 2},
        {"1700-01-01", "2026-03-10", 100'000},
        {"someday", "2026-03-10", 1},      // unreadable, sorts after today
        {"0000-garbage", "2026-03-10", 100'000}, // unreadable, sorts before: it never moves
        {"2026-03-08", "2026-03-10 ", 4},      // today unreadable: counts on to the first key past it
    };
    for (const auto& c : cases)
        EXPECT_EQ(NVRemovalShield::dayNumber(c.first, c.today), c.day) << c.first << " → " << c.today;
}
