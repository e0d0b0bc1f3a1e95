/*
 * Paints single story actors into images and compares the pixels, then checks the box that a place
 * string gives on a panel. The pixel tests hold time and the reduced motion flag as inputs, so the
 * same arguments must give the same image and any difference comes from the idle motion.
 */
#include "gui/mascot/StoryActorPainter.h"

#include "core/scene/StoryBook.h"
#include "gui/mascot/ScenePictures.h"
#include "support/Gallery.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// The actor standing fully entered in a 300 by 200 panel, `shownFor` seconds after it was shown.
QImage drawn(StoryMove move, double shownFor, bool reduceMotion)
{
    QImage image(300, 200, QImage::Format_ARGB32_Premultiplied);
    // A new image's pixels are undefined until filled; without this, two equal drawings could
    // compare as different.
    image.fill(Qt::transparent);
    QPainter p(&image);
    const StoryActor actor{QStringLiteral("quobi_08_flying_free"), StoryPlace::css(QStringLiteral("left:30%;bottom:5%;width:40%")),
                           move};
    StoryActorPainter::paint(p, actor, QSizeF(300, 200), 1.0, reduceMotion, shownFor);
    return image;
}

} // namespace

TEST(StoryActorPainterTest, ShownActorsBreatheOrFloatUnlessMotionIsReduced)
{
    test::galleryCanvas(false)->deleteLater();
    EXPECT_EQ(StoryActorPainter::idle(StoryMove::float_), IdleMotion::float_);
    for (StoryMove move : {StoryMove::pop, StoryMove::drop, StoryMove::slideL, StoryMove::slideR, StoryMove::fade, StoryMove::rise})
        EXPECT_EQ(StoryActorPainter::idle(move), IdleMotion::breath) << StoryMoves::rawValue(move).toStdString();

    // The reference for the comparisons below: no time passed and motion reduced, so no idle
    // movement can be in it.
    const QImage still = drawn(StoryMove::pop, 0, true);
    ASSERT_FALSE(still.isNull());
    ASSERT_NE(still, QImage(still.size(), still.format())) << "the picture is drawn";
    EXPECT_EQ(drawn(StoryMove::pop, 0, false), still) << "breathing starts at rest";
    for (StoryMove move : {StoryMove::pop, StoryMove::float_}) {
        // 1.5 s is a moment at which both loops are away from their rest position, so the drawing
        // must differ from the reference.
        EXPECT_NE(drawn(move, 1.5, false), still) << "a loop on, the actor has moved";
        EXPECT_EQ(drawn(move, 1.5, true), still) << "no idle loop under reduced motion";
    }
    EXPECT_NE(drawn(StoryMove::pop, 1.5, false), drawn(StoryMove::float_, 1.5, false)) << "floating is not breathing";
}

// Places are fractions of the whole panel, so a wide panel gives wide boxes and
// actors may hang over its edges.
TEST(StoryActorPainterTest, AnActorsBoxIsItsPlaceAcrossTheWholePanel)
{
    test::galleryCanvas(false)->deleteLater();
    const QString image = QStringLiteral("quobi_08_flying_free");
    const double aspect = ScenePictures::aspect(image);
    ASSERT_GT(aspect, 0);
    const struct {
        const char* place;
        double x, w;
        // On a panel 600 wide, 6% is 36 and 76% is 456. With right:-48% the box ends 288 past the
        // right edge, so x is 600 + 288 - 840 = 48. With no side given it sits against the right
        // edge: 600 - 300 = 300.
        double bottom;
    } cases[] = {{"left:6%;bottom:2%;width:76%", 36, 456, 0.02},
                 {"right:-48%;bottom:-10%;width:140%", 48, 840, -0.10},
                 {"width:50%", 300, 300, 0}};
    for (const auto& c : cases) {
        // Names the place string in a failure, since the checks below look the same for each case.
        SCOPED_TRACE(c.place);
        const StoryActor actor{image, StoryPlace::css(QString::fromLatin1(c.place)), StoryMove::pop};
        const StoryPlace::Box b = StoryActorPainter::box(actor, QSizeF(600, 300));
        EXPECT_NEAR(b.x, c.x, 1e-9);
        EXPECT_DOUBLE_EQ(b.w, c.w);
        // The aspect is height over width, so the height follows from the width and not from the
        // panel.
        EXPECT_DOUBLE_EQ(b.h, aspect * c.w);
        // Bottom is measured upwards from the panel's lower edge while y runs down from the top.
        // At -10% the box ends at 330, 30 below a panel 300 high.
        EXPECT_NEAR(b.y, 300 - c.bottom * 300 - aspect * c.w, 1e-9);
    }
}
