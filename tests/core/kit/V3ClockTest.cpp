#include "core/kit/V3Clock.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

const QTimeZone kLondon("Europe/London");
const QTimeZone kKolkata("Asia/Kolkata");

QDateTime utc(const char* iso) { return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate); }

TEST(V3ClockTest, NextMorningIsAtLeastAQuarterHourAheadAndStaysAtSevenAcrossClockChanges)
{
    ASSERT_TRUE(kLondon.isValid());
    const struct {
        const char* after;
        const QTimeZone& tz;
        const char* expected;
    } cases[] = {
        {"2025-06-10T05:40:00Z", kLondon, "2025-06-10T06:00:00Z"}, // 06:40 BST → 07:00 the same day
        {"2025-06-10T05:45:00Z", kLondon, "2025-06-10T06:00:00Z"}, // exactly 15 minutes before
        {"2025-06-10T05:45:01Z", kLondon, "2025-06-11T06:00:00Z"}, // 14:59 before → the next day
        {"2025-06-10T05:50:00Z", kLondon, "2025-06-11T06:00:00Z"},
        {"2025-06-10T19:00:00Z", kLondon, "2025-06-11T06:00:00Z"}, // 20:00 BST
        // Spring forward (30 March 01:00 UTC): 20:00 GMT on the 29th → 07:00 BST, only 23 hours on.
        {"2025-03-29T20:00:00Z", kLondon, "2025-03-30T06:00:00Z"},
        // Fall back (26 October 01:00 UTC): 20:00 BST on the 25th → 07:00 GMT, 25 hours on.
        {"2025-10-25T19:00:00Z", kLondon, "2025-10-26T07:00:00Z"},
        {"2025-06-10T01:00:00Z", kKolkata, "2025-06-10T01:30:00Z"}, // 06:30 IST: half an hour on
        {"2025-06-10T01:20:00Z", kKolkata, "2025-06-11T01:30:00Z"},
    };
    for (const auto& c : cases) {
        const QDateTime got = V3Clock::next0700(utc(c.after), c.tz);
        EXPECT_EQ(got.toUTC(), utc(c.expected)) << c.after;
        EXPECT_EQ(V3Clock::hhmm(got, c.tz), QStringLiteral("07:00"));
    }
}

TEST(V3ClockTest, ClockTimesAndDatesFollowTheZoneAndTheLanguage)
{
    EXPECT_EQ(V3Clock::hhmm(utc("2025-03-30T00:59:00Z"), kLondon), QStringLiteral("00:59"));
    EXPECT_EQ(V3Clock::hhmm(utc("2025-03-30T01:00:00Z"), kLondon), QStringLiteral("02:00"));
    EXPECT_EQ(V3Clock::hhmm(utc("2025-03-05T22:05:00Z"), kKolkata), QStringLiteral("03:35"));

    const QDateTime march = utc("2025-03-05T12:00:00Z");
    EXPECT_EQ(V3Clock::dayMonth(march, kLondon, QStringLiteral("en")), QStringLiteral("5 Mar"));
    EXPECT_EQ(V3Clock::weekdayDate(march, kLondon, QStringLiteral("fr-FR")), QStringLiteral("Wednesday 5 Mar"));
    EXPECT_EQ(V3Clock::dayMonth(utc("2025-09-25T12:00:00Z"), kLondon, QStringLiteral("ar")), QStringLiteral("25 Sep"));
    // The date is the zone's: late evening in London is the next morning in India.
    EXPECT_EQ(V3Clock::dayMonth(utc("2025-03-05T22:00:00Z"), kKolkata, QStringLiteral("en")), QStringLiteral("6 Mar"));

    // Hindi names with Latin digits.
    const QString hi = V3Clock::weekdayDate(utc("2025-09-25T12:00:00Z"), kLondon, QStringLiteral("hi-IN"));
    EXPECT_TRUE(hi.contains(QStringLiteral("25"))) << hi.toStdString();
    EXPECT_FALSE(hi.contains(QStringLiteral("Sep")));
    EXPECT_FALSE(hi.contains(QStringLiteral("Thursday")));
    EXPECT_TRUE(V3Clock::dayMonth(march, kLondon, QStringLiteral("HI")).startsWith(QStringLiteral("5 ")));
}

TEST(V3ClockTest, DurationsInWords)
{
    const V3Words en{QStringLiteral("en")};
    const std::pair<qint64, const char*> cases[] = {
        // An hour's number never parts from its unit.
        {0, "1 min"}, {1, "1 min"}, {-5, "1 min"}, {2, "2 min"}, {59, "59 min"},
        {60, "1\u00a0h"},  {61, "1\u00a0h 1\u00a0min"}, {150, "2\u00a0h 30\u00a0min"}, {120, "2\u00a0h"},
    };
    for (const auto& [minutes, text] : cases)
        EXPECT_EQ(V3Clock::duration(minutes, en), QString::fromUtf8(text)) << minutes;
}

} // namespace
} // namespace nv
