/*
 * Checks the level slider, the row that holds it and the wrapping of its rule text. The rail
 * reports each picked level to a callback, and its owner answers with setLevel; Owned plays such
 * an owner, while the row test uses one that only records. Two values are kept apart throughout:
 * level is the answer, and shownLevel is where the knob is drawn, which may lag behind while it
 * moves.
 */
#include "gui/setup/NVSetupRail.h"
#include "support/Patience.h"

#include "core/setup/NVSetupRuleText.h"
#include "core/setupdesks/SetupDesk.h"
#include "gui/design/NVCategoryStyle.h"
#include "gui/kit/NVScope.h"
#include "gui/setup/NVSetupSliderRow.h"
#include "support/Screens.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// A rail whose owner takes every level it is handed, as the answers sheet does.
struct Owned {
    // Declared before window, so it outlives the window and the rail that the window deletes as
    // its child.
    QList<int> handed;
    NVSetupRail* rail = nullptr;
    QWidget window;
    // The callback captures this, so an Owned has to stay at the address where it was built.
    explicit Owned(int level, int width = 300)
    {
        rail = new NVSetupRail(QStringLiteral("Social media"), level,
                               [](int l) { return QStringLiteral("level %1").arg(l); },
                               [this](int l) {
                                   // Recorded before the level is set, so a level handed on
                                   // unchanged is recorded too.
                                   handed << l;
                                   rail->setLevel(l);
                               },
                               &window);
        // Placed by hand, without a layout, so the width is exact: at 300 each sixth is 50 wide.
        rail->setGeometry(0, 0, width, 44);
        window.resize(width, 44);
    }
};

} // namespace

TEST(NVSetupRailTest, KeysStepTheLevelAndStopAtTheEnds)
{
    Owned o(2);
    o.window.show();
    struct Case {
        Qt::Key key;
        int after;
    };
    // The cases share one rail and each starts from the level the one before left, so their order
    // matters: from 2, Right gives 3, Up 4, Page Up 5, and the next Right stays at 5.
    const Case cases[] = {{Qt::Key_Right, 3}, {Qt::Key_Up, 4},        {Qt::Key_PageUp, 5}, {Qt::Key_Right, 5},
                          {Qt::Key_Left, 4},  {Qt::Key_PageDown, 3},  {Qt::Key_Down, 2},   {Qt::Key_Home, 0},
                          {Qt::Key_Left, 0},  {Qt::Key_End, 5}};
    for (const Case& c : cases) {
        // Emptied for each key, so that the check below sees exactly one report per press.
        o.handed.clear();
        QTest::keyClick(o.rail, c.key);
        // Every key is handed on, also at an end where the level stays.
        ASSERT_EQ(o.handed, QList<int>{c.after}) << int(c.key);
        EXPECT_EQ(o.rail->level(), c.after);
    }
}

TEST(NVSetupRailTest, APressOrDragPicksTheSixthUnderThePointer)
{
    Owned o(0, 300);
    o.window.show();
    // Sixths of the width, not the drawn segments; 99.99% and beyond give 5.
    QTest::mousePress(o.rail, Qt::LeftButton, {}, QPoint(149, 20));
    // 149 of 300 is 2.98 sixths, which is cut down to 2, not rounded to 3.
    EXPECT_EQ(o.handed, QList<int>{2});
    EXPECT_TRUE(o.rail->dragging());
    // Built by hand because QTest takes whole points and the next move needs 299.98. The left
    // button is given as held, which makes the move part of the drag.
    QMouseEvent away(QEvent::MouseMove, QPointF(-40, 20), QPointF(-40, 20), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(o.rail, &away);
    QMouseEvent far(QEvent::MouseMove, QPointF(299.98, 20), QPointF(299.98, 20), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(o.rail, &far);
    // -40 lies left of the rail and gives 0; 299.98 is 5.9996 sixths and gives 5.
    EXPECT_EQ(o.handed, (QList<int>{2, 0, 5}));
    // While dragging the knob follows at once.
    EXPECT_DOUBLE_EQ(o.rail->shownLevel(), 5);
    QTest::mouseRelease(o.rail, Qt::LeftButton, {}, QPoint(299, 20));
    EXPECT_FALSE(o.rail->dragging());

    // A rail too narrow for its drawing still maps sixths; no width counts as 1.
    EXPECT_EQ(NVSetupRail::levelAt(10, 20), 3);
    // With the width counted as 1, 0.5 is half the rail, and half of six sixths is 3, the same as
    // 10 of 20 above.
    EXPECT_EQ(NVSetupRail::levelAt(0.5, 0), 3);
    EXPECT_DOUBLE_EQ(NVSetupRail::segment(10), 1);
}

TEST(NVSetupRailTest, ScreenReadersSeeASliderWithTheSpokenLevel)
{
    Owned o(3);
    o.window.show();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o.rail);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Slider);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Social media"));
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("level 3"));
    QAccessibleValueInterface* value = a->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 3);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 5);
    // Set values round half away from zero and are clamped.
    for (const auto& [set, level] : {std::pair{1.5, 2}, {4.4, 4}, {9.0, 5}, {-3.0, 0}}) {
        // 1.5 gives 2 and 4.4 gives 4, while 9 and -3 end at the limits 5 and 0.
        value->setCurrentValue(set);
        EXPECT_EQ(o.rail->level(), level) << set;
    }
}

