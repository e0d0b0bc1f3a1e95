#include "core/setup/NVAdjustCopy.h"
#include "core/setup/NVDayAdjust.h"

#include <gtest/gtest.h>

#include <limits>

namespace nv {
namespace {

TEST(NVAdjustCopyTest, Note)
{
    EXPECT_EQ(NVAdjustCopy::note(1800, 2400), u"30 + 10 today");
    EXPECT_EQ(NVAdjustCopy::note(1800, 1500), u"30 \u2212 5 today");
    EXPECT_FALSE(NVAdjustCopy::note(900, 930)) << "both 15 whole minutes";
    EXPECT_EQ(NVAdjustCopy::note(900, 960), u"15 + 1 today");
    EXPECT_FALSE(NVAdjustCopy::note(900, std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(NVAdjustCopy::note(std::numeric_limits<double>::quiet_NaN(), 900));
    EXPECT_FALSE(NVAdjustCopy::note(900, 1e300));
}

TEST(NVAdjustCopyTest, SpokenAndRuleLines)
{
    EXPECT_EQ(NVAdjustCopy::door1Spoken(2), u"3 min now. Closed today after 2 hard days. Back tomorrow.");
    EXPECT_EQ(NVAdjustCopy::lineOn(NVAdjustNumbers{}),
              u"After 3 good days in a row, you get 10 more minutes the next day. After 2 hard days in a row, the "
              "next day is one step stricter.");
    EXPECT_TRUE(NVAdjustCopy::lineOn(NVAdjustNumbers{3, 1, 2, 5}).contains(u"you get 1 more minute the next day"));
}

TEST(NVAdjustCopyTest, TurningOff)
{
    EXPECT_TRUE(NVAdjustCopy::offAsked(std::nullopt).contains(u"random 3 to 4 days"));
    EXPECT_TRUE(NVAdjustCopy::offAsked(QStringLiteral("Fri 13 Mar")).contains(u"Fri 13 Mar"));
    EXPECT_TRUE(NVAdjustCopy::waiting(std::nullopt).contains(u"random 3 to 4 days"));
    EXPECT_TRUE(NVAdjustCopy::waiting(QStringLiteral("Fri 13 Mar")).contains(u"Fri 13 Mar"));
}

TEST(NVAdjustCopyTest, HowDaysCount)
{
    const auto ones = NVAdjustCopy::sections(NVAdjustNumbers{1, 1, 1, 1});
    ASSERT_EQ(ones.size(), 9);
    EXPECT_EQ(ones[3].first, u"After 1 good day in a row");
    EXPECT_TRUE(ones[3].second.endsWith(u"each get 1 more minute."));
    EXPECT_EQ(ones[4].first, u"After 1 hard day in a row");
    EXPECT_TRUE(ones[4].second.contains(u"each get 1 minute less, never below 5."));
    const auto defaults = NVAdjustCopy::sections(NVAdjustNumbers{});
    EXPECT_TRUE(defaults[3].first.contains(u"3"));
    EXPECT_TRUE(defaults[4].second.contains(u"5"));
    EXPECT_FALSE(defaults[4].second.contains(u"minute less"));
}

} // namespace
} // namespace nv

// Each part of rows 4 and 5 goes by its own number: from 2 the catalog's text
// with the digits as its argument, below 2 (0 and negatives too) the line
// built here, which says "day" and "minute" for one.
TEST(NVAdjustCopyTest, RowsFourAndFiveBelowTwoAndFromTwo)
{
    const QString goodBody = QStringLiteral("The next day, from 04:00 until midnight, YouTube and Instagram each get ");
    const QString hardBody =
        QStringLiteral("The next day, from 04:00 until midnight, is one step stricter: YouTube and Instagram each get ");
    const QString hardTail = QStringLiteral(
        " less, never below 5. If one of them is already at 5 minutes, door 1 (\u201C3 min now\u201D) is closed that day.");
    const struct {
        qint64 n;
        QString goodH, goodT, hardH, hardT;
    } cases[] = {
        {-1, "After -1 good days in a row", goodBody + "-1 more minute.", "After -1 hard days in a row",
         hardBody + "-1 minute" + hardTail},
        {0, "After 0 good days in a row", goodBody + "0 more minute.", "After 0 hard days in a row",
         hardBody + "0 minute" + hardTail},
        {1, "After 1 good day in a row", goodBody + "1 more minute.", "After 1 hard day in a row",
         hardBody + "1 minute" + hardTail},
        {2, "After 2 good days in a row", goodBody + "2 more minutes.", "After 2 hard days in a row",
         hardBody + "2 minutes" + hardTail},
        {12, "After 12 good days in a row", goodBody + "12 more minutes.", "After 12 hard days in a row",
         hardBody + "12 minutes" + hardTail},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        const auto rows = nv::NVAdjustCopy::sections(nv::NVAdjustNumbers{c.n, c.n, c.n, c.n});
        ASSERT_EQ(rows.size(), 9);
        EXPECT_EQ(rows[3].first, c.goodH);
        EXPECT_EQ(rows[3].second, c.goodT);
        EXPECT_EQ(rows[4].first, c.hardH);
        EXPECT_EQ(rows[4].second, c.hardT);
    }
    // Each part follows its own number.
    const auto mixed = nv::NVAdjustCopy::sections(nv::NVAdjustNumbers{1, 10, 3, 1});
    EXPECT_EQ(mixed[3].first, "After 1 good day in a row");
    EXPECT_EQ(mixed[3].second, goodBody + "10 more minutes.");
    EXPECT_EQ(mixed[4].first, "After 3 hard days in a row");
    EXPECT_EQ(mixed[4].second, hardBody + "1 minute" + hardTail);
}

TEST(NVAdjustCopyTest, NumbersFollowTodaysAdjustment)
{
    using nv::NVDayAdjust;
    using nv::NVAdjustNumbers;
    namespace NVAdjustCopy = nv::NVAdjustCopy;
    const auto adjust = [](NVDayAdjust::Kind kind, qint64 seconds, qint64 days) {
        NVDayAdjust a;
        a.kind = kind;
        a.seconds = seconds;
        a.days = days;
        return std::optional<NVDayAdjust>(a);
    };
    using K = NVDayAdjust::Kind;
    EXPECT_EQ(NVAdjustCopy::numbers(std::nullopt), (NVAdjustNumbers{3, 10, 2, 5}));
    EXPECT_EQ(NVAdjustCopy::numbers(adjust(K::reward, 600, 4)), (NVAdjustNumbers{4, 10, 2, 5}));
    EXPECT_EQ(NVAdjustCopy::numbers(adjust(K::tighten, 45, 3)), (NVAdjustNumbers{3, 10, 3, 1}))
        << "a tightening under a minute still counts as one";
    EXPECT_EQ(NVAdjustCopy::numbers(adjust(K::tighten, 600, 2)), (NVAdjustNumbers{3, 10, 2, 10}));
}
