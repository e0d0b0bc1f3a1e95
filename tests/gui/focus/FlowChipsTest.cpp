// The chips of the Deep Focus allow lists: the column count at its
// thresholds, an empty list taking no space, chips at their own width in
// equal cells, long texts cut to one line, and the remove buttons.
#include "gui/focus/FlowChips.h"

#include "gui/kit/V3Theme.h"

#include <QAbstractButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace nv;

TEST(FlowChipsTest, ColumnsAtTheirThresholds)
{
    struct Case {
        qreal width;
        int count;
        qreal cell;
    };
    const Case cases[] = {{371, 2, 182.5}, {372, 3, 120}, {497, 3, 161.667}, {498, 4, 120}, {60, 1, 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const FlowChips::Columns cols = FlowChips::columns(c.width);
        EXPECT_EQ(cols.count, c.count);
        EXPECT_NEAR(cols.width, c.cell, 0.01);
    }
}

TEST(FlowChipsTest, ChipsSitInEqualCellsAndReportTheirOwnId)
{
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* chips = new FlowChips(&window);
    column->addWidget(chips);
    column->addStretch(1);
    v3Theme(&window, QuobiWorld::free);
    window.resize(520, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Empty: nothing drawn, no height.
    chips->setItems({}, {}, {});
    EXPECT_FALSE(chips->isVisibleTo(&window));
    EXPECT_EQ(chips->heightForWidth(500), 0);

    // Without a remove action no chip has a button.
    chips->setItems({{"a", "Zoom"}}, {}, {});
    QApplication::processEvents();
    ASSERT_EQ(chips->chips().size(), 1);
    EXPECT_FALSE(chips->removeButton(0));
    EXPECT_LT(chips->chips()[0]->width(), FlowChips::columns(chips->width()).width);
    EXPECT_EQ(chips->chips()[0]->x(), 0);

    QStringList removed;
    const QString longName = QStringLiteral("An application with a very long name indeed");
    chips->setItems({{"one", "Same"}, {"two", "Same"}, {"three", longName}, {"four", "x"}, {"five", "y"}},
                    [](const QString& text) { return "Remove " + text; },
                    [&](const QString& id) { removed << id; });
    QApplication::processEvents();
    const QList<QWidget*> all = chips->chips();
    ASSERT_EQ(all.size(), 5);
    const FlowChips::Columns cols = FlowChips::columns(chips->width());
    // Cells of one width; the fifth chip starts the second row.
    EXPECT_NEAR(all[1]->x(), cols.width + FlowChips::kGap, 1);
    EXPECT_GT(all[cols.count]->y(), all[0]->y());
    EXPECT_LE(all[2]->width(), cols.width + 0.5); // cut to its cell, one line
    EXPECT_EQ(all[2]->height(), all[0]->height());
    EXPECT_EQ(chips->removeButton(1)->accessibleName(), "Remove Same");
    QTest::mouseClick(chips->removeButton(1), Qt::LeftButton);
    EXPECT_EQ(removed, QStringList{"two"});
    EXPECT_EQ(chips->chips().size(), 5); // the caller owns the list
}
