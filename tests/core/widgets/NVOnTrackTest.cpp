/*
 * Checks how a history of days becomes statuses, a streak, rest days and an all-time count, with
 * today fixed at 2026-03-20 so the clock plays no part. Small builders make single days, which go
 * to the status check directly or, keyed by date, to the walks over a span. Histories are sparse:
 * a date with no entry counts as on track, so each case lists only its exceptions. The tests share
 * nothing but constants and can run in any order.
 */
#include "core/widgets/NVOnTrack.h"

#include <QJsonObject>

#include <gtest/gtest.h>

using namespace nv;
using NVOnTrack::Day;
using NVOnTrack::Status;

namespace {

const QString kToday = QStringLiteral("2026-03-20");

QString back(int n)
{
    return NVOnTrack::addDays(kToday, -n);
}

// 2000 is past the 960 that the usual limit of 900 plus 60 allows.
Day over()
{
    Day d;
    d.yt = 2000;
    return d;
}

// Any paid time marks the day as paid, and unlike an over or off day it can't become a rest day.
Day paid()
{
    Day d;
    d.paidSeconds = 30;
    return d;
}

Day off()
{
    Day d;
    d.protectionOff = true;
    return d;
}

// Keeps the order of the result, oldest day first and today last.
QList<Status> statuses(const NVOnTrack::Result& r)
{
    QList<Status> out;
    for (const auto& d : r.days)
        out << d.status;
    return out;
}

} // namespace

TEST(NVOnTrackTest, StatusOfOneDay)
{
    struct Case {
        const char* name;
        std::optional<Day> day;
        Status expected;
    };
    Day atGrace;
    atGrace.yt = 960;
    Day pastGrace;
    pastGrace.yt = 960.5;
    Day paidAndOff = paid();
    paidAndOff.protectionOff = true;
    Day scroll;
    scroll.paidScroll = true;
    // The day's own numbers replace the arguments: YouTube may reach 600 + 60 = 660 and Instagram
    // 1200 + 60 = 1260, so 650 and 1250 both pass. Against the argument of 900, the Instagram time
    // would be over.
    Day ownLimits;
    ownLimits.limit = 600;
    ownLimits.igLimit = 1200;
    ownLimits.yt = 650;
    ownLimits.ig = 1250;
    // 661 is one past 660, though it would pass under the argument of 900.
    Day ownLimitsOverYt = ownLimits;
    ownLimitsOverYt.yt = 661;
    // The limit of 300 belongs to YouTube alone, so Instagram falls back to 900 + 60 = 960 and 961
    // is over.
    Day onlyYtLimit;
    onlyYtLimit.ytLimit = 300;
    onlyYtLimit.ig = 961;

    const QList<Case> cases{
        {"absent day", std::nullopt, Status::onTrack},
        {"limit + 60 is within", atGrace, Status::onTrack},
        {"limit + 60.5 is over", pastGrace, Status::over},
        {"paid wins over off", paidAndOff, Status::paid},
        {"paid scroll", scroll, Status::paid},
        {"off", off(), Status::off},
        {"own limit and own Instagram limit", ownLimits, Status::onTrack},
        {"own limit for YouTube", ownLimitsOverYt, Status::over},
        {"only a YouTube limit: Instagram by the argument", onlyYtLimit, Status::over},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NVOnTrack::status(c.day, 900, 900), c.expected) << c.name;
}

TEST(NVOnTrackTest, EmptyHistoryCountsEveryDaySinceTheFirst)
{
    const auto r = NVOnTrack::run({}, back(10), kToday, 900, 900, 7);
    // Both ends count: ten days back through today is 11 days. The last argument sets only how
    // many days are returned, not how far the streak reaches.
    EXPECT_EQ(r.streak, 11);
    EXPECT_EQ(r.onTrack7, 7);
    EXPECT_TRUE(r.restDays.isEmpty());
    ASSERT_EQ(r.days.size(), 7);
    EXPECT_EQ(r.days.first().day, back(6));
    EXPECT_EQ(r.days.last().day, kToday);
    EXPECT_EQ(statuses(r), QList<Status>(7, Status::onTrack));
}

