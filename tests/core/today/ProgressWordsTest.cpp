/*
 * Checks the wording helpers for progress texts outside English: durations, day labels and
 * sentences looked up by key. Expected month and day names are asked of QLocale, not written out,
 * because its data can differ between Qt releases.
 */
#include "core/today/ProgressWords.h"

#include <QLocale>

#include <limits>

#include <gtest/gtest.h>

using namespace nv;

TEST(ProgressWordsTest, DurationOutsideEnglishCountsStartedMinutes)
{
    // Seconds round up to started minutes: 3541 is 59 minutes and one second, so it counts as 60
    // and reads "1 h 0 min". The minutes stay even when they are zero. Negative, infinite and
    // absurdly large input gives "0 min".
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{59, "1 min"}, {0, "0 min"}, {-30, "0 min"}, {3540, "59 min"}, {3541, "1 h 0 min"}, {3600, "1 h 0 min"},
                 {7380, "2 h 3 min"}, {1e300, "0 min"}, {std::numeric_limits<double>::infinity(), "0 min"}};
    for (const auto& c : cases)
        EXPECT_EQ(ProgressWords::duration(c.seconds, QStringLiteral("de")), c.text) << c.seconds;
}

TEST(ProgressWordsTest, DayLabelsTakeTheLanguagesNames)
{
    const QLocale de(QStringLiteral("de"));
    const QString dec = de.monthName(12, QLocale::ShortFormat);
    EXPECT_EQ(ProgressWords::dayLabel(QStringLiteral("8 – 14 Dec"), QStringLiteral("de")), u"8 – 14 " + dec);
    EXPECT_EQ(ProgressWords::dayLabel(QStringLiteral("Mon 8 Dec"), QStringLiteral("de")),
              de.dayName(1, QLocale::ShortFormat) + u" 8 " + dec);

    const QLocale hi(QStringLiteral("hi_IN"));
    EXPECT_EQ(ProgressWords::dayLabel(QStringLiteral("Sun 29 Nov"), QStringLiteral("hi")),
              hi.dayName(7, QLocale::ShortFormat) + u" 29 " + hi.monthName(11, QLocale::ShortFormat));

    // Both English short forms of a month reach the same name.
    const QString gbSep = QLocale(QStringLiteral("en_GB")).monthName(9, QLocale::ShortFormat);
    // Depending on the locale data, the two forms may be "Sept" and "Sep", so a lookup that knows
    // only one of them would fail here.
    const QString usSep = QLocale(QStringLiteral("en_US")).monthName(9, QLocale::ShortFormat);
    const QString sep = de.monthName(9, QLocale::ShortFormat);
    EXPECT_EQ(ProgressWords::dayLabel(gbSep, QStringLiteral("de")), sep);
    EXPECT_EQ(ProgressWords::dayLabel(usSep, QStringLiteral("de")), sep);

    // English is left as it is, and so is any word that is not an English name.
    EXPECT_EQ(ProgressWords::dayLabel(QStringLiteral("Mon 8 Dec"), QStringLiteral("en")), "Mon 8 Dec");
    // The double space must survive, so the label cannot be split and joined again with single
    // spaces.
    EXPECT_EQ(ProgressWords::dayLabel(QStringLiteral("Week 23  x"), QStringLiteral("de")), "Week 23  x");
}

TEST(ProgressWordsTest, SayFallsBackToTheFilledEnglish)
{
    // The unknown key forces the fallback, which is still filled in: "%1$@" takes the 3 and "%%"
    // becomes one percent sign.
    const QuobiStrings::Args args{QuobiStrings::Arg::text(QStringLiteral("3"))};
    EXPECT_EQ(ProgressWords::say(QStringLiteral("no.such.key.anywhere"), args, QStringLiteral("%1$@ of 100 %%"),
                                 QStringLiteral("hi")),
              "3 of 100 %");
}
