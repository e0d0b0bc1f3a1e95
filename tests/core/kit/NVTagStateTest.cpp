/*
 * Checks the words and the equality of tag states, with the current time passed in so that
 * countdowns are exact.
 */
#include "core/kit/NVTagState.h"

#include "core/l10n/NVText.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(NVTagStateTest, Words)
{
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'773'144'000, Qt::UTC);
    // 90 seconds ahead reads as 1:30.
    EXPECT_EQ(NVTagState::pending(now.addSecs(90)).word(now), tr(QStringLiteral("mac.sector.opensIn"), QStringLiteral("1:30")));
    // A time already past stops at 0:00 and does not go negative.
    EXPECT_EQ(NVTagState::pending(now.addSecs(-5)).word(now), tr(QStringLiteral("mac.sector.opensIn"), QStringLiteral("0:00")));
    EXPECT_EQ(NVTagState::of(NVTagState::Kind::door).word(now), NVTagState::of(NVTagState::Kind::open).word(now));
    EXPECT_NE(NVTagState::pending(now), NVTagState::pending(now.addSecs(1)));
    EXPECT_FALSE(NVTagState::of(NVTagState::Kind::on).word(now).isEmpty());
}

} // namespace
} // namespace nv
