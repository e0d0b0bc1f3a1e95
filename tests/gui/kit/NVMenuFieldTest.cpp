/*
 * Checks a labelled field that opens a menu of choices, by mouse, by keyboard and through its
 * accessibility interface. Each test builds a MenuFieldStage, opens the menu by an event and
 * fetches it with waitForMenu before acting on it. A pick then shows up in the field's selection
 * and title and in the two signals the stage spies on. The last test changes the text size and
 * checks the box's geometry.
 */
#include "gui/kit/NVMenuField.h"
#include "support/Patience.h"

#include "gui/kit/NVScope.h"

#include <QAccessible>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace nv {
namespace {

// The first string is the value that selection() and picked carry, the second the title shown in
// the menu and the field.
const QList<NVChoice> kRegions{{QStringLiteral("eu"), QStringLiteral("Europe")},
                               {QStringLiteral("us"), QStringLiteral("United States")},
                               {QStringLiteral("in"), QStringLiteral("India")}};

// The window owns the field; the spies are declared after the window and so go before it. They are
// attached at the end of the constructor and count nothing from the setup.
struct MenuFieldStage {
    MenuFieldStage()
    {
        window = std::make_unique<QWidget>();
        window->resize(420, 200);
        field = new NVMenuField(QStringLiteral("Region"), kRegions, window.get());
        field->setGeometry(20, 20, 300, field->sizeHint().height());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        picked = std::make_unique<QSignalSpy>(field, &NVMenuField::picked);
        changed = std::make_unique<QSignalSpy>(field, &NVMenuField::selectionChanged);
    }
    // The wait's result is dropped because the menu is returned either way: after a timeout it can
    // be null or still hidden, so callers assert on the pointer before using it.
    QMenu* waitForMenu() const
    {
        (void)nv::test::waitUntil([this] { return field->menu() && field->menu()->isVisible(); }, 2000);
        return field->menu();
    }

    std::unique_ptr<QWidget> window;
    NVMenuField* field = nullptr;
    std::unique_ptr<QSignalSpy> picked;
    std::unique_ptr<QSignalSpy> changed;
};

TEST(NVMenuFieldTest, AClickOnTheBoxOpensTheChoicesAndTheChosenOneReachesTheCaller)
{
    MenuFieldStage stage;
    // The label above the box opens nothing.
    QTest::mouseClick(stage.field, Qt::LeftButton, {}, QPoint(10, 2));
    // The menu is null until the first opening, which makes null the proof that the click did
    // nothing.
    EXPECT_EQ(stage.field->menu(), nullptr);

    // boxRect() is in the field's own coordinates and leaves out the label, so its centre is a
    // place that opens the menu.
    QTest::mouseClick(stage.field, Qt::LeftButton, {}, stage.field->boxRect().center().toPoint());
    QMenu* menu = stage.waitForMenu();
    ASSERT_NE(menu, nullptr);
    // Checked with an ASSERT because the lines below index the actions.
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_EQ(menu->actions().at(1)->text(), QStringLiteral("United States"));
    EXPECT_FALSE(menu->actions().at(1)->isChecked());
    // Triggering the action stands in for a click on the item and takes the same path to the
    // field.
    menu->actions().at(1)->trigger();

    EXPECT_EQ(stage.field->selection(), QVariant(QStringLiteral("us")));
    EXPECT_EQ(stage.field->current(), QStringLiteral("United States"));
    ASSERT_EQ(stage.picked->count(), 1);
    EXPECT_EQ(stage.picked->last().at(0), QVariant(QStringLiteral("us")));
    EXPECT_EQ(stage.changed->count(), 1);
}

TEST(NVMenuFieldTest, TheKeyboardOpensTheMenuAndPicksFromIt)
{
    MenuFieldStage stage;
    stage.field->setSelection(QStringLiteral("eu"));
    stage.field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(stage.field, Qt::Key_Space);
    QMenu* menu = stage.waitForMenu();
    ASSERT_NE(menu, nullptr);
    // The current choice is marked and active; one down is the next one.
    EXPECT_TRUE(menu->actions().at(0)->isChecked());
    EXPECT_EQ(menu->activeAction(), menu->actions().at(0));
    // The menu opens on the first item, so two steps down reach the third, whose value is "in".
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_EQ(stage.field->selection(), QVariant(QStringLiteral("in")));
    // The count is 1 although setSelection ran earlier: setting the value from code does not emit
    // picked, only choosing from the menu does.
    EXPECT_EQ(stage.picked->count(), 1);

    // Escape leaves the choice as it was.
    QTest::keyClick(stage.field, Qt::Key_Down);
    // Down opens the menu just as Space did. The pointer is fetched again instead of trusting the
    // one from the first opening.
    menu = stage.waitForMenu();
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_EQ(stage.field->selection(), QVariant(QStringLiteral("in")));
    EXPECT_EQ(stage.picked->count(), 1);
}

TEST(NVMenuFieldTest, ItReadsAsOneComboBoxWithTheChosenTitleAndShowsNothingForAnUnknownValue)
{
    MenuFieldStage stage;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(stage.field);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::ComboBox);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Region"));
    // With nothing selected the value reads as empty, and the choices are not offered as children
    // of the closed field.
    EXPECT_EQ(a->text(QAccessible::Value), QString());
    EXPECT_EQ(a->childCount(), 0);

    stage.field->setSelection(QStringLiteral("in"));
    // The interface obtained earlier is asked again, so it has to read the title from the field
    // each time and not keep a copy.
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("India"));
    stage.field->setSelection(QStringLiteral("nowhere"));
    EXPECT_EQ(stage.field->current(), QString());

    // Two choices with one value: the first one's title shows.
    stage.field->setOptions({{1, QStringLiteral("First")}, {1, QStringLiteral("Second")}});
    stage.field->setSelection(1);
    EXPECT_EQ(stage.field->current(), QStringLiteral("First"));
}

TEST(NVMenuFieldTest, TheBoxIsAtLeastFortyEightPointsHighAtEveryTextSize)
{
    MenuFieldStage stage;
    // The smallest, a middle and the largest text size: the small end tests the floor on the
    // height, the large end the growth beyond it.
    for (const DynamicTypeSize size : {DynamicTypeSize::xSmall, DynamicTypeSize::large,
                                       DynamicTypeSize::accessibility5}) {
        nvScope(stage.window.get(), {.textSize = size});
        // The hint depends on the text size, so the field is resized after each scope change and
        // before the box is measured.
        stage.field->resize(300, stage.field->sizeHint().height());
        const QRectF box = stage.field->boxRect();
        EXPECT_GE(box.height(), NVMenuField::kBoxHeight);
        EXPECT_LE(box.bottom(), stage.field->height());
        // The label keeps its place above the box, so the box can never start at the field's top
        // edge.
        EXPECT_GT(box.top(), 0);
    }
}

} // namespace
} // namespace nv
