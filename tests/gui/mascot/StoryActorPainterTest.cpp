#include "gui/mascot/StoryActorPainter.h"

#include "core/scene/StoryBook.h"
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

    const QImage still = drawn(StoryMove::pop, 0, true);
    ASSERT_FALSE(still.isNull());
    ASSERT_NE(still, QImage(still.size(), still.format())) << "the picture is drawn";
    EXPECT_EQ(drawn(StoryMove::pop, 0, false), still) << "breathing starts at rest";
    for (StoryMove move : {StoryMove::pop, StoryMove::float_}) {
        EXPECT_NE(drawn(move, 1.5, false), still) << "a loop on, the actor has moved";
        EXPECT_EQ(drawn(move, 1.5, true), still) << "no idle loop under reduced motion";
    }
    EXPECT_NE(drawn(StoryMove::pop, 1.5, false), drawn(StoryMove::float_, 1.5, false)) << "floating is not breathing";
}

TEST(StoryActorPainterTest, AWidePlayerShowsTheFirstChaptersFiguresWhole)
{
    test::galleryCanvas(false)->deleteLater();
    // The player's stage at its usual size: 760 wide, 62 % of 600 high.
    const QSizeF stage(760, 0.62 * 600);
    const StoryChapter& first = StoryBook::chapters().first();
    const StoryActor& owner = first.panels[0].actors[0];
    const StoryActor& cage = first.panels[0].actors[1];
    ASSERT_TRUE(owner.image.startsWith(QLatin1String("owner_")));
    ASSERT_TRUE(cage.image.contains(QLatin1String("cage")));
    const StoryPlace::Box c = StoryActorPainter::box(cage, stage);
    EXPECT_GE(c.y, 0) << "the caged bird's head is inside the panel";
    const StoryPlace::Box o = StoryActorPainter::box(owner, stage);
    const QRectF seen = QRectF(o.x, o.y, o.w, o.h).intersected(QRectF(QPointF(0, 0), stage));
    EXPECT_GT(seen.width() * seen.height(), 0.4 * o.w * o.h) << "more of the owner than a torso";
}
