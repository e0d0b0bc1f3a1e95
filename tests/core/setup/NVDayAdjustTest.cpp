/*
 * Checks how the JSON for one day's adjustment becomes a time budget, a streak and a line of text,
 * and how the switch for adjustments is read. The tests pass in a fixed now, a clock offset and
 * today's date, so results don't depend on when they run. Input that can't be used as a whole
 * comes back as an empty optional, while a bad line or day count is dropped and the rest is kept.
 */
#include "core/setup/NVAdjustCopy.h"
#include "core/setup/NVAdjustSwitch.h"
#include "core/setup/NVDayAdjust.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// 1700000000 is 2023-11-14 22:13:20 UTC, so kToday has to follow if this moves to another day.
const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
const QString kToday = QStringLiteral("2023-11-14");

QJsonValue obj(const QString& json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

std::optional<NVDayAdjust> parse(const QString& json, std::optional<NVDayAdjust::Limits> limits = std::nullopt,
                                 double offset = 0, std::optional<QString> today = kToday)
{
    return NVDayAdjust::parse(obj(json), kNow, offset, today, limits);
}

} // namespace

TEST(NVDayAdjustTest, SecondsAndShape)
{
    // 45 seconds is refused rather than raised to 60, while 1200 is accepted and lowered to 900.
    EXPECT_FALSE(parse(R"({"day": "2023-11-14", "kind": "reward", "seconds": 45})"));
    EXPECT_EQ(parse(R"({"day": "2023-11-14", "kind": "reward", "seconds": 60})")->seconds, 60);
    EXPECT_EQ(parse(R"({"day": "2023-11-14", "kind": "reward", "seconds": 1200})")->seconds, 900);
    EXPECT_FALSE(parse(R"({"day": "2023-11-14", "kind": "reward", "seconds": "600"})"));
    // Tighten needs no seconds and gets 300; its budget is 300 even when 2000 is sent. A reward is
    // added on top instead: 900 + 600 = 1500.
    EXPECT_EQ(parse(R"({"day": "2023-11-14", "kind": "tighten"})")->seconds, 300);
    EXPECT_EQ(parse(R"({"day": "2023-11-14", "kind": "tighten", "seconds": 2000})")->budget(900), 300);
    EXPECT_EQ(parse(R"({"day": "2023-11-14", "kind": "reward", "seconds": 600})")->budget(900), 1500);
    // The day must have the right shape as well as equal today. 2023-1-05 fails on its one-digit
    // month, while 9999-99-99 passes because no calendar is consulted.
    EXPECT_FALSE(parse(R"({"day": "2023-1-05", "kind": "tighten"})", std::nullopt, 0, QStringLiteral("2023-1-05")));
    EXPECT_TRUE(parse(R"({"day": "9999-99-99", "kind": "tighten"})", std::nullopt, 0, QStringLiteral("9999-99-99")));
    EXPECT_FALSE(parse(R"({"day": "2023-11-14", "kind": "Reward", "seconds": 600})"));
    EXPECT_FALSE(NVDayAdjust::parse(QJsonValue(3), kNow, 0, kToday, std::nullopt));
}

TEST(NVDayAdjustTest, DayOrUntil)
{
    EXPECT_FALSE(parse(R"({"day": "2023-11-13", "kind": "tighten"})"));
    EXPECT_FALSE(parse(R"({"day": "2023-11-14", "kind": "tighten"})", std::nullopt, 0, std::nullopt));
    // An until takes the place of the comparison with today: the day is years old and today is
    // unknown, yet the adjustment holds.
    const auto soon = parse(QStringLiteral(R"({"day": "2020-01-01", "kind": "tighten", "until": %1})").arg(1700000600),
                            std::nullopt, 0, std::nullopt);
    ASSERT_TRUE(soon);
    EXPECT_EQ(soon->until, kNow.addSecs(600));
    // An end 27 hours ahead is too far off, and one that passed a second ago is too late.
    EXPECT_FALSE(parse(QStringLiteral(R"({"day": "2020-01-01", "kind": "tighten", "until": %1})").arg(1700000000 + 27 * 3600)));
    EXPECT_FALSE(parse(QStringLiteral(R"({"day": "2020-01-01", "kind": "tighten", "until": %1})").arg(1699999999)));
    // The server's clock runs 600 s ahead: its "until" is 600 s earlier here.
    const auto shifted = parse(QStringLiteral(R"({"day": "x", "kind": "tighten", "until": %1})").arg(1700001200),
                               std::nullopt, 600);
    EXPECT_FALSE(shifted); // "x" is not a day
    // The offset is subtracted from until: 1700001200 - 600 = 1700000600, which is kNow plus 600
    // seconds.
    const auto moved = parse(QStringLiteral(R"({"day": "2020-01-01", "kind": "tighten", "until": %1})").arg(1700001200),
                             std::nullopt, 600);
    EXPECT_EQ(moved->until, kNow.addSecs(600));
}

