/*
 * Checks which texts count as an agreement version, and the consent values and demo state found
 * without any setup.
 */
#include "core/install/DemoTestBuild.h"
#include "core/install/NVInstallConsent.h"
#include "core/install/NVTesterAgreement.h"

#include <gtest/gtest.h>

using namespace nv;

TEST(NVTesterAgreementTest, AVersionIsARealCalendarDate)
{
    EXPECT_TRUE(NVTesterAgreement::isVersion("2026-11-09"));
    // 29 February passes in a leap year only: 2028 divides by 4, 2027 does not.
    EXPECT_TRUE(NVTesterAgreement::isVersion("2028-02-29"));
    // Some have the right shape but name no real day; the others break the shape itself.
    for (const char* bad : {"2026-02-30", "2027-02-29", "2026-13-01", "2026-1-9", "2026-11-09 ", "x2026-11-09",
                            "", "20261109", "2026/11/09"})
        EXPECT_FALSE(NVTesterAgreement::isVersion(QString::fromUtf8(bad))) << bad;
}

TEST(NVTesterAgreementTest, ConsentAndDemoStateDefaults)
{
    EXPECT_EQ(NVInstallConsent::installerEnv(),
              (QMap<QString, QString>{{"NV_INSTALL_TERMS", "2026-11-09"}, {"NV_INSTALL_NOTICE", "mac-install-2026-11-05"}}));
    // Nothing has set a demo state here, so there is none.
    EXPECT_EQ(DemoTestBuild::state(), std::nullopt);
}
