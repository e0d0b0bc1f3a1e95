#include "gui/kit/NVShowInPlace.h"
#include "support/StrayWindows.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nv {

// A widget that decides whether it shows, told so (once or twice) before
// its page holds it: it is never a window of its own, and once in the
// shown page it shows as it was last told. In the page, it follows at once.
TEST(NVShowInPlaceTest, AWidgetShowsOnlyInItsPageAsItWasLastTold)
{
    const struct {
        const char* name;
        QList<bool> told;
    } cases[] = {
        {"shown", {true}},
        {"hidden", {false}},
        {"hidden, then shown", {false, true}},
        {"shown, then hidden", {true, false}},
    };
    QWidget page;
    auto* column = new QVBoxLayout(&page);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::StrayWindows strays;
        auto* widget = new QWidget;
        for (const bool shown : c.told)
            nvShowInPlace(widget, shown);
        EXPECT_FALSE(widget->isVisible());
        column->addWidget(widget);
        QApplication::processEvents();
        EXPECT_EQ(widget->isVisible(), c.told.last());
        nvShowInPlace(widget, !c.told.last());
        EXPECT_EQ(widget->isVisible(), !c.told.last());
        EXPECT_EQ(strays.faults().join(u'\n').toStdString(), "");
    }
}

} // namespace nv
