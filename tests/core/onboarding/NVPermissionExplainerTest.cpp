// The explainers shown after the install, and their text in one piece.
#include "core/onboarding/NVPermissionExplainer.h"

#include <gtest/gtest.h>

using namespace nv;
using Kind = NVPermissionExplainer::Kind;

TEST(NVPermissionExplainerTest, AfterTheInstallComeNotificationsThenTheLoginItem)
{
    const auto& list = NVPermissionExplainer::afterInstall();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].kind, Kind::notifications);
    EXPECT_EQ(list[0].elementKeys, (QStringList{"mac.perm.notif.sees", "mac.perm.notif.never", "mac.perm.notif.stays",
                                                "mac.perm.notif.off"}));
    EXPECT_EQ(list[1].titleKey, "mac.perm.login.title");
    EXPECT_EQ(list[1].link.path(), "/norvale/how-it-works");
    EXPECT_EQ(list[1].link.scheme(), "https");
    EXPECT_EQ(NVPermissionExplainer::kindOf("loginItem"), Kind::loginItem);
    EXPECT_EQ(NVPermissionExplainer::kindOf("camera"), std::nullopt);

    // Four elements in one line; keys no table knows read as themselves.
    EXPECT_FALSE(list[0].text("en").contains("mac.perm.")) << list[0].text("en").toStdString();
    EXPECT_FALSE(list[0].text("en").contains('\n'));
    const NVPermissionExplainer unknown{Kind::certificate, "t", {"no.such.a", "no.such.b"}, {}};
    EXPECT_EQ(unknown.text("en"), "no.such.a no.such.b");
}
