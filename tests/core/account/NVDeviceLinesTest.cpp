/*
 * Checks the row texts of NVAsleep and NVUnconfirmed, which name a start time when one is given;
 * both moments share a day, so 09:07 stands without a date.
 */
#include "core/account/NVDeviceLines.h"

#include <gtest/gtest.h>

TEST(NVDeviceLinesTest, SayAsleepOrNotConfirmedWithSinceWhenKnown)
{
    const QDateTime now(QDate(2026, 5, 4), QTime(18, 0), Qt::LocalTime);
    const QDateTime morning(QDate(2026, 5, 4), QTime(9, 7), Qt::LocalTime);
    EXPECT_EQ(nv::NVAsleep::row(std::nullopt, now, "en"), "Asleep");
    EXPECT_EQ(nv::NVAsleep::row(morning, now, "en"), "Asleep since 09:07");
    EXPECT_EQ(nv::NVUnconfirmed::row(std::nullopt, now, "en"), "Not confirmed yet");
    EXPECT_EQ(nv::NVUnconfirmed::row(morning, now, "en"), "Not confirmed since 09:07");
}
