/*
 * Tests the static column arithmetic on its own, then a live layout given its geometry by hand, so
 * no window has to be shown before the child rectangles are read.
 */
#include "gui/kit/NVEqualColumns.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(NVEqualColumnsTest, ColumnArithmetic)
{
    // A column gets its share of what the gaps leave: (320 - 10) / 2 = 155 and (330 - 2 * 12) / 3
    // = 102. In the last case (20 - 2 * 16) / 3 would be -4, which is held at 0.
    const struct {
        qreal width;
        int columns;
        qreal minWidth, spacing;
        int narrow;
        int count;
        qreal columnWidth;
    } cases[] = {
        {320, 2, 320, 10, 1, 2, 155},
        {319, 2, 320, 10, 1, 1, 319},
        {100, 2, 320, 10, 0, 1, 100}, // no narrow columns behaves as one
        {300, 0, 100, 10, 1, 1, 300}, // nor does a count below one
        {330, 3, 300, 12, 1, 3, 102},
        {20, 3, 10, 16, 1, 3, 0},     // the gaps leave nothing: zero, never negative
    };
    for (const auto& c : cases) {
        const int count = NVEqualColumns::columnCount(c.columns, c.narrow, c.minWidth, c.width);
        EXPECT_EQ(count, c.count) << c.width;
        EXPECT_DOUBLE_EQ(NVEqualColumns::columnWidth(count, c.width, c.spacing), c.columnWidth) << c.width;
    }
}

TEST(NVEqualColumnsTest, AShortLastRowKeepsTheColumnWidthAtTheLeft)
{
    QWidget host;
    auto* columns = new NVEqualColumns(3, 300, 12, 1, &host);
    QList<QWidget*> children;
    for (int i = 0; i < 5; ++i) {
        auto* child = new QWidget(&host);
        child->setMinimumHeight(20 + i);
        child->setMaximumHeight(500);
        columns->addWidget(child);
        children << child;
    }
    // The third column starts at 2 * (100 + 12) = 224. A row is as tall as its tallest child, 22
    // and then 24, so the second starts at 22 + 12 = 34; the spare height is not shared out.
    columns->setGeometry(QRect(0, 0, 324, 200)); // three columns of 100
    EXPECT_EQ(children[2]->geometry(), QRect(224, 0, 100, 22));
    EXPECT_EQ(children[3]->geometry(), QRect(0, 34, 100, 24));
    EXPECT_EQ(children[4]->geometry(), QRect(112, 34, 100, 24));

    // One below the 300 minimum, so the second child drops under the first, at 20 + 12 = 32.
    columns->setGeometry(QRect(0, 0, 299, 400)); // narrow: one column, rows still spaced
    EXPECT_EQ(children[1]->geometry(), QRect(0, 32, 299, 21));
}

} // namespace
} // namespace nv
