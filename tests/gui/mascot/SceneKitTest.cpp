/*
 * Checks the parts that mascot scenes are built from: buttons, cards and chips, the formulas for
 * idle motion and placement, the picture store, and the test for minimised windows. The formula
 * tests call static functions and compare numbers, while the widget tests read geometry, colours
 * or grabbed pixels. The picture tests share process-wide state, namely the copies and load count
 * in ScenePictures, QuobiImages and the resource folder. They therefore reset it before measuring,
 * and a test that swaps the folder puts it back and resets the stores again.
 */
#include "gui/mascot/SceneActivity.h"
#include "gui/mascot/SceneButton.h"
#include "gui/mascot/SceneCard.h"
#include "gui/mascot/SceneChip.h"
#include "gui/mascot/SceneLayers.h"
#include "gui/mascot/SceneMotion.h"
#include "gui/mascot/ScenePicture.h"
#include "gui/mascot/ScenePictures.h"

#include "core/base/Async.h"
#include "core/base/Resources.h"
#include "gui/design/QuobiImages.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVScope.h"

#include "support/TempDir.h"

#include <QAccessible>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QThreadPool>
#include <QWindow>

#include <gtest/gtest.h>

using namespace nv;

TEST(SceneKitTest, APrimaryButtonSinksOntoItsLipUnlessMotionIsReduced)
{
    for (bool reduced : {false, true}) {
        QWidget holder;
        nvScope(&holder, {.forceReduceMotion = reduced});
        auto* button = new SceneButton(QStringLiteral("Go"), SceneButton::Kind::primary, false, &holder);
        holder.show();
        button->adjustSize();
        EXPECT_GE(button->height(), 48) << "44 and the lip";
        const QRectF rest = button->faceRect();
        QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
        // A pressed button moves its face down by the depth of the lip; with reduced motion the
        // face stays where it was.
        EXPECT_DOUBLE_EQ(button->faceRect().top() - rest.top(), reduced ? 0 : SceneButton::kDepth);
        QTest::mouseRelease(button, Qt::LeftButton, {}, button->rect().center());
    }
    SceneButton flat(QStringLiteral("Go"), SceneButton::Kind::secondary);
    flat.adjustSize();
    EXPECT_GE(flat.height(), 44);
    EXPECT_LT(flat.height(), 48) << "no lip below a flat face";
}

TEST(SceneKitTest, CardsAndChipsTakeTheCallersColoursOrTheSets)
{
    QWidget holder;
    // A card given a colour fills with it and has no border. Without one it takes the surface
    // colour and draws a border.
    auto* tinted = new SceneCard(16, QuobiTokens::StatusLight::okBg, &holder);
    auto* plain = new SceneCard(16, std::nullopt, &holder);
    tinted->resize(120, 80);
    plain->resize(120, 80);
    EXPECT_FALSE(tinted->bordered());
    EXPECT_TRUE(plain->bordered());
    const NVViewEnv env = NVViewEnv::of(tinted);
    // The point (60, 40) is the middle of the 120 by 80 card, clear of the rounded corners and the
    // border.
    EXPECT_EQ(tinted->grab().toImage().pixelColor(60, 40), env.resolve(QuobiTokens::StatusLight::okBg));
    EXPECT_EQ(plain->grab().toImage().pixelColor(60, 40), env.resolve(env.quobiColors.surface));

    SceneChip chip(QStringLiteral("Free"), std::nullopt, std::nullopt, &holder);
    EXPECT_EQ(chip.tintNow(), env.resolve(env.quobiColors.softBlue));
    EXPECT_EQ(chip.inkNow(), env.resolve(env.quobiColors.accentInk));
}

