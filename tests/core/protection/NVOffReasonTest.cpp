/*
 * Checks that reason codes are sorted into the kinds of NVOffReason, and that a kind gives its
 * text key.
 */
#include "core/protection/NVOffReason.h"

#include <QList>

#include <gtest/gtest.h>

using namespace nv;

TEST(NVOffReasonTest, SortsReasonCodes)
{
    struct Case {
        std::optional<QString> code;
        NVOffReason expected;
    };
    // Letter case does not matter, but the spelling does: "NO_HEARTBEAT" is silent, while the same
    // words with a space are unknown. A missing code is unknown as well.
    const QList<Case> cases{
        {QStringLiteral("NO_HEARTBEAT"), NVOffReason::silent},
        {QStringLiteral("no heartbeat"), NVOffReason::unknown},
        {std::nullopt, NVOffReason::unknown},
        {QStringLiteral("no_check_in"), NVOffReason::noCheckIn},
        {QStringLiteral("vpn_disabled"), NVOffReason::service},
        {QStringLiteral("Screen_Time_Revoked"), NVOffReason::permission},
        {QStringLiteral("uninstalled"), NVOffReason::removed},
        {QStringLiteral("self_check"), NVOffReason::selfCheck},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OffReason::of(c.code), c.expected) << c.code.value_or(QStringLiteral("(none)")).toStdString();
    EXPECT_EQ(OffReason::key(NVOffReason::noCheckIn), QStringLiteral("mac.alert.reason.noCheckIn"));
}