TEST(NVOnTrackTest, WalksOfTheStreak)
{
    struct Case {
        const char* name;
        NVOnTrack::History days;
        int streak;
        QStringList rest;
        Status yesterday;
        Status today;
    };
    // The record spans 31 days including today. A rest day keeps the streak going without adding
    // to it, so one gives 30 and two give 29. An over day rests only if the six days before it are
    // clean: back(4) spoils that for back(1), while back(8) lies just outside its six. Rest days
    // are listed newest first.
    const QString first = back(30);
    const QList<Case> cases{
        {"bad today neither counts nor ends", {{kToday, over()}}, 30, {}, Status::onTrack, Status::over},
        {"yesterday over after six clean days is a rest day", {{back(1), over()}}, 30, {back(1)}, Status::rest,
         Status::onTrack},
        {"yesterday off likewise", {{back(1), off()}}, 30, {back(1)}, Status::rest, Status::onTrack},
        {"yesterday paid ends it", {{back(1), paid()}}, 1, {}, Status::paid, Status::onTrack},
        {"yesterday paid and today bad", {{back(1), paid()}, {kToday, over()}}, 0, {}, Status::paid, Status::over},
        {"over days three apart: the later one ends it", {{back(1), over()}, {back(4), over()}}, 1, {},
         Status::over, Status::onTrack},
        {"over days seven apart are both rest days", {{back(1), over()}, {back(8), over()}}, 29,
         {back(1), back(8)}, Status::rest, Status::onTrack},
    };
    for (const Case& c : cases) {
        const auto r = NVOnTrack::run(c.days, first, kToday, 900, 900, 7);
        EXPECT_EQ(r.streak, c.streak) << c.name;
        EXPECT_EQ(r.restDays, c.rest) << c.name;
        // Seven days ending today put yesterday at index 5 and today at index 6.
        EXPECT_EQ(r.days.at(5).status, c.yesterday) << c.name;
        EXPECT_EQ(r.days.at(6).status, c.today) << c.name;
    }
}

TEST(NVOnTrackTest, RestDaysNeedSixTrackedDaysAfterTheFirstDay)
{
    const QString first = back(10);
    // Five days after the first day: one of its six days lies before the record.
    auto r = NVOnTrack::run({{NVOnTrack::addDays(first, 5), over()}}, first, kToday, 900, 900, 7);
    EXPECT_TRUE(r.restDays.isEmpty());
    // The over day is five days before today and ends the streak, leaving the four days after it
    // and today.
    EXPECT_EQ(r.streak, 5);
    // Six days after it, the day before the first day is not needed.
    r = NVOnTrack::run({{NVOnTrack::addDays(first, 6), over()}}, first, kToday, 900, 900, 7);
    EXPECT_EQ(r.restDays, QStringList{NVOnTrack::addDays(first, 6)});
    // Eleven days in the record less the one rest day.
    EXPECT_EQ(r.streak, 10);
}

TEST(NVOnTrackTest, DaysBeforeTheFirstDayAreNone)
{
    const auto r = NVOnTrack::run({}, back(3), kToday, 900, 900, 7);
    EXPECT_EQ(statuses(r), (QList<Status>{Status::none, Status::none, Status::none, Status::onTrack,
                                          Status::onTrack, Status::onTrack, Status::onTrack}));
    // The window starts six days back but the record only three, so the three earlier days are
    // none and don't count as on track.
    EXPECT_EQ(r.onTrack7, 4);
    EXPECT_EQ(r.streak, 4);
}

TEST(NVOnTrackTest, ShortSpanStillCountsSevenDays)
{
    const auto r = NVOnTrack::run({{back(5), over()}}, back(30), kToday, 900, 900, 3);
    EXPECT_EQ(r.days.size(), 3);
    // The over day five days back is outside the three returned days but inside the last seven, so
    // the count is 7 - 1 = 6.
    EXPECT_EQ(r.onTrack7, 6);
    EXPECT_EQ(r.days.last().day, kToday);
}