TEST(NVSetupRailTest, MotionFollowsKeysButNotReducedMotion)
{
    Owned o(1);
    o.window.show();
    QTest::keyClick(o.rail, Qt::Key_Right);
    // Read straight after the key, before the event loop has had time to finish the move.
    EXPECT_LT(o.rail->shownLevel(), 2); // on its way
    // The knob has to rest at exactly 2 before the next part, or its start would not be known.
    EXPECT_TRUE(nv::test::waitUntil([&] { return o.rail->shownLevel() == 2; }, 2000));

    nvScope(&o.window, {.forceReduceMotion = true});
    QTest::keyClick(o.rail, Qt::Key_Right);
    // No waiting here: with reduced motion the knob must already be at 3 when the key click
    // returns.
    EXPECT_DOUBLE_EQ(o.rail->shownLevel(), 3);
}

TEST(NVSetupRailTest, RuleTextWrapsOnlyAfterItsCommas)
{
    const QString rule = QStringLiteral("15 minutes a day, in 5-minute opens");
    const QString broken = NVSetupRuleText::breaking(rule);
    // Each space is swapped for one no-break space, so the length cannot change.
    EXPECT_EQ(broken.size(), rule.size());
    // The space after "day," is the one ordinary space left, so it is the only space where the
    // line can break.
    EXPECT_EQ(broken, QStringLiteral("15\u00A0minutes\u00A0a\u00A0day, in\u00A05-minute\u00A0opens"));
    EXPECT_EQ(NVSetupRuleText::breaking(QStringLiteral("No limit")), QStringLiteral("No\u00A0limit"));
}

TEST(NVSetupSliderRowTest, ShowsTheLevelItIsGivenAndMovesTheRailForLargeText)
{
    const NVSetupTable& table = SetupDesk::fallback();
    const NVSetupTable::Category social = *table.category(QStringLiteral("social"));
    QList<int> handed;
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    // 9 lies past the last level and tests the clamp to 5. This callback only records and never
    // calls setLevel, unlike the one in Owned.
    auto* row = new NVSetupSliderRow(table, social, *NV::Category::byId(QStringLiteral("social")), 9,
                                     [&](int l) { handed << l; }, &window);
    column->addWidget(row);
    window.resize(560, 120);
    window.show();
    EXPECT_EQ(row->level(), 5); // clamped
    EXPECT_EQ(row->rail()->level(), 5);
    EXPECT_EQ(row->levelLabel()->text(), table.levels[5].name);
    EXPECT_EQ(row->rail()->accessibleName(), row->nameLabel()->text());

    QTest::keyClick(row->rail(), Qt::Key_Home);
    // Home hands on 0, but nobody sets it, so the row still stands at 5 in the next check.
    EXPECT_EQ(handed, QList<int>{0});
    EXPECT_EQ(row->level(), 5); // the owner decides
    row->setLevel(1);
    EXPECT_EQ(row->levelLabel()->text(), table.levels[1].name);
    // Fails if the rule holds an ordinary space but no comma followed by one; a rule with no
    // ordinary space passes.
    EXPECT_FALSE(row->ruleLabel()->text().contains(QChar(u' ')) && !row->ruleLabel()->text().contains(u", "));
    // Waits for the knob to arrive, so the saved picture does not catch it halfway.
    ASSERT_TRUE(nv::test::waitUntil([&] { return row->rail()->shownLevel() == 1; }, 2000));
    test::saveScreen(&window, QStringLiteral("setup-slider-row"));

    EXPECT_FALSE(row->largeText());
    nvScope(&window, {.textSize = DynamicTypeSize::accessibility1});
    EXPECT_TRUE(row->largeText());
    // Lays the row out at once, so the positions read next belong to the large text arrangement.
    row->layout()->activate();
    EXPECT_GT(row->rail()->geometry().top(), row->nameLabel()->geometry().bottom());
}
