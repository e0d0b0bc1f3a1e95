/*
 * Checks how the grid breaks spans into rows, how wide a cell gets, and the geometry that follows
 * once real widgets are laid out. The first two are static calculations and need no widget.
 */
#include "gui/kit/V3Grid.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <limits>
#include <utility>

namespace nv {
namespace {

using Rows = QList<QList<int>>;
constexpr qint64 kFull = std::numeric_limits<qint64>::max();

TEST(V3GridTest, RowsAndCells)
{
    EXPECT_EQ(V3Grid::rowsOf({1, 1, 1, 1, 1}, 3), (Rows{{0, 1, 2}, {3, 4}}));
    // A span this large takes a row of its own, closing the one before it and leaving the next
    // child to start afresh.
    EXPECT_EQ(V3Grid::rowsOf({1, 1, kFull, 1}, 3), (Rows{{0, 1}, {2}, {3}}));
    EXPECT_EQ(V3Grid::rowsOf({1, 1}, 0), (Rows{{0}, {1}}));
    // Spans 1 and 2 need three columns, so the second child moves down and a gap stays behind.
    EXPECT_EQ(V3Grid::rowsOf({1, 2}, 2), (Rows{{0}, {1}}));
    EXPECT_EQ(V3Grid::rowsOf({}, 2), Rows{});
    // Two gaps of 10 leave 300 for three cells. When the gaps alone exceed the width the result is
    // 0, and a negative column count is treated as one.
    EXPECT_DOUBLE_EQ(V3Grid::cellWidth(320, 3, 10), 100);
    EXPECT_DOUBLE_EQ(V3Grid::cellWidth(10, 3, 10), 0);
    EXPECT_DOUBLE_EQ(V3Grid::cellWidth(100, -2, 10), 100);
}

TEST(V3GridTest, UniformHeightGivesEveryRowTheTallestAndFullRowsTheWholeWidth)
{
    QWidget host;
    auto* grid = new V3Grid(2, 10, true, &host);
    QList<QWidget*> children;
    for (int h : {30, 60, 20, 25}) {
        auto* child = new QWidget(&host);
        child->setMinimumHeight(h);
        child->setMaximumHeight(200);
        grid->addWidget(child);
        children << child;
    }
    v3GridFullRow(children[2], true);
    // The full row splits four children into three rows, all as high as the tallest, 60.
    EXPECT_EQ(grid->sizeHint(), QSize(520, 60 * 3 + 10 * 2));
    grid->setGeometry(QRect(0, 0, 210, 400));
    EXPECT_EQ(children[0]->geometry(), QRect(0, 0, 100, 60));
    EXPECT_EQ(children[2]->geometry(), QRect(0, 70, 210, 60));
    EXPECT_EQ(children[3]->geometry(), QRect(0, 140, 100, 60));
}

} // namespace
} // namespace nv
