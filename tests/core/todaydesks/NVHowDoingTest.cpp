/*
 * Checks the texts that tell a person how they are doing: the headline, the line below it and
 * today's won-back time. One object is changed step by step, so each check also depends on the
 * fields set before it.
 */
#include "core/todaydesks/NVHowDoing.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"

#include <gtest/gtest.h>

using namespace nv;
using Line = NVHowDoing::Line;

TEST(NVHowDoingTest, Texts)
{
    const QString en = QStringLiteral("en");
    NVHowDoing how;
    how.line = Line::firstWeek(2);
    EXPECT_EQ(how.bigText(en), tr("mac.today.freshStart", inLanguage(en)));
    how.line = Line::firstWeek(1);
    EXPECT_EQ(how.bigText(en), tr("mac.today.day1", inLanguage(en)));
    // The line is still firstWeek(1) here, so a known day count takes precedence over the
    // first-week headline.
    how.days = 1;
    EXPECT_EQ(how.bigText(en), "1 day on track");
    EXPECT_EQ(NVHowDoing::daysText(0, en), QuobiLocale::text("today2.onTrack", {QuobiStrings::Arg::number(0)}, en));
    EXPECT_NE(NVHowDoing::daysText(5, en).indexOf("5"), -1);

    EXPECT_EQ(how.todayText(en), std::nullopt);
    // Zero is a figure and gets a text; only an absent value gives none.
    how.todayMinutes = 0;
    EXPECT_EQ(how.todayText(en), "0 min won back today");
    how.todayMinutes = 65;
    EXPECT_EQ(how.todayText(en), "1 h 5 min won back today");

    how.line = Line::weekVs(125, 60);
    EXPECT_EQ(how.lineText(en), "2 h 5 min this week, 1 h last week");
    how.line = Line::wonBack(45);
    EXPECT_EQ(how.lineText(en), "45 min won back this week");
    how.line = Line::firstWeek(3);
    EXPECT_EQ(how.lineText(en), "Day 3 of your first week");
    how.line.reset();
    EXPECT_EQ(how.lineText(en), std::nullopt);
}

TEST(NVHowDoingTest, Duration)
{
    // Negative minutes count as zero. Whole hours drop the minutes, so 120 is "2 h" while 125 is
    // "2 h 5 min".
    const std::pair<qint64, const char*> cases[] = {
        {-5, "0 min"}, {59, "59 min"}, {60, "1 h"}, {61, "1 h 1 min"}, {120, "2 h"}, {125, "2 h 5 min"}};
    for (const auto& [minutes, want] : cases)
        EXPECT_EQ(NVHowDoing::duration(minutes), want) << minutes;
}
