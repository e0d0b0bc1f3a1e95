/*
 * Checks a grid that breaks its children into rows by span and column count, first through its
 * static arithmetic and then as a live layout on a host widget. The width picks the number of
 * columns, columns and spans pick the rows, and the weights in a row share out its width. The last
 * test runs that whole chain through setGeometry and reads the children's frames.
 */
#include "gui/kit/NVGridLayout.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace nv {
namespace {

using S = NVGridSpan;
using Rows = QList<QList<int>>;

TEST(NVGridLayoutTest, ColumnCountsAndRows)
{
    // Both breakpoints are inclusive: 900 already gives three columns and 560 already gives two.
    EXPECT_EQ(NVGridLayout::columnsFor(900, 900, 560), 3);
    EXPECT_EQ(NVGridLayout::columnsFor(899, 900, 560), 2);
    EXPECT_EQ(NVGridLayout::columnsFor(560, 900, 560), 2);
    EXPECT_EQ(NVGridLayout::columnsFor(559, 900, 560), 1);

    const struct {
        QList<S> spans;
        int columns;
        Rows expected;
    } cases[] = {
        {{S::one, S::one, S::one, S::one}, 3, Rows{{0, 1, 2}, {3}}},
        {{S::wide, S::one, S::one}, 3, Rows{{0, 1, 2}}},
        {{S::wide, S::wide, S::one}, 3, Rows{{0, 1}, {2}}},
        {{S::one, S::full}, 3, Rows{{0}, {1}}},
        {{S::full, S::one}, 3, Rows{{0}, {1}}},
        {{S::one, S::wide, S::one}, 2, Rows{{0}, {1}, {2}}}, // wide is full at two columns
        {{S::one, S::one, S::one}, 2, Rows{{0, 1}, {2}}},
        {{S::one, S::one}, 1, Rows{{0}, {1}}},
        {{}, 3, Rows{}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NVGridLayout::rowsOf(c.spans, c.columns), c.expected);
}

TEST(NVGridLayoutTest, CellsShareTheWholeWidthByWeight)
{
    // wide, one, one at three columns: 1.75/3.75, 1/3.75, 1/3.75 of the width after two gaps.
    const QList<qreal> w = NVGridLayout::cellWidths({1.75, 1, 1}, 932, 16);
    ASSERT_EQ(w.size(), 3);
    EXPECT_DOUBLE_EQ(w[0], 900 * 1.75 / 3.75);
    EXPECT_DOUBLE_EQ(w[1], 900 / 3.75);
    EXPECT_EQ(NVGridLayout::cellWidths({1}, 900, 16), QList<qreal>{900}); // a lone last child spans the grid
    // Two gaps of 16 need 32 of the 20 points, so the widths stop at zero instead of going
    // negative.
    EXPECT_EQ(NVGridLayout::cellWidths({1, 1, 1}, 20, 16), (QList<qreal>{0, 0, 0}));
}

TEST(NVGridLayoutTest, PlacesChildrenRowByRowAtTheTallestHeight)
{
    QWidget host;
    auto* grid = new NVGridLayout(900, 560, 16, 12, &host);
    QList<QWidget*> children;
    // A plain QWidget has no size hint, so the minimum gives each child its height, while the
    // maximum of 500 leaves it free to stretch to the row.
    for (int h : {40, 70, 50, 30}) {
        auto* child = new QWidget(&host);
        child->setMinimumHeight(h);
        child->setMaximumHeight(500);
        grid->addWidget(child);
        children << child;
    }
    nvGridSpan(children[3], S::full);
    EXPECT_EQ(grid->sizeHint().width(), 900);
    // At the hinted 900 there are three columns: the first row is as high as its tallest child,
    // 70, and the full child follows 12 lower with its 30.
    EXPECT_EQ(grid->sizeHint().height(), 70 + 12 + 30);

    grid->setGeometry(QRect(0, 0, 600, 400)); // two columns
    // Each column is (600 - 16) / 2 = 292 wide, and the first child, with a minimum of 40, is
    // stretched to the row's 70.
    EXPECT_EQ(children[0]->geometry(), QRect(0, 0, 292, 70));
    EXPECT_EQ(children[1]->geometry(), QRect(308, 0, 292, 70));
    EXPECT_EQ(children[2]->geometry(), QRect(0, 82, 600, 50)); // alone: the whole width
    EXPECT_EQ(children[3]->geometry(), QRect(0, 144, 600, 30));
    EXPECT_EQ(grid->heightForWidth(600), 70 + 12 + 50 + 12 + 30);
}

} // namespace
} // namespace nv