TEST(SceneKitTest, IdleMotionsSwingBetweenTheirTwoPoses)
{
    // One shiver goes from -1.3 to 1.3 in 0.08 s and is back at 0.16 s, so a full swing takes 0.16
    // s.
    EXPECT_DOUBLE_EQ(SceneIdleLife::at(IdleMotion::shiver, 0).dx, -1.3);
    EXPECT_NEAR(SceneIdleLife::at(IdleMotion::shiver, 0.08).dx, 1.3, 1e-9) << "2.6 points in 0.08 s";
    EXPECT_NEAR(SceneIdleLife::at(IdleMotion::shiver, 0.16).dx, -1.3, 1e-9);
    EXPECT_NEAR(SceneIdleLife::at(IdleMotion::breath, 1.7).sy, 1.03, 1e-9);
    EXPECT_EQ(SceneIdleLife::at(IdleMotion::none, 3), SceneTransform::identity());
    const QPointF foot(0.5, 0.9);
    // The fixed point depends on the motion: a swing hangs from the top middle, a float turns
    // about the centre, and a sway stands on the foot it is given.
    EXPECT_EQ(SceneIdleLife::anchor(IdleMotion::swing, foot), QPointF(0.5, 0));
    EXPECT_EQ(SceneIdleLife::anchor(IdleMotion::float_, foot), QPointF(0.5, 0.5));
    EXPECT_EQ(SceneIdleLife::anchor(IdleMotion::sway, foot), foot);
    EXPECT_DOUBLE_EQ(SceneLayers::glowOpacity(false, 1), 0.8);
    // With true the glow runs from 0.55 at the start to 1.0 after 1.3 s; with false it is 0.8 at
    // the moment tested.
    EXPECT_DOUBLE_EQ(SceneLayers::glowOpacity(true, 0), 0.55);
    EXPECT_NEAR(SceneLayers::glowOpacity(true, 1.3), 1.0, 1e-9);
}

TEST(SceneKitTest, TheBubbleSitsBesideItsTipInsideItsBounds)
{
    const QRectF bounds(0, 0, 400, 200);
    const QSizeF size(120, 40);
    const struct {
        QPointF tip;
        int side;
        QPointF at;
    } cases[] = {{{200, 100}, 1, {200, 60}}, {{200, 100}, 0, {80, 60}}, {{10, 20}, 0, {0, 0}}, {{350, 100}, 1, {280, 60}}};
    for (const auto& c : cases)
        EXPECT_EQ(SceneLayers::bubbleRect(c.tip, c.side, size, bounds).topLeft(), c.at) << c.tip.x();
    EXPECT_EQ(SceneLayers::bubbleRect({0, 0}, 1, {500, 300}, bounds).topLeft(), QPointF(-100, -100))
        << "too large: it sticks out right and below";
}

TEST(SceneKitTest, ATurnSpinsAboutTheUprightAxisInPerspective)
{
    SceneTransform turn;
    // In degrees. The cosine of 60 is 0.5, so a width of 200 shrinks to about 100 before
    // perspective alters it, which is within the limit of 120 below.
    turn.turn = 60;
    QTransform t;
    SceneLayers::apply(t, turn, {0.5, 1}, {200, 200});
    const QPointF topLeft = t.map(QPointF(0, 0)), bottomLeft = t.map(QPointF(0, 200));
    const QPointF topRight = t.map(QPointF(200, 0)), bottomRight = t.map(QPointF(200, 200));
    // Corners placed evenly about x = 100 add up to 200; the wide tolerance leaves room for
    // perspective.
    EXPECT_NEAR(topLeft.x() + topRight.x(), 200, 40) << "about the middle";
    EXPECT_LT(std::abs(topRight.x() - topLeft.x()), 200 * 0.6) << "narrowed";
    // Without perspective both upright edges would stay 200 tall, so a difference between them
    // shows that depth is applied.
    EXPECT_GT(std::abs((bottomLeft.y() - topLeft.y()) - (bottomRight.y() - topRight.y())), 5)
        << "the near edge taller than the far one";
}

TEST(SceneKitTest, PicturesAreReadOnceAndBadMoodNamesNever)
{
    ScenePictures::resetForTests();
    const QString mood = QStringLiteral("MoodsV3/quobi-happy-dance.webp");
    ScenePictures::warm({mood, QStringLiteral("prop_16_leafy_bush")});
    const int after = ScenePictures::loads();
    ScenePictures::warm({mood, QStringLiteral("prop_16_leafy_bush")});
    EXPECT_EQ(ScenePictures::loads(), after) << "warming again reads nothing";
    EXPECT_TRUE(ScenePictures::has(QStringLiteral("prop_16_leafy_bush")));
    // Capitals, an underscore, an empty mood, the wrong extension and an unknown picture name are
    // each refused. The unchanged load count shows that the name is checked before any file is
    // read.
    for (const char* bad : {"MoodsV3/Quobi-Happy.webp", "MoodsV3/quobi_happy.webp", "MoodsV3/quobi-.webp",
                            "MoodsV3/quobi-a.png", "nothing_of_ours"}) {
        ScenePictures::warm({QLatin1String(bad)});
        EXPECT_FALSE(ScenePictures::has(QLatin1String(bad))) << bad;
    }
    EXPECT_EQ(ScenePictures::loads(), after) << "nothing is read for a name that cannot be ours";
    // The ratio is height over width, 0.6875 for this bush. A name that is not known gives 1, so a
    // layout can still divide by it.
    EXPECT_DOUBLE_EQ(ScenePictures::aspect(QStringLiteral("prop_16_leafy_bush")), 330.0 / 480.0);
    EXPECT_DOUBLE_EQ(ScenePictures::aspect(QStringLiteral("nothing_of_ours")), 1);

    ScenePicture missing(QStringLiteral("nothing_of_ours"), ScenePicture::ContentMode::fit);
    EXPECT_FALSE(missing.hasPicture());
    ScenePicture bush(QStringLiteral("prop_16_leafy_bush"), ScenePicture::ContentMode::fit);
    bush.resize(200, 200);
    // Fitted to a width of 200 the bush is 200 * 0.6875 = 137.5 high, and centring leaves 31.25
    // above and below.
    EXPECT_EQ(bush.pictureRect(), QRectF(0, 100 - 68.75, 200, 137.5));
    // The picture is decoration, so screen readers are told to pass over it.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(&bush)->state().invisible);
}

