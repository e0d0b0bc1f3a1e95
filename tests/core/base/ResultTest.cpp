/*
 * Checks that a Result tells a value from an error and that valueOr gives the fallback for an
 * error.
 */
#include "core/base/Result.h"

#include <QString>

#include <gtest/gtest.h>

TEST(ResultTest, HoldsAValueOrAnError)
{
    nv::Result<int, QString> good = 3;
    nv::Result<int, QString> bad = nv::err(QString("no"));
    EXPECT_TRUE(good.ok());
    EXPECT_EQ(good.value(), 3);
    EXPECT_FALSE(bad);
    EXPECT_EQ(bad.error(), "no");
    EXPECT_EQ(bad.valueOr(7), 7);
}
