// The Today pass door: when it applies, its lock line, and the running
// pass's count-down text.
#include "core/focus/PassRowModel.h"
#include "core/focus/V3PassClock.h"
#include "PassFixtures.h"

#include <gtest/gtest.h>

using namespace nv;
using test::passNow;

namespace {
const V3Words kRowW{QStringLiteral("en")};
} // namespace

TEST(PassRowModelTest, ADoorOnlyWhilePassesAreOnSaleAndNoneIsOpen)
{
    const QDateTime now = passNow();
    const auto row = PassRowModel::make(test::passPricing(), {}, std::nullopt, now, QTimeZone::utc(), kRowW);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->title, "Scrolling pass");
    EXPECT_EQ(row->line, "Opens Shorts and Reels for a short while");
    EXPECT_FALSE(row->locked);

    struct Case {
        const char* name;
        std::optional<V3Pricing> pricing;
        V3ScrollState scroll;
    };
    // Each case breaks one condition and leaves the others as they were for the door above. The
    // last one has a pass with 60 seconds still to run.
    const QList<Case> none{
        {"no price list", std::nullopt, {}},
        {"wallet off", test::passPricing({{"wallet_active", false}}), {}},
        {"not sold", test::passPricing({{"sold", false}}), {}},
        {"no passes", test::passPricing({{"items", QJsonArray{}}}), {}},
        {"a pass is open", test::passPricing(), test::passScroll({{"open_until", test::passSeconds(now) + 60}})},
    };
    for (const Case& c : none)
        EXPECT_FALSE(PassRowModel::make(c.pricing, c.scroll, std::nullopt, now, QTimeZone::utc(), kRowW)) << c.name;

    // 86400 seconds after Thursday 10:00 UTC is Friday 10:00. Unlike an open pass, a lock keeps
    // the door on screen and changes its line.
    const auto locked = PassRowModel::make(test::passPricing(),
                                           test::passScroll({{"lock_until", test::passSeconds(now) + 86400}}),
                                           std::nullopt, now, QTimeZone::utc(), kRowW);
    ASSERT_TRUE(locked);
    EXPECT_TRUE(locked->locked);
    EXPECT_EQ(locked->line, "Passes open again on Friday 6 Mar.");
}

TEST(PassRowModelTest, TheRunningLineCountsDownInWholeSeconds)
{
    const QDateTime now = passNow();
    const double t = test::passSeconds(now);
    const QJsonObject last{{"n", 2}, {"max", 3}, {"minutes", 15}, {"until", t + 125}};
    // The scroll state is read with a time one second before `now`, so an end equal to `now` still
    // lies ahead at reading, and running() is asked about the exact moment the pass ends.
    const auto at = [&](QJsonObject scroll, std::optional<V3Pricing> pricing = test::passPricing()) {
        return PassRowModel::running(test::passScroll(scroll, now.addSecs(-1)), pricing, now, QTimeZone::utc(), kRowW);
    };
    EXPECT_EQ(at({{"open_until", t + 125}, {"last", last}}), "Pass 2 of 3 today · 2:05");
    // Part seconds are cut off, not rounded: 59.9 shows 0:59.
    EXPECT_EQ(at({{"open_until", t + 59.9}, {"last", last}}), "Pass 2 of 3 today · 0:59");
    // Half a second left still counts as running and shows 0:00; only at zero left, as in the next
    // check, is there no text.
    EXPECT_EQ(at({{"open_until", t + 0.5}, {"last", last}}), "Pass 2 of 3 today · 0:00");
    EXPECT_FALSE(at({{"open_until", t}, {"last", last}}));
    // Without a price list the daily number is 3; without a last pass, today's entry counts.
    EXPECT_EQ(at({{"open_until", t + 60}, {"days", QJsonObject{{"2026-03-05", 1}}}}, std::nullopt),
              "Pass 1 of 3 today · 1:00");
    // The only entry is for 4 March while `now` is 5 March, so today's count is 0 even though a
    // pass is open.
    EXPECT_EQ(at({{"open_until", t + 60}, {"days", QJsonObject{{"2026-03-04", 2}}}}), "Pass 0 of 3 today · 1:00");
}

TEST(PassRowModelTest, PassClockTexts)
{
    // 125 seconds are 2 × 60 + 5.
    EXPECT_EQ(V3PassClock::left(125), "2:05");
    EXPECT_EQ(V3PassClock::left(59.9), "0:59");
    EXPECT_EQ(V3PassClock::left(-3), "0:00");
    // Converting NaN or a value out of range to an integer is undefined in C++, so both need
    // handling before the conversion. Here NaN counts as nothing left.
    EXPECT_EQ(V3PassClock::left(std::nan("")), "0:00");
    // Huge values are held at 2147483647 seconds.
    EXPECT_EQ(V3PassClock::left(1e300), V3PassClock::left(2147483647.0));
    // The day of the passes is the zone's day.
    const QDateTime late(QDate(2026, 3, 5), QTime(23, 30), QTimeZone::utc());
    EXPECT_EQ(V3PassClock::dayKey(late, QTimeZone::utc()), "2026-03-05");
    // 23:30 UTC is 05:00 the next morning in Kolkata, so the same moment belongs to the next day's
    // count.
    EXPECT_EQ(V3PassClock::dayKey(late, QTimeZone("Asia/Kolkata")), "2026-03-06");
    // A time too far ahead is cut to the year 9999 instead of giving an invalid date.
    EXPECT_EQ(V3PassClock::moment(1e300).date().year(), 9999);
}