TEST(SceneKitTest, PicturesAreKeptInStepsNearTheirDrawnSize)
{
    const QSize full(480, 330);
    for (const QSize pixels : {QSize(480, 330), QSize(600, 400), QSize(200, 100), QSize(97, 66), QSize(1, 1)}) {
        const QSize kept = ScenePictures::step(full, pixels);
        EXPECT_TRUE(kept.width() >= std::min(pixels.width(), full.width()) &&
                    kept.height() >= std::min(pixels.height(), full.height()))
            << pixels.width() << " never drawn from a smaller copy";
        // A copy may be at most a fifth wider than asked: 97 allows 116. It is also held to the
        // full width, so 600 gives 480, and the floor of 2 covers the 1 by 1 request.
        EXPECT_LE(kept.width(), std::max(std::min(full.width(), pixels.width() * 6 / 5), 2)) << pixels.width();
    }

    // A squash redraws the bush at a new size every frame: a few copies, each near its size, none at full size.
    ScenePictures::resetForTests();
    const QString bush = QStringLiteral("prop_16_leafy_bush");
    // Twenty-one sizes, from 100 by 68 up to 120 by 82, must share the same few copies.
    for (int w = 100; w <= 120; ++w)
        ASSERT_TRUE(ScenePictures::pixmap(bush, QSize(w, w * 330 / 480)));
    EXPECT_LE(ScenePictures::loads(), 3) << "one size read and at most two steps decoded";
    // Room for two copies of 143 by 99 pixels at four bytes each, 113256 bytes in all.
    EXPECT_LE(ScenePictures::keptBytes(), 2 * 143 * 99 * 4);

    // Released, its copies go and the next draw makes one again.
    ScenePictures::release(bush);
    EXPECT_EQ(ScenePictures::keptBytes(), 0);
    const int loads = ScenePictures::loads();
    ASSERT_TRUE(ScenePictures::pixmap(bush, QSize(110, 75)));
    EXPECT_EQ(ScenePictures::loads(), loads + 1);
    ScenePictures::resetForTests();
}

