/*
 * Drives a segmented bar by mouse, keyboard and accessibility queries, and checks how choice,
 * focus and layout respond. Every test but the last uses SegmentedBarStage, which puts a focusable
 * button ahead of the bar and records its picked signal. The choice is held as a value from the
 * option list, not as an index, which is what lets it survive a change of options. The last test
 * builds its own window, since there the width of the column is what varies.
 */
#include "gui/kit/QuobiSegmentedBar.h"

#include "gui/kit/NVChoiceButton.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "support/LayoutFaults.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace nv {
namespace {

const QList<NVChoice> kModes{{QStringLiteral("day"), QStringLiteral("Day")},
                             {QStringLiteral("night"), QStringLiteral("Night")},
                             {QStringLiteral("auto"), QStringLiteral("Automatic")}};

// A shown window with a button to tab from and the bar below it. The window owns both as children,
// so the raw pointers are valid as long as it lives. The spy is declared last and therefore
// destroyed first, while the bar still exists.
struct SegmentedBarStage {
    SegmentedBarStage()
    {
        window = std::make_unique<QWidget>();
        window->resize(480, 160);
        before = new QPushButton(QStringLiteral("Before"), window.get());
        before->move(10, 10);
        bar = new NVSegmented(QStringLiteral("Appearance"), kModes, window.get());
        bar->move(10, 60);
        bar->resize(bar->sizeHint());
        window->show();
        // Focus and key events depend on a window that is really up, so the stage waits for that
        // before a test begins.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        picked = std::make_unique<QSignalSpy>(bar, &QuobiSegmentedBar::picked);
    }
    NVChoiceButton* segment(int i) const { return bar->segments().at(i); }
    // Gives an invalid QVariant when nothing was picked, so a comparison fails cleanly instead of
    // reading from an empty list.
    QVariant lastPick() const { return picked->isEmpty() ? QVariant() : picked->last().at(0); }

    std::unique_ptr<QWidget> window;
    QPushButton* before = nullptr;
    QuobiSegmentedBar* bar = nullptr;
    std::unique_ptr<QSignalSpy> picked;
};

TEST(QuobiSegmentedBarTest, NothingIsChosenUntilAClickAndTheChosenOneCanBeChosenAgain)
{
    SegmentedBarStage stage;
    for (NVChoiceButton* s : stage.bar->segments())
        EXPECT_FALSE(s->isSelected());

    QTest::mouseClick(stage.segment(1), Qt::LeftButton);
    EXPECT_EQ(stage.bar->selection(), QVariant(QStringLiteral("night")));
    EXPECT_TRUE(stage.segment(1)->isSelected());
    EXPECT_FALSE(stage.segment(0)->isSelected());

    // Clicking the chosen segment again neither clears it nor stays silent: picked fires a second
    // time with the same value.
    QTest::mouseClick(stage.segment(1), Qt::LeftButton);
    EXPECT_EQ(stage.picked->count(), 2);
    EXPECT_EQ(stage.lastPick(), QVariant(QStringLiteral("night")));
    EXPECT_TRUE(stage.segment(1)->isSelected());
}

TEST(QuobiSegmentedBarTest, TabEntersAtTheChosenSegmentAndTheArrowsMoveTheChoice)
{
    SegmentedBarStage stage;
    stage.bar->setSelection(QStringLiteral("night"));
    // Focus is put on the button first so that the Tab key has a known starting point. The next
    // stop must be segment 1, the chosen one, and not segment 0.
    stage.before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(stage.before, Qt::Key_Tab);
    ASSERT_TRUE(stage.segment(1)->hasFocus());
    EXPECT_TRUE(stage.segment(1)->focusRingShown());

    // An arrow moves focus and choice in one step and reports it through picked, just as a click
    // does.
    QTest::keyClick(stage.segment(1), Qt::Key_Right);
    EXPECT_TRUE(stage.segment(2)->hasFocus());
    EXPECT_EQ(stage.lastPick(), QVariant(QStringLiteral("auto")));
    // The end stops the arrows.
    QTest::keyClick(stage.segment(2), Qt::Key_Right);
    EXPECT_EQ(stage.bar->selection(), QVariant(QStringLiteral("auto")));
    QTest::keyClick(stage.segment(2), Qt::Key_Home);
    EXPECT_EQ(stage.bar->selection(), QVariant(QStringLiteral("day")));
    // Down acts as a step forward, from day at 0 to night at 1.
    QTest::keyClick(stage.segment(0), Qt::Key_Down);
    EXPECT_EQ(stage.bar->selection(), QVariant(QStringLiteral("night")));

    // Right to left, the right arrow goes back.
    stage.bar->setLayoutDirection(Qt::RightToLeft);
    QTest::keyClick(stage.segment(1), Qt::Key_Right);
    EXPECT_EQ(stage.bar->selection(), QVariant(QStringLiteral("day")));

    // Tab leaves the group instead of walking its segments.
    QTest::keyClick(stage.segment(0), Qt::Key_Tab);
    EXPECT_FALSE(stage.bar->isAncestorOf(QApplication::focusWidget()));
}

TEST(QuobiSegmentedBarTest, WithNothingChosenSpaceChoosesTheFocusedSegment)
{
    SegmentedBarStage stage;
    stage.before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(stage.before, Qt::Key_Tab);
    // With no choice to enter at, Tab lands on the first segment. Focus by itself chooses nothing,
    // so the selection stays invalid until Space is pressed.
    ASSERT_TRUE(stage.segment(0)->hasFocus());
    EXPECT_FALSE(stage.bar->selection().isValid());
    QTest::keyClick(stage.segment(0), Qt::Key_Space);
    EXPECT_EQ(stage.lastPick(), QVariant(QStringLiteral("day")));
}

TEST(QuobiSegmentedBarTest, ItReadsAsAGroupOfRadioButtonsWithTheirPlace)
{
    SegmentedBarStage stage;
    stage.bar->setSelection(QStringLiteral("auto"));
    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(stage.bar);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->role(), QAccessible::Grouping);
    EXPECT_EQ(group->text(QAccessible::Name), QStringLiteral("Appearance"));
    // What a screen reader meets inside: the segments (their focus rings say they are invisible).
    QList<QAccessibleInterface*> segments;
    for (int i = 0; i < group->childCount(); ++i)
        if (!group->child(i)->state().invisible)
            segments << group->child(i);
    ASSERT_EQ(segments.size(), 3);
    const char* hints[] = {"1 / 3", "2 / 3", "3 / 3"};
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* s = segments.at(i);
        EXPECT_EQ(s->role(), QAccessible::RadioButton);
        EXPECT_EQ(s->text(QAccessible::Name), kModes.at(i).title);
        EXPECT_EQ(s->text(QAccessible::Description), QString::fromLatin1(hints[i]));
        // Only the segment at index 2 holds "auto", so it alone may report itself as checked.
        EXPECT_EQ(s->state().checked, i == 2);
    }
}

