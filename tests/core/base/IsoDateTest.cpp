/*
 * Holds IsoDate against Qt's own yyyy-MM-dd text in both directions and checks that parsing is
 * strict.
 */
#include "core/base/IsoDate.h"

#include <gtest/gtest.h>

using namespace nv;

TEST(IsoDateTest, WritesAndReadsWhatTheDateFormatterDoes)
{
    const QString format = QStringLiteral("yyyy-MM-dd");
    // Every day of a leap year and of the years around it, and the far ends.
    for (QDate d(2023, 12, 1); d <= QDate(2025, 1, 31); d = d.addDays(1)) {
        ASSERT_EQ(IsoDate::text(d), d.toString(format));
        ASSERT_EQ(IsoDate::parse(d.toString(format)), d);
    }
    // Short years need leading zeros: 999 is written as 0999.
    for (const QDate d : {QDate(1, 1, 1), QDate(999, 3, 4), QDate(9999, 12, 31)}) {
        EXPECT_EQ(IsoDate::text(d), d.toString(format));
        EXPECT_EQ(IsoDate::parse(IsoDate::text(d)), d);
    }
    EXPECT_EQ(IsoDate::text(QDate()), QString());
}

TEST(IsoDateTest, AnythingButAWholeKeyIsNoDate)
{
    // Impossible days, missing digits, other separators, blanks, a sign and year 0. The last key
    // starts with a full-width 2, which counts as a digit in Unicode but not here.
    for (const char* key : {"", "2026-02-30", "2026-13-01", "2026-1-05", "2026-01-5", "2026/01/05", " 2026-01-05",
                            "2026-01-05 ", "2026-01-0x", "+026-01-05", "0000-01-01", "２026-01-05"})
        EXPECT_FALSE(IsoDate::parse(QString::fromUtf8(key)).isValid()) << key;
    EXPECT_EQ(IsoDate::parse(u"2024-02-29"), QDate(2024, 2, 29));
}