TEST(SceneKitTest, APrefetchedCopyIsTheOneDrawnUnlessItsPictureWasReleased)
{
    const QString bush = QStringLiteral("prop_16_leafy_bush");
    // Drawn once without a prefetch, so both reads below find the copy on disk.
    for (int pass = 0; pass < 2; ++pass) {
        // Forgets the copies in memory but not the one on disk, so the second pass reads what the
        // first one left there.
        ScenePictures::resetForTests();
        ASSERT_TRUE(ScenePictures::image(bush, QSize(120, 82)));
        // The copy is written by a worker.
        backgroundPool().waitForDone();
    }
    const QImage plain = *ScenePictures::image(bush, QSize(120, 82));
    ScenePictures::resetForTests();

    // Made on a worker and taken by the next draw of that copy, which reads
    // nothing more: it is drawn even with the picture store gone by then.
    ScenePictures::prefetch(bush, QSize(120, 82));
    const int loads = ScenePictures::loads();
    // The worker must finish before the folder is swapped, or it could look for the bush in the
    // empty one. Prefetches are waited for on the global pool, the disk writes above on
    // backgroundPool().
    QThreadPool::globalInstance()->waitForDone();
    test::TempDir empty;
    Resources::setFolder(empty.path());
    QuobiImages::resetForTests();
    // Kept in a variable and asserted after the folder is restored: a failed ASSERT leaves the
    // test at once, and later tests would then run on the empty folder.
    const bool drawn = ScenePictures::pixmap(bush, QSize(120, 82)).has_value();
    Resources::resetFolder();
    QuobiImages::resetForTests();
    ASSERT_TRUE(drawn);
    EXPECT_EQ(ScenePictures::loads(), loads + 1);
    // Images in different formats compare as unequal even when their pixels match, so both are
    // converted first.
    EXPECT_EQ(ScenePictures::image(bush, QSize(120, 82))->convertToFormat(QImage::Format_ARGB32),
              plain.convertToFormat(QImage::Format_ARGB32));
    ScenePictures::prefetch(bush, QSize(120, 82));
    EXPECT_EQ(ScenePictures::loads(), loads + 1) << "a copy kept already is not made again";

    // A prefetch stands in only for its own copy; a released picture's goes with its copies.
    ScenePictures::prefetch(bush, QSize(200, 137));
    const std::optional<QPixmap> small = ScenePictures::pixmap(bush, QSize(60, 41));
    ASSERT_TRUE(small);
    // The prefetch for 200 pixels must not be used here: a draw at 60 gets its own small copy.
    EXPECT_LT(small->width(), 100);
    // The prefetch may still be running. Its result has to be dropped when it arrives, which the
    // zero bytes after the wait confirm.
    ScenePictures::release(bush);
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(ScenePictures::keptBytes(), 0);
    const std::optional<QPixmap> large = ScenePictures::pixmap(bush, QSize(200, 137));
    ASSERT_TRUE(large);
    EXPECT_GE(large->width(), 200);
    ScenePictures::resetForTests();
}

TEST(SceneKitTest, OnlyOrdinaryWindowsAllMinimisedCountAsMinimised)
{
    QWindow panel;
    panel.setFlags(Qt::Tool);
    panel.setWindowStates(Qt::WindowMinimized);
    // Tool windows are left out of the count, so a minimised one neither makes the answer true
    // nor, beside a real window, changes it.
    EXPECT_FALSE(SceneActivity::minimised({&panel})) << "a panel alone";
    QWindow main, second;
    main.setWindowStates(Qt::WindowMinimized);
    EXPECT_TRUE(SceneActivity::minimised({&panel, &main}));
    EXPECT_FALSE(SceneActivity::minimised({&main, &second})) << "one of two still up";
    // With no windows the answer is false, although "all of them are minimised" would hold for an
    // empty list.
    EXPECT_FALSE(SceneActivity::minimised({}));
}

TEST(SceneKitTest, ARatioComesFromTheManifestWithoutThePicture)
{
    test::TempDir dir;
    QImage tall(200, 300, QImage::Format_ARGB32);
    tall.fill(Qt::red);
    // Saving an image does not create its folder.
    QDir().mkpath(dir.filePath(QStringLiteral("ImagesV3")));
    ASSERT_TRUE(tall.save(dir.filePath(QStringLiteral("ImagesV3/tall.png"))));
    const auto entry = [](const char* name, const char* file, int w, int h) {
        return QJsonObject{{"name", name}, {"file", file}, {"group", "fx"}, {"role", "fx"}, {"width", w},
                           {"height", h},  {"alpha", true}, {"bytes", 1},   {"sha256", ""}};
    };
    // The two entries are opposites: "gone" has a size but no file, and "tall" has a file but no
    // size.
    const QJsonArray images{entry("gone", "gone.png", 400, 300), entry("tall", "tall.png", 0, 0)};
    dir.write(QStringLiteral("ImagesV3/manifest.json"),
              QJsonDocument(QJsonObject{{"version", 1}, {"count", 2}, {"images", images}}).toJson());
    Resources::setFolder(dir.path());
    // The stores are reset after the folder changes, so that what they read next comes from the
    // new folder.
    QuobiImages::resetForTests();
    ScenePictures::resetForTests();
    // 300 / 400, taken from the listed size alone.
    EXPECT_DOUBLE_EQ(ScenePictures::aspect(QStringLiteral("gone")), 0.75) << "its file is missing";
    EXPECT_FALSE(ScenePictures::has(QStringLiteral("gone")));
    EXPECT_DOUBLE_EQ(ScenePictures::aspect(QStringLiteral("tall")), 1.5) << "no width listed: the picture's own";
    Resources::resetFolder();
    QuobiImages::resetForTests();
    ScenePictures::resetForTests();
}
