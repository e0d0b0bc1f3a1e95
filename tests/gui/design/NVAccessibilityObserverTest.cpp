#include "gui/design/NVAccessibilityObserver.h"

#include "core/base/Prefs.h"
#include "gui/design/NVAccessibility.h"
#include "platform/SessionBus.h"
#include "support/FakeAppearancePortal.h"
#include "support/PrivateBus.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace nv;

namespace {

void observeOnAPrivateBus()
{
    test::PrivateBus bus;
    ASSERT_TRUE(bus.started());
    test::FakeAppearancePortal portal;
    portal.table[platform::AppearancePortal::kGnomeInterface] = {{"enable-animations", false}};
    ASSERT_TRUE(portal.serveOn(bus.connect(QStringLiteral("portal"))));
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
    Prefs::shared().setBool(NVAccessibility::kIncreaseContrastKey, true);

    platform::SessionBus::connectAhead();
    QSignalSpy look(&NVAccessibility::Notifier::shared(), &NVAccessibility::Notifier::systemLookChanged);
    NVAccessibility::startObserving();
    EXPECT_TRUE(NVAccessibility::systemIncreaseContrastCached.load());
    EXPECT_FALSE(NVAccessibility::systemReduceMotionCached.load());

    ASSERT_TRUE(look.wait(5000));
    EXPECT_TRUE(NVAccessibility::systemReduceMotionCached.load());
    EXPECT_TRUE(NVAccessibility::systemIncreaseContrastCached.load());
    Prefs::shared().remove(NVAccessibility::kIncreaseContrastKey);
}

} // namespace

// Start-up asks for the session bus on a worker and observes the desktop's
// look while the window is still being built: the user's own setting counts
// at once, and what the portal says arrives once the event loop runs.
TEST(NVAccessibilityObserverTest, ReadsTheSettingAtOnceAndThePortalOnceTheLoopRuns)
{
    // A process makes its session bus once, and an earlier test of this one may have:
    // the bus of the test's own is reached from a fresh process of this program.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            observeOnAPrivateBus();
            std::exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}
