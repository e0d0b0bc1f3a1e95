/*
 * Checks how a list of added categories becomes a map of starting levels.
 */
#include "core/setup/NVSimpleSetup.h"

#include <gtest/gtest.h>

using namespace nv;

TEST(NVSimpleSetupTest, AddedCategoriesStartAtThree)
{
    // The second list decides the keys: "betting" isn't in it and is left out, and the repeated
    // "social" gives one entry.
    const QMap<QString, qint64> levels = NVSimpleSetup::levels(
        {QStringLiteral("social"), QStringLiteral("betting")},
        {QStringLiteral("social"), QStringLiteral("gaming"), QStringLiteral("social")});
    EXPECT_EQ(levels, (QMap<QString, qint64>{{QStringLiteral("social"), 3}, {QStringLiteral("gaming"), 0}}));
    EXPECT_TRUE(NVSimpleSetup::levels({QStringLiteral("social")}, {}).isEmpty());
}
