/*
 * Checks the built-in English sentence for a lifetime in seconds, and the number and unit behind
 * it.
 */
#include "core/install/NVCodeLifetime.h"

#include <gtest/gtest.h>

#include <limits>

using namespace nv;

TEST(NVCodeLifetimeTest, WordsForEachRange)
{
    struct Case { std::optional<double> seconds; const char* line; };
    const double inf = std::numeric_limits<double>::infinity();
    // Whole hours are told in hours, other values from 60 s up in whole minutes: 3660 / 60 = 61,
    // but 7200 gives 2 hours. The count stops at 24 hours, so 100000 s (27.7 hours) ends there
    // too.
    const Case cases[] = {
        {std::nullopt, "It works for 10 minutes."},
        {0.5, "It works for 10 minutes."},
        {inf, "It works for 10 minutes."},
        {std::numeric_limits<double>::quiet_NaN(), "It works for 10 minutes."},
        {1, "It works for 1 second."},
        {59, "It works for 59 seconds."},
        {60, "It works for 1 minute."},
        {90, "It works for 1 minute."},
        {3'660, "It works for 61 minutes."},
        {5'400, "It works for 90 minutes."},
        {7'200, "It works for 2 hours."},
        {3'600, "It works for 1 hour."},
        {100'000, "It works for 24 hours."},
        {1e300, "It works for 24 hours."},
    };
    // In a failure message, -1 marks the case without a value.
    for (const Case& c : cases)
        EXPECT_EQ(NVCodeLifetime::line(c.seconds), QString::fromUtf8(c.line)) << c.seconds.value_or(-1);
    EXPECT_EQ(NVCodeLifetime::parts(5'400), (NVCodeLifetime::Parts{90, NVCodeLifetime::Unit::minutes}));
}
