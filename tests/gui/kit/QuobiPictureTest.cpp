/*
 * Checks three drawn pieces by their geometry, their accessible state and the pixels they paint: a
 * picture, a card and a sheet frame. The card and the frame sit in a parent whose scope decides
 * their colours, and the parent is shown before the grab. Expected colours are resolved from the
 * same tokens or environment, so the tests follow a change of token.
 */
#include "gui/kit/QuobiPicture.h"

#include "gui/kit/QuobiCard.h"
#include "gui/kit/QuobiSheetFrame.h"
#include "gui/kit/NVScope.h"

#include <QAccessible>
#include <QLabel>

#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(QuobiPictureTest, AKnownPictureKeepsItsProportionsAndAMissingOneAClearSquare)
{
    QuobiPicture known(QStringLiteral("quobi_08_flying_free"), 64, QStringLiteral("Quobi flying"));
    ASSERT_TRUE(known.hasPicture());
    known.show();
    EXPECT_EQ(known.width(), 64);
    QAccessibleInterface* named = QAccessible::queryAccessibleInterface(&known);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->text(QAccessible::Name), QStringLiteral("Quobi flying"));
    EXPECT_FALSE(named->state().invisible);

    QuobiPicture missing(QStringLiteral("no_such_picture"), 40);
    EXPECT_FALSE(missing.hasPicture());
    // A name that finds no picture still takes up its 40 by 40 place, so a layout around it does
    // not collapse.
    EXPECT_EQ(missing.size(), QSize(40, 40));
    QAccessibleInterface* hidden = QAccessible::queryAccessibleInterface(&missing);
    ASSERT_NE(hidden, nullptr);
    EXPECT_TRUE(hidden->state().invisible);
    EXPECT_TRUE(hidden->text(QAccessible::Name).isEmpty());
    const QImage image = missing.grab().toImage();
    EXPECT_EQ(image.pixelColor(20, 20).alpha(), 0);
}

TEST(QuobiPictureTest, ACardWithoutPaddingKeepsItsBorderLipAndRoomBelow)
{
    QWidget top;
    nvScope(&top, {.dark = false});
    auto* card = new QuobiCard(0, &top);
    card->content()->addWidget(new QLabel(QStringLiteral("Inside"), card));
    card->resize(200, 60);
    top.show();
    // Padding 0 still leaves 3 at the bottom for the lip, which takes the face from 60 down to 57
    // high.
    EXPECT_EQ(card->content()->contentsMargins(), QMargins(0, 0, 0, 3));
    EXPECT_EQ(card->faceRect().height(), 57);
    const NVViewEnv env = NVViewEnv::of(card);
    const QImage image = card->grab().toImage();
    const QColor line = env.resolve(env.quobiColors.line);
    EXPECT_EQ(image.pixelColor(100, 0), line) << "the border";
    // The face covers rows 0 to 56, so row 58 lies in the lip.
    EXPECT_EQ(image.pixelColor(100, 58), line) << "the lip below the face";
    EXPECT_EQ(image.pixelColor(100, 30).rgb(), env.resolve(env.quobiColors.surface).rgb()) << "the face";
}

TEST(QuobiPictureTest, ASheetFrameIsFixedWideOnTheBackgroundWithTheInkInside)
{
    QWidget top;
    nvScope(&top, {.dark = true, .world = QuobiWorld::trapped});
    auto* frame = new QuobiSheetFrame(QuobiWorld::free, 360, &top);
    auto* label = new QLabel(QStringLiteral("Hello"), frame);
    frame->content()->addWidget(label);
    top.show();
    // The frame is given the free world inside a trapped scope. It reports what it was given,
    // while the ink and background below come from the surrounding scope.
    EXPECT_EQ(frame->world(), QuobiWorld::free) << "kept, not drawn";
    EXPECT_EQ(frame->width(), 360);
    const QColor ink = QuobiColors::trappedDark.ink.resolve(Scheme::dark);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), ink);
    EXPECT_EQ(frame->grab().toImage().pixelColor(2, 2), QuobiColors::trappedDark.appBg.resolve(Scheme::dark));
}

} // namespace
} // namespace nv
