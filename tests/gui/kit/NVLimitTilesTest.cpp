/*
 * Checks a row of choice tiles that turns into a stack when narrow, along with the column
 * arithmetic for such a row. Most tests build a TilesStage, a shown window holding the tiles and a
 * button ahead of them, then drive it by mouse and keys. The outcome is read from the selection,
 * the picked signal, the tile frames and the accessibility interface.
 */
#include "gui/kit/NVLimitTiles.h"

#include "gui/kit/NVChoiceButton.h"
#include "gui/kit/NVEqualColumns.h"

#include <QAccessible>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace nv {
namespace {

// The number is the value that selection() returns and picked carries; number and word together
// make up a tile's spoken name.
const QList<NVLimitTiles::Choice> kChoices{
    {15, QStringLiteral("Strict")}, {30, QStringLiteral("Balanced")}, {60, QStringLiteral("Gentle")}};

TEST(NVEqualColumnsTest, AllColumnsFromTheMinimumWidthAndTheNarrowCountBelowIt)
{
    EXPECT_EQ(NVEqualColumns::columnCount(3, 1, 360, 360), 3);
    EXPECT_EQ(NVEqualColumns::columnCount(3, 1, 360, 359), 1);
    // Even when no columns are asked for the count is 1, so it never reaches a division as zero.
    EXPECT_EQ(NVEqualColumns::columnCount(0, 0, 360, 500), 1);
    // Two gaps of 12 leave 384 - 24 = 360 for three columns; in the next line the gaps alone
    // exceed the 10 points, and the width is held at zero.
    EXPECT_DOUBLE_EQ(NVEqualColumns::columnWidth(3, 384, 12), 120);
    EXPECT_DOUBLE_EQ(NVEqualColumns::columnWidth(3, 10, 12), 0);
}

// The raw pointers are children of window, which deletes them. The spy is declared after window
// and so is destroyed before the tiles it listens to.
struct TilesStage {
    explicit TilesStage(int width)
    {
        window = std::make_unique<QWidget>();
        window->resize(700, 600);
        before = new QPushButton(QStringLiteral("Before"), window.get());
        before->move(10, 10);
        tiles = new NVLimitTiles(kChoices, window.get());
        tiles->setGeometry(10, 60, width, tiles->heightForWidth(width));
        window->show();
        // An ASSERT returns from the function it stands in, which a constructor does not allow, so
        // this has to be an EXPECT.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        picked = std::make_unique<QSignalSpy>(tiles, &NVLimitTiles::picked);
    }
    NVChoiceButton* tile(int i) const { return tiles->tiles().at(i); }

    std::unique_ptr<QWidget> window;
    QPushButton* before = nullptr;
    NVLimitTiles* tiles = nullptr;
    std::unique_ptr<QSignalSpy> picked;
};

TEST(NVLimitTilesTest, TilesShareOneRowFromThreeHundredSixtyPointsAndStackBelow)
{
    TilesStage wide(360);
    EXPECT_EQ(wide.tile(0)->y(), wide.tile(2)->y());
    EXPECT_EQ(wide.tile(0)->width(), wide.tile(2)->width());
    // Two gaps of 12 leave (360 - 24) / 3 = 112 for each tile, with one point allowed for
    // rounding.
    EXPECT_NEAR(wide.tile(0)->width(), (360 - 24) / 3, 1);

    TilesStage narrow(359);
    EXPECT_EQ(narrow.tile(0)->width(), 359);
    EXPECT_LT(narrow.tile(0)->y(), narrow.tile(1)->y());
    // QRect::bottom() is the last row inside the rectangle, so the next free row is one further
    // down.
    EXPECT_EQ(narrow.tile(1)->y(), narrow.tile(0)->geometry().bottom() + 1 + NVLimitTiles::kSpacing);
    for (NVChoiceButton* t : narrow.tiles->tiles())
        EXPECT_GE(t->height(), 84);
}

TEST(NVLimitTilesTest, AClickOrTheKeyboardChoosesATileAndChoosingAgainKeepsIt)
{
    TilesStage stage(600);
    EXPECT_FALSE(stage.tiles->selection());
    QTest::mouseClick(stage.tile(1), Qt::LeftButton);
    EXPECT_EQ(stage.tiles->selection(), 30);
    QTest::mouseClick(stage.tile(1), Qt::LeftButton);
    EXPECT_EQ(stage.tiles->selection(), 30);
    // The second click leaves the selection alone but still emits picked, so a listener has to
    // expect repeats of the same value.
    ASSERT_EQ(stage.picked->count(), 2);
    EXPECT_EQ(stage.picked->last().at(0).toInt(), 30);

    // Focus starts on the button ahead of the group, so that Tab enters it from outside. It lands
    // on the chosen tile, the second, and not on the first.
    stage.before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(stage.before, Qt::Key_Tab);
    ASSERT_TRUE(stage.tile(1)->hasFocus());
    // An arrow key chooses as it moves, with no further key to confirm. Right goes from 30 to 60,
    // and the two Ups step back through 30 to 15, each sent to the tile chosen by then.
    QTest::keyClick(stage.tile(1), Qt::Key_Right);
    EXPECT_EQ(stage.tiles->selection(), 60);
    QTest::keyClick(stage.tile(2), Qt::Key_Up);
    QTest::keyClick(stage.tile(1), Qt::Key_Up);
    EXPECT_EQ(stage.tiles->selection(), 15);
    EXPECT_EQ(stage.picked->last().at(0).toInt(), 15);

    // A selection that matches no tile chooses none.
    stage.tiles->setSelection(45);
    for (NVChoiceButton* t : stage.tiles->tiles())
        EXPECT_FALSE(t->isSelected());
}

TEST(NVLimitTilesTest, TheGroupAndItsTilesReadTheirWordsAndTheChosenOneIsSelected)
{
    TilesStage stage(600);
    stage.tiles->setSelection(60);
    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(stage.tiles);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->role(), QAccessible::Grouping);
    EXPECT_EQ(group->text(QAccessible::Name), QStringLiteral("Daily limit"));
    QAccessibleInterface* last = QAccessible::queryAccessibleInterface(stage.tile(2));
    EXPECT_EQ(last->text(QAccessible::Name), QStringLiteral("60 minutes a day, Gentle"));
    EXPECT_TRUE(last->state().checked);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(stage.tile(0))->state().checked);

    // The group keeps its name even with no tiles in it.
    NVLimitTiles empty({});
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&empty)->text(QAccessible::Name), QStringLiteral("Daily limit"));
}

} // namespace
} // namespace nv
