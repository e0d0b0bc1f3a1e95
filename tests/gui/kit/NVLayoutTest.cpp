/*
 * Checks the arithmetic for stacked sizes and for picking the first size that fits, then the
 * widget that holds several arrangements and shows one of them. The widget tests change the room
 * or a child's content and read which arrangement is visible. In the last one a QVBoxLayout owns
 * the height, so a child's new size has to reach the layout outside before anything moves.
 */
#include "gui/kit/NVFirstThatFits.h"
#include "gui/kit/NVLayoutMath.h"
#include "support/Patience.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(NVLayoutMathTest, StackSizeAddsSpacingBetweenItemsAndPadding)
{
    using NVLayoutMath::stackSize;
    // The widest item gives 100, and 20 + 30 + 10 with two gaps of 12 gives 84.
    EXPECT_EQ(stackSize({{100, 20}, {60, 30}, {80, 10}}, Qt::Vertical, 12), QSizeF(100, 84));
    // Across, 100 + 8 + 60 plus 16 of padding at each end is 200; the taller item's 30 plus 4 and
    // 4 is 38.
    EXPECT_EQ(stackSize({{100, 20}, {60, 30}}, Qt::Horizontal, 8, {16, 4, 16, 4}), QSizeF(200, 38));
    // With no items only the padding is left: 1 + 3 by 2 + 4, and no spacing.
    EXPECT_EQ(stackSize({}, Qt::Vertical, 12, {1, 2, 3, 4}), QSizeF(4, 6));
}

TEST(NVLayoutMathTest, FirstThatFitsPicksTheFirstFittingOrTheLast)
{
    using NVLayoutMath::firstThatFits;
    const QList<QSizeF> ideals{{400, 40}, {200, 90}, {120, 140}};
    EXPECT_EQ(firstThatFits(ideals, {500, 100}), 0);
    EXPECT_EQ(firstThatFits(ideals, {300, 100}), 1);
    EXPECT_EQ(firstThatFits(ideals, {300, 60}), 2); // nothing fits: the last
    // With only the horizontal axis compared, the second ideal's height of 90 no longer rules it
    // out in a room 60 high.
    EXPECT_EQ(firstThatFits(ideals, {300, 60}, Qt::Horizontal), 1);
    EXPECT_EQ(firstThatFits(ideals, {399.6, 40}), 0); // measuring rounds
    EXPECT_EQ(firstThatFits({}, {100, 100}), -1);
}

TEST(NVFirstThatFitsTest, ShowsTheArrangementThatFitsAsTheWidthChanges)
{
    NVFirstThatFits fits(Qt::Horizontal);
    auto* wide = new QWidget;
    wide->setFixedSize(300, 40);
    auto* narrow = new QWidget;
    narrow->setFixedSize(120, 90);
    fits.addArrangement(wide);
    fits.addArrangement(narrow);
    fits.resize(400, 100);
    fits.show();
    EXPECT_EQ(fits.shownIndex(), 0);
    EXPECT_TRUE(wide->isVisible());
    fits.resize(200, 100);
    EXPECT_EQ(fits.shownIndex(), 1);
    EXPECT_FALSE(wide->isVisible());
    EXPECT_TRUE(narrow->isVisible());
    // The hint keeps the wide arrangement's 300 while the narrow one shows, and the minimum takes
    // the narrow one's 120, so a layout can shrink the widget far enough to switch.
    EXPECT_EQ(fits.sizeHint(), QSize(300, 90));
    EXPECT_EQ(fits.minimumSizeHint().width(), 120);
}

TEST(NVFirstThatFitsTest, TheLayoutAroundFollowsAnArrangementThatGrows)
{
    // Inside an ordinary layout: the layout around follows the shown arrangement's new size.
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* fits = new NVFirstThatFits(Qt::Horizontal);
    auto* wide = new QLabel(QStringLiteral("one line"));
    auto* narrow = new QLabel(QStringLiteral("one"));
    fits->addArrangement(wide);
    fits->addArrangement(narrow);
    column->addWidget(fits);
    column->addStretch();
    window.resize(400, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(fits->shownIndex(), 0);
    const int before = fits->height();

    wide->setText(QStringLiteral("one line\ntwo lines\nthree lines"));
    // A changed label reaches the outer layout through posted events, so the height is waited for
    // instead of being read straight after setText.
    EXPECT_TRUE(nv::test::waitUntil([&] { return fits->height() >= wide->sizeHint().height(); }, 1000));
    EXPECT_GT(fits->height(), before);
    EXPECT_EQ(wide->geometry(), fits->rect());
}

} // namespace
} // namespace nv
