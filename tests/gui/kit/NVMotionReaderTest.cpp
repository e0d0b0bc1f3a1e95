/*
 * Feeds desktop accessibility settings in through NVAccessibility::follow and checks what a
 * reader's callback and the system-wide getters then report. Those settings are shared by the
 * whole process, so both tests leave an empty set behind.
 */
#include "gui/kit/NVMotionReader.h"

#include "gui/design/NVAccessibilityObserver.h"
#include "gui/design/NVEnvironment.h"
#include "gui/kit/NVScope.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace nv;

TEST(NVMotionReaderTest, FollowsTheDesktopAndAForcingSubtree)
{
    NVAccessibility::follow({});
    QWidget window;
    auto* view = new QWidget(&window);
    QList<bool> seen;
    new NVMotionReader(view, [&](bool reduce) { seen << reduce; });
    window.show();
    // One entry only: the callback is given the starting value once, and showing the window adds
    // no repeat.
    EXPECT_EQ(seen, QList<bool>{false});

    NVAccessibility::follow({std::nullopt, std::nullopt, true});
    EXPECT_EQ(seen, (QList<bool>{false, true}));
    NVAccessibility::follow({});
    EXPECT_EQ(seen, (QList<bool>{false, true, false}));

    NVScopeValues forced;
    forced.forceReduceMotion = true;
    nvScope(&window, forced);
    EXPECT_EQ(seen, (QList<bool>{false, true, false, true}));
    nvScope(&window, {});
    EXPECT_EQ(seen.last(), false);
}

TEST(NVMotionReaderTest, TheDesktopsSchemeAndContrastWinOverThePalette)
{
    NVAccessibility::follow({true, true, std::nullopt});
    EXPECT_TRUE(NVEnvironment::systemIsDark());
    EXPECT_TRUE(NVAccessibility::systemIncreaseContrastCached.load());
    // Contrast is left unset here after having been true, and reads false again: the earlier
    // answer does not linger.
    NVAccessibility::follow({false, std::nullopt, std::nullopt});
    EXPECT_FALSE(NVEnvironment::systemIsDark());
    EXPECT_FALSE(NVAccessibility::systemIncreaseContrastCached.load());
    NVAccessibility::follow({});
}
