#include "core/setup/NVSetupLocalApps.h"

#include <gtest/gtest.h>

using namespace nv;

TEST(NVSetupLocalAppsTest, NamesKnownDomainsInAnyFormAndOthersByTheirFirstLabel)
{
    EXPECT_EQ(NVSetupLocalApps::name("WWW.ShareChat.com"), "ShareChat");
    EXPECT_EQ(NVSetupLocalApps::name("example.org"), "Example");
    // A name comes once, at its first place, whichever id gave it.
    EXPECT_EQ(NVSetupLocalApps::names({"mojapp.in", "likee.video", "www.MOJAPP.in", "moj.example"}),
              (QStringList{"Moj", "Likee"}));
}
