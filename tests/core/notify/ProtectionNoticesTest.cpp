#include "core/notify/ProtectionNotices.h"

#include <gtest/gtest.h>

using namespace nv;

// The owner's warning speaks as the Today scene does: under a minute in words.
TEST(ProtectionNoticesTest, TheOwnersWarningSaysUnderAMinuteInWords)
{
    EXPECT_EQ(ProtectionNotices::ownerWarning(QStringLiteral("chase"), 2).title,
              QStringLiteral("Only 2 min left today. Time to stop?"));
    EXPECT_EQ(ProtectionNotices::ownerWarning(QStringLiteral("chase"), 0).title,
              QStringLiteral("Less than a minute left today. Time to stop?"));
}
