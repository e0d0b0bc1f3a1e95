#include "core/todaydesks/TodayFacts.h"

#include <gtest/gtest.h>

using namespace nv;
using Streak = TodayFacts::Streak;

TEST(TodayFactsTest, StreakRaisedToTheServersOnlyWhenItMayReachFurther)
{
    EXPECT_EQ(TodayFacts::raised({5, true}, 12), (Streak{12, false}));
    EXPECT_EQ(TodayFacts::raised({5, true}, 3), (Streak{5, true}));
    EXPECT_EQ(TodayFacts::raised({5, false}, 12), (Streak{5, false}));
    EXPECT_EQ(TodayFacts::raised({5, true}, std::nullopt), (Streak{5, true}));
}

TEST(TodayFactsTest, OffDevice)
{
    const auto device = [](const char* name, std::optional<bool> on, std::optional<bool> confirmed, bool self = false,
                           bool asleep = false) {
        NVDevice d;
        d.name = name;
        d.protectionOn = on;
        d.offConfirmed = confirmed;
        d.isThisDevice = self;
        d.asleep = asleep;
        return d;
    };
    const QList<NVDevice> devices{device("this", false, true, true), device("asleep", false, true, false, true),
                                  device("unknown", std::nullopt, true), device("unconfirmed", false, false),
                                  device("unstated", false, std::nullopt), device("later", false, true)};
    ASSERT_TRUE(TodayFacts::firstOffDevice(devices));
    EXPECT_EQ(TodayFacts::firstOffDevice(devices)->name, "unstated");
    EXPECT_EQ(TodayFacts::firstOffDevice(devices.mid(0, 4)), std::nullopt);
}

TEST(TodayFactsTest, DurationParts)
{
    const auto numbers = [](double seconds) {
        QStringList out;
        for (const NVKPI::Part& p : TodayFacts::durationParts(seconds))
            if (!p.isUnit)
                out << p.text;
        return out;
    };
    EXPECT_EQ(numbers(3599), (QStringList{"1", "0"}));
    EXPECT_EQ(numbers(29), QStringList{"0"});
    EXPECT_EQ(numbers(30), QStringList{"1"});
    EXPECT_EQ(numbers(-600), QStringList{"0"});
}