TEST(QuobiSegmentedBarTest, SegmentsKeepTheirOwnWidthAndTheChosenOneItsLip)
{
    SegmentedBarStage stage;
    // Widths are not evened out: "Day" needs less room than "Automatic" and gets less.
    EXPECT_LT(stage.segment(0)->width(), stage.segment(2)->width());
    for (NVChoiceButton* s : stage.bar->segments())
        EXPECT_GE(s->height(), QuobiSegmentedBar::kMinHeight + QuobiSegmentedBar::kLip);

    // Motion is reduced before the selection changes, so the grab below does not have to wait for
    // a transition to finish.
    nvScope(stage.window.get(), {.forceReduceMotion = true});
    stage.bar->setSelection(QStringLiteral("day"));
    const QImage shot = stage.segment(0)->grab().toImage();
    const qreal r = shot.devicePixelRatio();
    const NVViewEnv env = NVViewEnv::of(stage.bar);
    // The image is measured in device pixels and the widget in logical ones, hence the ratio. A
    // segment 40 high at ratio 2 gives an image of 80 rows and a bottom of 78, which lies in the
    // lip.
    const int x = int(stage.segment(0)->width() / 2 * r);
    const int bottom = int((stage.segment(0)->height() - 1) * r);
    EXPECT_EQ(shot.pixelColor(x, 2), env.resolve(env.palette.accent));
    EXPECT_EQ(shot.pixelColor(x, bottom), env.resolve(env.palette.accentDeep));
}

TEST(QuobiSegmentedBarTest, NewOptionsReplaceTheSegmentsAndKeepTheChoiceByValue)
{
    SegmentedBarStage stage;
    stage.bar->setSelection(QStringLiteral("night"));
    // The new list drops "auto" and swaps the other two, so "night" moves from index 1 to 0. It
    // must still be the selected one there. The stage asks the bar for its segments on each call,
    // so no pointer to a replaced segment is used.
    stage.bar->setOptions({{QStringLiteral("night"), QStringLiteral("Night")},
                           {QStringLiteral("day"), QStringLiteral("Day")}});
    ASSERT_EQ(stage.bar->segments().size(), 2);
    EXPECT_TRUE(stage.segment(0)->isSelected());
    QTest::mouseClick(stage.segment(1), Qt::LeftButton);
    EXPECT_EQ(stage.bar->selection(), QVariant(QStringLiteral("day")));
    EXPECT_EQ(stage.segment(1)->accessibleDescription(), QStringLiteral("2 / 2"));
}

TEST(QuobiSegmentedBarTest, SegmentsThatDoNotFitTheColumnWrapToRowsInsideTheBar)
{
    // Wide enough: one row at the bar's own width. Narrower than the row: more
    // rows, every segment whole inside the bar, and the bar inside its column.
    for (const int width : {480, 150, 90}) {
        SCOPED_TRACE(width);
        QWidget window;
        auto* column = nvVStack(0, {8, 8, 8, 8}, &window);
        auto* bar = new NVSegmented(QStringLiteral("Appearance"), kModes, &window);
        column->addWidget(bar);
        column->addStretch(1);
        window.resize(width, 400);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Collects the distinct tops of the segments, so its size is the number of rows.
        QSet<int> rows;
        for (NVChoiceButton* s : bar->segments()) {
            EXPECT_TRUE(bar->rect().contains(s->geometry())) << s->text().toStdString();
            rows << s->y();
        }
        // The column keeps 8 on either side, which leaves 464, 134 and 74 for the bar. One row is
        // expected exactly when the bar's preferred width fits into that.
        EXPECT_EQ(rows.size() == 1, bar->sizeHint().width() <= width - 16);
        if (rows.size() == 1) {
            EXPECT_EQ(bar->width(), bar->sizeHint().width());
        }
        EXPECT_LE(bar->geometry().right(), width - 8);
        EXPECT_EQ(test::layoutFaults(&window), QStringList());
    }
}

} // namespace
} // namespace nv
