#include "gui/kit/NVScrollArea.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>

namespace nv {
namespace {

// A sidebar button beside a plain scrolled page with a button at its top
// and one far below.
struct Page {
    QWidget window;
    QPushButton* side = nullptr;
    QPushButton* top = nullptr;
    QPushButton* bottom = nullptr;
    QScrollBar* bar = nullptr;

    Page()
    {
        auto* row = new QHBoxLayout(&window);
        side = new QPushButton(QStringLiteral("Today"), &window);
        row->addWidget(side);
        auto* page = new QScrollArea(&window);
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        top = new QPushButton(QStringLiteral("Top"), content);
        column->addWidget(top);
        column->addSpacing(2000);
        bottom = new QPushButton(QStringLiteral("Bottom"), content);
        column->addWidget(bottom);
        nvPlainScroll(page, content);
        row->addWidget(page);
        bar = page->verticalScrollBar();
        window.resize(400, 300);
        window.show();
        QApplication::setActiveWindow(&window);
    }
};

// A sidebar button beside a page scrolled to its end: Tab goes from the
// button straight to the page's first control, never to the page itself, and
// brings that control into view; a click on it leaves the page where it is.
TEST(NVScrollAreaTest, TabSkipsTheAreaAndBringsTheControlItReachesIntoView)
{
    Page p;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p.window));
    p.bar->setValue(p.bar->maximum());
    p.side->setFocus(Qt::TabFocusReason);
    QTest::keyClick(p.side, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), p.top);
    EXPECT_EQ(p.bar->value(), 0);

    p.bar->setValue(p.bar->maximum() / 2);
    const int held = p.bar->value();
    QTest::mouseClick(p.bottom, Qt::LeftButton);
    p.top->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(p.bar->value(), held);
}

// Focus scrolls its control into view by how it came, not by when Tab was
// last pressed: a sheet that gives its first control focus as it opens, just
// after the Tab and Space that opened it, stays at its top; focus given
// from the keyboard long after any Tab press still brings its control up.
TEST(NVScrollAreaTest, FocusFromTheKeyboardAloneBringsItsControlIntoView)
{
    Page p;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p.window));
    // Just after a Tab press, the focus a window gives as it opens.
    p.side->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(p.side, Qt::Key_Tab);
    ASSERT_EQ(p.bar->value(), 0);
    p.bottom->setFocus(Qt::ActiveWindowFocusReason);
    EXPECT_EQ(p.bar->value(), 0);

    // Focus given with the keyboard's reason, no key pressed: it comes into view.
    p.top->setFocus(Qt::OtherFocusReason);
    p.bottom->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(p.bar->value(), p.bar->maximum());
    p.top->setFocus(Qt::BacktabFocusReason);
    EXPECT_EQ(p.bar->value(), 0);
}


// Content that reflows to its width (tiles that stack when narrow, lines
// that wrap) is at its tallest at its narrowest, and may give that as its
// least height: it is held at its height for the area's width all the same,
// so it never scrolls on past its last line into blank space.
class Reflowing : public QWidget {
public:
    static constexpr int kArea = 60000, kNarrowest = 100;
    using QWidget::QWidget;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return kArea / std::max(width, kNarrowest); }
    QSize sizeHint() const override { return {400, heightForWidth(400)}; }
    QSize minimumSizeHint() const override { return {kNarrowest, heightForWidth(kNarrowest)}; }
};

TEST(NVScrollAreaTest, ReflowingContentIsHeldAtItsHeightForTheAreasWidth)
{
    QScrollArea area;
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new Reflowing(content));
    column->addStretch(1);
    nvPlainScroll(&area, content);
    area.resize(420, 1000);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    for (const int room : {1000, 100}) {
        SCOPED_TRACE(room);
        area.resize(420, room);
        QApplication::processEvents();
        const int atWidth = content->heightForWidth(area.viewport()->width());
        ASSERT_LT(atWidth, content->minimumSizeHint().height());
        EXPECT_EQ(content->height(), std::max(atWidth, area.viewport()->height()));
        EXPECT_EQ(area.verticalScrollBar()->maximum(), std::max(0, atWidth - area.viewport()->height()));
    }
}

} // namespace
} // namespace nv
