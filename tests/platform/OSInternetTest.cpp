#include "platform/OSInternet.h"

#include <QNetworkInformation>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace nv;

TEST(OSInternetTest, TheSharedOneFollowsTheSystemFromTheFirstQuestionOn)
{
    // Loading the backends maps GIO and NetworkManager's client: nothing asked, nothing loaded.
    platform::OSInternet& net = platform::OSInternet::shared();
    EXPECT_EQ(QNetworkInformation::instance(), nullptr);
    (void)net.works();
    if (QNetworkInformation::availableBackends().isEmpty())
        GTEST_SKIP() << "no network information backend on this computer";
    ASSERT_NE(QNetworkInformation::instance(), nullptr);

    // From then on the system's reports and the watcher's writes reach it as before.
    QSignalSpy changed(&net, &platform::OSInternet::changed);
    const bool was = net.works();
    net.setWorks(!was);
    EXPECT_EQ(net.works(), !was);
    EXPECT_EQ(changed.count(), 1);
    net.setWorks(was);
}
