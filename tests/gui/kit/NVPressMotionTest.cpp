/*
 * Presses a button under two press styles and follows the label's offset as it sinks and returns.
 * Both styles hand back an NVPressMotion, so one loop covers them, first with normal motion and
 * then with reduced motion forced on the window. Offsets that move over time are waited for, up to
 * a second.
 */
#include "gui/kit/NVPressMotion.h"
#include "support/Patience.h"

#include "gui/kit/NVScope.h"
#include "gui/kit/PressStyle.h"
#include "gui/kit/QuobiPressStyle.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace nv {
namespace {

struct Case {
    const char* name;
    NVPressMotion* (*apply)(QAbstractButton*);
    qreal sink;
    // True where reduced motion keeps the label at 0 during a press; false where it still sinks by
    // the full amount.
    bool stillUnderReducedMotion;
};

TEST(NVPressMotionTest, APressedLabelSinksAndComesBackAndReducedMotionStillsOnlyTheSkinsLook)
{
    const Case cases[] = {{"skin", QuobiPressStyle::apply, 2, true}, {"earlier", PressStyle::apply, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto* button = new QPushButton(QStringLiteral("Row"), &window);
        NVPressMotion* motion = c.apply(button);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

        QTest::mousePress(button, Qt::LeftButton);
        EXPECT_TRUE(nv::test::waitUntil([&] { return motion->offset() == c.sink; }, 1000));
        QTest::mouseRelease(button, Qt::LeftButton);
        EXPECT_TRUE(nv::test::waitUntil([&] { return motion->offset() == 0; }, 1000));

        nvScope(&window, {.forceReduceMotion = true});
        // This press is never released, so only the disabling below can bring the label back.
        QTest::mousePress(button, Qt::LeftButton);
        if (c.stillUnderReducedMotion) {
            EXPECT_EQ(motion->offset(), 0);
        } else {
            EXPECT_TRUE(nv::test::waitUntil([&] { return motion->offset() == c.sink; }, 1000));
        }
        // Disabled while pressed: the label comes back.
        button->setEnabled(false);
        EXPECT_TRUE(nv::test::waitUntil([&] { return motion->offset() == 0; }, 1000));
    }
}

} // namespace
} // namespace nv
