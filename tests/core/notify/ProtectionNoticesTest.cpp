#include "core/notify/ProtectionNotices.h"

#include <gtest/gtest.h>

using namespace nv;

// The owner's warning speaks as the Today scene does: whole minutes, never fewer than none.
TEST(ProtectionNoticesTest, TheOwnersWarningCountsWholeMinutes)
{
    EXPECT_EQ(ProtectionNotices::ownerWarning(QStringLiteral("chase"), 2).title,
              QStringLiteral("Only 2 min left today. Time to stop?"));
    EXPECT_EQ(ProtectionNotices::ownerWarning(QStringLiteral("chase"), 0).title,
              QStringLiteral("Only 0 min left today. Time to stop?"));
}
