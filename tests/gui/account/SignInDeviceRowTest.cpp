// A device of the account at the device limit names its platform in this
// computer's words: the server's "mac" is Linux here, never the Mac.
#include "gui/account/SignInDeviceRow.h"

#include "gui/kit/NVRunsText.h"

#include <QJsonObject>

#include <gtest/gtest.h>

using namespace nv;

TEST(SignInDeviceRowTest, ThisProgramsPlatformReadsAsLinux)
{
    for (const char* platform : {"mac", "macos"}) {
        const auto device = DeviceInfo::fromJson(QJsonObject{{"id", "d1"}, {"name", "Desk"}, {"platform", platform}});
        ASSERT_TRUE(device);
        SignInDeviceRow row(*device, false);
        EXPECT_EQ(row.accessibleName(), u"Desk, Linux") << platform;
        QStringList shown;
        for (NVRunsText* t : row.findChildren<NVRunsText*>())
            shown << t->text();
        EXPECT_EQ(shown, (QStringList{QStringLiteral("Desk"), QStringLiteral("Linux")})) << platform;
    }
}
