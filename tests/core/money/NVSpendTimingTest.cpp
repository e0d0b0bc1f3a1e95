/*
 * Checks the timing of a spend notice: how long the pay button stays locked, when the notice
 * lapses and which digit the countdown shows. Times in the reply are turned into seconds after
 * arrival, using the server's own clock or the engine times measured against received. The later
 * tests cover how single numbers are read and how the remaining seconds become a digit.
 */
#include "core/money/NVSpendTiming.h"
#include "support/JsonText.h"

#include <gtest/gtest.h>

using namespace nv;
using test::json;

namespace {

// The fields stand for the intent and outer for the reply around it, which fills in what the
// intent lacks.
NVSpendTiming timing(const char* fields, const char* outer = "{}", double received = 1000)
{
    return NVSpendTiming(json(fields).toObject(), json(outer).toObject(), received);
}

} // namespace

TEST(NVSpendTimingTest, LockAndExpiry)
{
    // The lock is the longer of the warning (at least 5) and the halt. In the second case 100 - 90
    // gives a halt of 10, which beats the warning of 8, and 190 - 90 gives an expiry of 100. A
    // halt of 200 is capped at 120, and an expiry before the lock is raised to it.
    const struct {
        const char* fields;
        double received;
        double serverHalt;
        // nullopt means no engine time was sent. One already past gives 0 instead: 90 against a
        // received of 100.
        std::optional<double> engineHalt;
        double lock;
        double expiry;
    } cases[] = {
        {"{}", 1000, 0, std::nullopt, 5, 120},
        {R"({"warning": {"seconds": 8}, "not_before": 100, "server_time": 90, "expires_at": 190})", 1000, 10,
         std::nullopt, 10, 100},
        // The millisecond forms count while they agree with the seconds within 2 s.
        {R"({"not_before_ms": 900, "server_time_ms": 400, "server_time": 0.3, "expires_at_ms": 900})", 1000, 0.5,
         std::nullopt, 5, 5},
        {R"({"not_before_ms": 900, "server_time_ms": 400, "server_time": 3.5, "expires_at_ms": 900})", 1000, 0,
         std::nullopt, 5, 120},
        {R"({"not_before_ms": 0, "server_time_ms": 400, "not_before": 5, "server_time": 2})", 1000, 3, std::nullopt, 5,
         120},
        {R"({"engine_not_before": 107.25, "engine_expires_at": 160})", 100, 0, 7.25, 7.25, 60},
        {R"({"engine_not_before": 90})", 100, 0, 0, 5, 120},
        {R"({"not_before": 300, "server_time": 100})", 1000, 120, std::nullopt, 120, 120},
        {R"({"warning": {"seconds": 6}, "expires_at": 50, "server_time": 100})", 1000, 0, std::nullopt, 6, 6},
        {R"({"not_before": 7.0006, "server_time": 0})", 1000, 7.001, std::nullopt, 7.001, 120},
        {R"({"not_before": 7.0004, "server_time": 0})", 1000, 7.0, std::nullopt, 7.0, 120},
    };
    // In the agreeing millisecond case 900 - 400 gives 0.5 s. With a server_time of 3.5 against
    // 0.4 the gap is 3.1 s, so the millisecond forms are not used and the defaults return.
    for (const auto& c : cases) {
        const NVSpendTiming t = timing(c.fields, "{}", c.received);
        EXPECT_DOUBLE_EQ(t.serverHaltAfterArrival(), c.serverHalt) << c.fields;
        EXPECT_EQ(t.engineHaltAfterArrival(), c.engineHalt) << c.fields;
        EXPECT_DOUBLE_EQ(t.lockAfterArrival(), c.lock) << c.fields;
        EXPECT_DOUBLE_EQ(t.expiresAfterArrival(), c.expiry) << c.fields;
    }

    // Once on screen the full warning shows, but never less than the halt left.
    const NVSpendTiming server = timing(R"({"warning": {"seconds": 8}, "not_before": 100, "server_time": 90})");
    // The halt is 10 and the warning 8. Shown after 3 s, 7 s of halt remain, so the 8 wins; after
    // 1 s, 9 remain and win. A negative delay counts as 0, which keeps the lock at 10 and not 11.
    EXPECT_DOUBLE_EQ(server.lockAfterShown(3), 8);
    EXPECT_DOUBLE_EQ(server.lockAfterShown(1), 9);
    EXPECT_DOUBLE_EQ(server.lockAfterShown(-1), 10);
    // The halt of 7.25 s has run out after 10 s, leaving the least warning of 5.
    EXPECT_DOUBLE_EQ(timing(R"({"engine_not_before": 107.25})", "{}", 100).lockAfterShown(10), 5);
}

TEST(NVSpendTimingTest, ReadingTheFacts)
{
    // Part seconds round up, 2.1 to 3. The raw value is kept in warningSeconds, and warning()
    // applies the minimum of 5.
    EXPECT_EQ(timing(R"({"warning": {"seconds": 2.1}})").warningSeconds, 3);
    EXPECT_EQ(timing(R"({"warning": {"seconds": 2.1}})").warning(), 5);
    EXPECT_EQ(timing("{}", R"({"warning": {"seconds": "7"}})").warningSeconds, 7);
    // The outer warning is read only when the intent has none of its own.
    EXPECT_FALSE(timing(R"({"warning": {}})", R"({"warning": {"seconds": 9}})").warningSeconds);
    EXPECT_FALSE(timing(R"({"warning": {"seconds": 1e300}})").warningSeconds);
    // A boolean in the intent is no number; the outer reply fills the gap.
    EXPECT_EQ(timing(R"({"not_before": true})", R"({"not_before": 12})").notBefore, 12);

    // Spaces around a number are allowed but a newline is not, and text such as inf is refused
    // although some parsers would take it.
    const struct {
        const char* value;
        std::optional<double> number;
    } numbers[] = {{"12", 12},          {R"(" 12 ")", 12},      {"\"12\\n\"", std::nullopt},
                   {"\"inf\"", std::nullopt}, {"true", std::nullopt}, {"\"1e3\"", 1000},
                   {"null", std::nullopt}, {"[1]", std::nullopt}, {"\"-3\"", -3}};
    for (const auto& n : numbers)
        EXPECT_EQ(NVSpendTiming::number(json(n.value)), n.number) << n.value;
}

TEST(NVSpendTimingTest, CountdownDigit)
{
    // The digit rounds up, so 0.0004 s still shows 1 and 0 appears only when no time is left. With
    // 12 s left a warning of 8 holds the digit at 8, but 3.4 s against a warning of 3 gives 4.
    const struct {
        double left;
        qint64 warning;
        qint64 digit;
    } cases[] = {{4.2, 8, 5}, {12, 8, 8}, {3.4, 3, 4}, {0.0004, 5, 1}, {0, 5, 0}, {-1, 5, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(NVSpendTiming::digit(c.left, c.warning), c.digit) << c.left << " " << c.warning;
}
