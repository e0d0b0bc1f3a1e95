#include "gui/kit/NVScrollArea.h"

#include "gui/design/NVKeyboardFocus.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nv {
namespace {

// A sidebar button beside a page scrolled to its end: Tab goes from the
// button straight to the page's first control, never to the page itself, and
// brings that control into view; a click on it leaves the page where it is.
TEST(NVScrollAreaTest, TabSkipsTheAreaAndBringsTheControlItReachesIntoView)
{
    // The clock moves only when told, so "just after a Tab" is exact.
    double now = 100;
    NVKeyboardFocus::setUptimeSourceForTests([&now] { return now; });
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    auto* side = new QPushButton(QStringLiteral("Today"), &window);
    row->addWidget(side);
    auto* page = new QScrollArea(&window);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    auto* top = new QPushButton(QStringLiteral("Top"), content);
    column->addWidget(top);
    column->addSpacing(2000);
    auto* bottom = new QPushButton(QStringLiteral("Bottom"), content);
    column->addWidget(bottom);
    nvPlainScroll(page, content);
    row->addWidget(page);
    window.resize(400, 300);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QScrollBar* bar = page->verticalScrollBar();
    bar->setValue(bar->maximum());
    side->setFocus(Qt::TabFocusReason);
    QTest::keyClick(side, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), top);
    EXPECT_EQ(bar->value(), 0);

    now += 1;
    bar->setValue(bar->maximum() / 2);
    const int held = bar->value();
    QTest::mouseClick(bottom, Qt::LeftButton);
    top->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(bar->value(), held);
    NVKeyboardFocus::setUptimeSourceForTests({});
}

} // namespace
} // namespace nv