TEST(NVOnTrackTest, StepsDayKeysByTheCalendar)
{
    // In much of Europe this day has only 23 hours, yet one step still lands on the next date.
    EXPECT_EQ(NVOnTrack::addDays(QStringLiteral("2026-03-29"), 1), QStringLiteral("2026-03-30"));
    EXPECT_EQ(NVOnTrack::addDays(QStringLiteral("2024-03-01"), -1), QStringLiteral("2024-02-29"));
    EXPECT_EQ(NVOnTrack::addDays(QStringLiteral("2026-12-31"), 1), QStringLiteral("2027-01-01"));
    // An unreadable key comes back unchanged, so a loop that steps by addDays needs its own bound.
    EXPECT_EQ(NVOnTrack::addDays(QStringLiteral("not a day"), 3), QStringLiteral("not a day"));
}

TEST(NVOnTrackTest, ReadsTheEngineHistory)
{
    const QJsonObject history{
        {QStringLiteral("2026-03-18"),
         QJsonObject{{QStringLiteral("yt"), QStringLiteral("120.5")},
                     {QStringLiteral("ig"), 30},
                     {QStringLiteral("limit"), 600},
                     {QStringLiteral("yt_limit"), QStringLiteral("bad")},
                     {QStringLiteral("paid_seconds"), 12},
                     {QStringLiteral("paid_scroll"), QStringLiteral("true")},
                     {QStringLiteral("protection_off"), true}}},
        {QStringLiteral("2026-03-19"), QStringLiteral("not an object")},
    };
    // A numeric string is read as a number, and an unreadable limit is left unset without losing
    // the rest of the day. An entry that is not an object is dropped whole, hence one day from two
    // keys.
    const auto days = NVOnTrack::days(history);
    ASSERT_EQ(days.size(), 1);
    const Day d = days.value(QStringLiteral("2026-03-18"));
    EXPECT_EQ(d.yt, 120.5);
    EXPECT_EQ(d.ig, 30);
    EXPECT_EQ(d.limit, 600);
    EXPECT_FALSE(d.ytLimit);
    EXPECT_FALSE(d.igLimit);
    EXPECT_EQ(d.paidSeconds, 12);
    EXPECT_FALSE(d.paidScroll) << "a flag must be a JSON boolean";
    EXPECT_TRUE(d.protectionOff);
}

TEST(NVOnTrackTest, DaysAllTimeCountsCleanDaysBeforeToday)
{
    EXPECT_EQ(NVOnTrack::daysAllTime({}, kToday, kToday, 900, 900), 0);
    EXPECT_EQ(NVOnTrack::daysAllTime({}, back(5), kToday, 900, 900), 5);
    // The five days before today lose the paid one. Today is never part of the count, so its being
    // over changes nothing.
    EXPECT_EQ(NVOnTrack::daysAllTime({{back(2), paid()}, {kToday, over()}}, back(5), kToday, 900, 900), 4);
    EXPECT_EQ(NVOnTrack::daysAllTime({}, QStringLiteral("garbage"), kToday, 900, 900), 0)
        << "a first day after today as text counts nothing";
    // "0000" sorts before today as text, but addDays can't move it forward, so only the bound of
    // 36600 ends the count.
    EXPECT_EQ(NVOnTrack::daysAllTime({}, QStringLiteral("0000"), kToday, 900, 900), 36600)
        << "a first day that never steps is bounded";
}

TEST(NVOnTrackTest, StatusRawValues)
{
    EXPECT_EQ(NVOnTrack::rawValue(Status::onTrack), QStringLiteral("on_track"));
    EXPECT_EQ(NVOnTrack::statusFromRaw(QStringLiteral("rest")), Status::rest);
    // Only the raw spelling is accepted: the enumerator's own name gives no value rather than a
    // default status.
    EXPECT_FALSE(NVOnTrack::statusFromRaw(QStringLiteral("onTrack")));
}