TEST(NVDayAdjustTest, LinesDoorsAndStreak)
{
    EXPECT_FALSE(parse(R"({"day": "2023-11-14", "kind": "reward", "seconds": 600, "door1_closed": true})")->door1Closed);
    const auto reward = parse(R"({"day": "2023-11-14", "kind": "reward", "seconds": 600})");
    // With no line sent, the text is built from the seconds, 600 / 60 = 10 minutes. With no days
    // either, the streak falls back to 3 for a reward and to 2 for tighten.
    EXPECT_EQ(reward->line, u"+10 minutes today: 3 good days in a row");
    EXPECT_EQ(reward->streak(), 3);
    // 0 and 401 are out of range, so days stays empty but the reward itself survives.
    EXPECT_FALSE(parse(R"({"day": "2023-11-14", "kind": "reward", "seconds": 600, "days": 0})")->days);
    EXPECT_FALSE(parse(R"({"day": "2023-11-14", "kind": "reward", "seconds": 600, "days": 401})")->days);
    // Without a days field the streak is read from the number in the sent line, so the two agree.
    EXPECT_EQ(parse(R"({"day": "2023-11-14", "kind": "reward", "seconds": 600, "line": "Nice: 12 good days"})")->streak(), 12);

    const QString long160(160, u'a');
    const auto line = [](const QString& l) {
        QJsonObject o = obj(R"({"day": "2023-11-14", "kind": "reward", "seconds": 600})").toObject();
        o.insert(QStringLiteral("line"), l);
        return NVDayAdjust::parse(o, kNow, 0, kToday, std::nullopt)->line;
    };
    // A line may have 160 characters; a longer one is replaced by the built-in line, not cut.
    // Blank text, an inner tab or a zero-width joiner has the same effect, while outer spaces are
    // just trimmed.
    EXPECT_EQ(line(long160), long160);
    EXPECT_EQ(line(long160 + u'a'), reward->line);
    EXPECT_EQ(line(QStringLiteral("  \n ")), reward->line);
    EXPECT_EQ(line(QStringLiteral("a\tb")), reward->line);
    EXPECT_EQ(line(QStringLiteral("a\u200Db")), reward->line);
    EXPECT_EQ(line(QStringLiteral("  kept  ")), u"kept");

    const QString tight = QStringLiteral(R"({"day": "2023-11-14", "kind": "tighten", "door1_closed": true})");
    EXPECT_TRUE(parse(tight)->line.startsWith(u"Door 1 is closed today after 2 hard days"));
    // The limits decide whether the door is mentioned: 300 and 300 keep it, 600 and 300 give the
    // general sentence, though door1_closed is true in both.
    EXPECT_TRUE(parse(tight, NVDayAdjust::Limits{300, 300})->line.startsWith(u"Door 1 is closed today after "));
    EXPECT_EQ(parse(tight, NVDayAdjust::Limits{600, 300})->line, u"One step stricter today after 2 hard days");
    EXPECT_EQ(parse(tight)->streak(), 2);
}

TEST(NVAdjustCopyTest, CountsAndRewardLine)
{
    EXPECT_EQ(NVAdjustCopy::days(1, QStringLiteral("hard")), u"1 hard day");
    EXPECT_EQ(NVAdjustCopy::days(0, QStringLiteral("hard")), u"0 hard days");
    // Minutes are rounded down, so 119 seconds reads as 1 minute.
    EXPECT_TRUE(NVAdjustCopy::rewardLine(119, 3).startsWith(u"+1 minute today: "));
    EXPECT_TRUE(NVAdjustCopy::rewardLine(120, 3).startsWith(u"+2 minutes today: "));
}

TEST(NVAdjustSwitchTest, ReadsTheSwitch)
{
    const auto read = [](const char* json, double offset = 0) {
        return NVAdjustSwitch::fromJson(QJsonDocument::fromJson(json).object(), offset);
    };
    EXPECT_FALSE(read("{}"));
    EXPECT_FALSE(read(R"({"enabled": 1})"));
    // With enabled false, off_requested and off_at are both ignored.
    const auto off = read(R"({"enabled": false, "off_requested": true, "off_at": 5})");
    EXPECT_FALSE(off->offUndrawn);
    EXPECT_FALSE(off->offAt);
    EXPECT_FALSE(off->waiting());
    // A nested adjustments object wins over the outer fields, so enabled is true. The offset is
    // taken off the time: 1000 - 100 = 900.
    const auto on = read(R"({"adjustments": {"enabled": true, "off_at": 1000}, "enabled": false})", 100);
    EXPECT_TRUE(on->enabled);
    EXPECT_EQ(on->offAt, QDateTime::fromSecsSinceEpoch(900, Qt::UTC));
    EXPECT_TRUE(on->waiting());
    // A request without a time is kept as offUndrawn. When adjustments is not an object, the outer
    // fields are read instead.
    EXPECT_TRUE(read(R"({"enabled": true, "off_requested": true})")->offUndrawn);
    EXPECT_TRUE(read(R"({"adjustments": 3, "enabled": true})")->enabled);
}
