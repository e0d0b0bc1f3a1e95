/*
 * Runs the today scene in a real window and checks what it does with clicks, drags, accessibility
 * actions, resizing, hiding and moods. Each test builds its view through make() or on a sheet of
 * its own, acts on it with input events or new state, and reads the result back from the stage,
 * the placement, the recorded sounds or the drawn pixels. Scene time moves when a test advances
 * the shared driver, while exposing and minimising go through the window system and have to be
 * waited for.
 */
#include "gui/mascot/TodaySceneView.h"
#include "support/Patience.h"

#include "gui/design/NVRootModifier.h"
#include "gui/kit/NVScope.h"
#include "core/l10n/QuobiVoice.h"
#include "gui/mascot/SceneActivity.h"
#include "gui/mascot/SceneColors.h"
#include "gui/mascot/ScenePictures.h"

#include "SceneDriver.h"
#include "SceneSounds.h"
#include "support/Gallery.h"
#include "support/Screens.h"

#include <QAccessible>
#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// With its defaults this is a quiet noon with nothing used, which moodInputs() also returns
// untouched for the free mood.
SceneInputs day(double share = 0, int hour = 12)
{
    SceneInputs in;
    in.hour = hour;
    in.usedShare = share;
    in.minutesLeft = 7;
    return in;
}

// The mood is not handed to the view; these are inputs meant to lead it there, with the used
// shares 0.6, 0.8 and 0.95 for three rising moods. The switch has no default, so a compiler that
// checks enums can point out a mood added later; without its own case it would get the plain day.
SceneInputs moodInputs(SceneMood mood)
{
    SceneInputs in = day();
    switch (mood) {
    case SceneMood::watching: in.usedShare = 0.6; break;
    case SceneMood::creeping: in.usedShare = 0.8; break;
    case SceneMood::chase: in.usedShare = 0.95; break;
    case SceneMood::caged: in.budgetClosed = true; break;
    case SceneMood::hooked: in.paidRunning = in.walletRuns = true; break;
    case SceneMood::focus:
        in.focusRunning = true;
        in.focusEndClock = QStringLiteral("16:30");
        break;
    case SceneMood::free: break;
    }
    return in;
}

// Members are destroyed in reverse order, so the window and the view it owns go before the
// secrets, sounds and driver that the view's callbacks and timing refer to. Keep window below
// them.
class TodaySceneViewTest : public ::testing::Test {
protected:
    // It may be called again within a test: the new window replaces the old one and takes the old
    // view with it, while driver time, recorded sounds, secrets and focusOpened carry on.
    TodaySceneView* make(const SceneInputs& in, QSize size = {900, 220})
    {
        window = std::make_unique<QWidget>();
        window->resize(size);
        // The last function answers each range with its low end, so whatever the scene picks
        // through it comes out the same on every run. The window is the parent and owns the view;
        // the fixture keeps a plain pointer.
        view = new TodaySceneView(in, [this] { ++focusOpened; },
                                  {driver.timing(), {sounds.player.get(), [this](SecretID s, bool) { secrets.append(s); }},
                                   [](double lo, double) { return lo; }},
                                  window.get());
        view->setGeometry(QRect(QPoint(0, 0), size));
        window->show();
        window->activateWindow();
        // EXPECT rather than ASSERT, because a fatal gtest assertion returns without a value and
        // so does not compile in a function that returns one.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QApplication::processEvents();
        // Two seconds of driver time let the scene settle, so tests start from a scene at rest and
        // not in the middle of its entrances.
        driver.advance(2);
        return view;
    }
    // A point of the actor's picture, by fractions; the middle unless told.
    QPoint pointOf(const QString& id, double fx = 0.5, double fy = 0.5)
    {
        // The id must belong to an actor in the current placement, since the result is used right
        // after the check. Ask again after a change of size or mood, as the rectangles may have
        // moved.
        const auto r = view->placement();
        EXPECT_TRUE(r && r->actor(id));
        const QRectF rect = r->actor(id)->rect;
        // The point is in the view's own coordinates, as mouse events sent to the view need. A
        // picture at (200, 100) sized 100 by 80 with fractions 0.5 and 0.25 gives (250, 120).
        return QPointF(rect.left() + rect.width() * fx, rect.top() + rect.height() * fy).toPoint();
    }
    test::SceneDriver driver;
    test::SceneSounds sounds;
    QList<SecretID> secrets;
    int focusOpened = 0;
    std::unique_ptr<QWidget> window;
    TodaySceneView* view = nullptr;
};

} // namespace

TEST_F(TodaySceneViewTest, AClickOnQuobiPlaysItsReactionAndSound)
{
    make(day());
    QTest::mouseClick(view, Qt::LeftButton, {}, pointOf(QStringLiteral("quobi")));
    // Checked first, because value() on a missing key would quietly compare a default reaction.
    ASSERT_TRUE(view->stage().reactions().contains(QStringLiteral("quobi")));
    EXPECT_EQ(view->stage().reactions().value(QStringLiteral("quobi")).motion, ReactionMotion::squash);
    EXPECT_TRUE(sounds.played.contains(QStringLiteral("giggle")));
    EXPECT_EQ(secrets, QList<SecretID>{SecretID::tickle});
    ASSERT_TRUE(view->stage().line());
    EXPECT_TRUE(view->stage().line()->text.key.startsWith(QLatin1String("line.tickle")));
    EXPECT_TRUE(view->accessibleText().contains(QuobiVoice::say(view->stage().line()->text)));
    EXPECT_TRUE(sounds.player->touched()) << "the first touch lets the music start";

    // A click on the empty sky throws sparkles where it landed.
    sounds.played.clear();
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(30, 20));
    EXPECT_EQ(sounds.played, QStringList{QStringLiteral("tap")});
    ASSERT_FALSE(view->stage().particles().isEmpty());
    // Particles are kept in scene units, not view pixels, so the click's x of 30 is divided by the
    // placement's scale: at a scale of 2 it would be 15.
    const auto k = view->placement()->k;
    EXPECT_NEAR(view->stage().particles().last().origin.x(), 30 / k, 1e-6);
}

TEST_F(TodaySceneViewTest, ADragCarriesTheOwnerOff)
{
    // A share of 0.6 brings the owner on stage, as pointOf() needs.
    make(day(0.6));
    // By the head: the bush hides the rest.
    const QPoint from = pointOf(QStringLiteral("owner"), 0.5, 0.25);
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    // The pull goes left in steps, at 10, 40, 70, 100, 130 and 160 pixels, so the view sees a drag
    // under way before the button is let go at the last point.
    for (int x = 10; x <= 160; x += 30)
        QTest::mouseMove(view, from - QPoint(x, 0));
    EXPECT_TRUE(sounds.played.contains(QStringLiteral("hmm"))) << "warned once it was pulled toward its side";
    EXPECT_LT(view->stage().drag(QStringLiteral("owner")).dx, -50);
    QTest::mouseRelease(view, Qt::LeftButton, {}, from - QPoint(160, 0));
    EXPECT_EQ(secrets, QList<SecretID>{SecretID::shoo});
    EXPECT_TRUE(sounds.played.contains(QStringLiteral("whoosh")));
    driver.advance(1);
    EXPECT_TRUE(view->stage().hidden().contains(QStringLiteral("owner")));
    EXPECT_EQ(view->stage().poses().value(QStringLiteral("quobi")), QStringLiteral("quobi_19_victory_dance"));
    // With the second already advanced this makes 10 s since the release, just past the 9.5 s the
    // owner stays away.
    driver.advance(9);
    EXPECT_FALSE(view->stage().hidden().contains(QStringLiteral("owner"))) << "back after 9.5 s";
}

TEST_F(TodaySceneViewTest, AMinimisedWindowStopsTheTimeline)
{
    make(day());
    // Without this the wait for invisibility below could pass at once and prove nothing about
    // minimising.
    ASSERT_TRUE(SceneActivity::shared().visible());
    QTest::mouseClick(view, Qt::LeftButton, {}, pointOf(QStringLiteral("quobi")));
    EXPECT_TRUE(view->timelineRunning());
    window->showMinimized();
    // The window system reports the new state in its own time, so it is polled for up to two
    // seconds instead of being read straight away.
    ASSERT_TRUE(nv::test::waitUntil([&] { return !SceneActivity::shared().visible(); }, 2000));
    EXPECT_FALSE(view->timelineRunning());
    EXPECT_FALSE(view->lifeRunning());
    EXPECT_FALSE(view->idleLoopRunning()) << "nor the wait for the next idle moment";
    window->showNormal();
    window->activateWindow();
    ASSERT_TRUE(nv::test::waitUntil([&] { return SceneActivity::shared().visible(); }, 2000));
    // Either clock will do: the timeline while the tap still plays, the idle life once it is over.
    EXPECT_TRUE(view->timelineRunning() || view->lifeRunning());
    EXPECT_TRUE(view->idleLoopRunning());
    // Once nothing moves, only the idle life goes on.
    driver.advance(5);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !view->timelineRunning(); }, 2000));
    EXPECT_TRUE(view->lifeRunning());
}

TEST_F(TodaySceneViewTest, TheBackgroundsCopyGoesOnceTheBackdropHasSettled)
{
    // The kept pictures are shared by the whole process, so an earlier test could have left this
    // background behind. The reset has to come before make(), which draws it.
    ScenePictures::resetForTests();
    make(day());
    ASSERT_TRUE(view->placement());
    const QString background = view->placement()->background;
    // make() let the scene settle: the backdrop holds the background and is drawn without its copy.
    EXPECT_FALSE(ScenePictures::kept(background));
    // A repaint at an unchanged size is served from the backdrop and must not bring the copy back.
    view->repaint();
    EXPECT_FALSE(ScenePictures::kept(background));
    // A new size draws it again; its copy stays while the size keeps changing and goes once it has settled.
    view->resize(898, 220);
    view->repaint();
    EXPECT_TRUE(ScenePictures::kept(background));
    driver.advance(0.3);
    view->resize(900, 220);
    view->repaint();
    driver.advance(0.3);
    // It is now 0.6 s since the first resize but only 0.3 s since the second, so the copy survives
    // only if each new size starts the wait afresh. The next 0.3 s completes it.
    EXPECT_TRUE(ScenePictures::kept(background));
    driver.advance(0.3);
    EXPECT_FALSE(ScenePictures::kept(background));
}

TEST_F(TodaySceneViewTest, OneAccessibleElementWithTheFocusAction)
{
    // Hour 23 brings up the late line, the one that leads to focus.
    make(day(0, 23));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(view);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->childCount(), 0);
    EXPECT_EQ(a->text(QAccessible::Name),
              QuobiVoice::say({QStringLiteral("chip.free"), {}}) + QStringLiteral(", ") +
                  QuobiVoice::say({QStringLiteral("say.late"), {}}));
    ASSERT_TRUE(a->actionInterface());
    const QStringList names = a->actionInterface()->actionNames();
    // Fatal, because names[0] is read next.
    ASSERT_EQ(names.size(), 1);
    a->actionInterface()->doAction(names[0]);
    EXPECT_EQ(focusOpened, 1);
    // The late line's bubble is a button too.
    QTest::mouseClick(view, Qt::LeftButton, {}, view->bubbleRect().center().toPoint());
    EXPECT_EQ(focusOpened, 2);

    // The view is the same object, so the interface fetched above still speaks for it. The count
    // staying at 2 shows that the action now does nothing.
    view->setInputs(day(0, 12));
    a->actionInterface()->doAction(names[0]);
    EXPECT_EQ(focusOpened, 2) << "the daytime line leads nowhere";
}

TEST_F(TodaySceneViewTest, EverySceneAfterItsEntrancesLightAndDark)
{
    // Only the call's effect is wanted: the canvas it returns is put up for deletion at once and
    // the sheet does not use it.
    test::galleryCanvas(false)->deleteLater();
    QWidget sheet;
    auto* grid = new QGridLayout(&sheet);
    grid->setSpacing(8);
    grid->setContentsMargins(8, 8, 8, 8);
    QList<TodaySceneView*> views;
    const QList<SceneMood> moods{SceneMood::free,  SceneMood::watching, SceneMood::creeping, SceneMood::chase,
                                 SceneMood::caged, SceneMood::hooked,   SceneMood::focus};
    int row = 0;
    // Seven moods, two widths and two appearances make 28 views. Each mood has a row, and its
    // columns run 900 light, 900 dark, 560 light, 560 dark.
    for (SceneMood mood : moods) {
        int col = 0;
        for (int width : {900, 560}) {
            for (bool dark : {false, true}) {
                auto* holder = new QWidget(&sheet);
                // The appearance is set on each holder and not on the sheet, so light and dark
                // scenes can stand side by side.
                nvScope(holder, {.dark = dark});
                // The view is placed by hand inside its holder, so the holder's fixed size is what
                // the grid has to go by.
                holder->setFixedSize(width, 220);
                // All the views share one driver, so a single advance below carries every scene
                // past its entrances.
                auto* v = new TodaySceneView(moodInputs(mood), [] {},
                                             {driver.timing(), {sounds.player.get(), {}}, [](double lo, double) { return lo; }},
                                             holder);
                v->setGeometry(0, 0, width, 220);
                views.append(v);
                grid->addWidget(holder, row, col++, Qt::AlignLeft | Qt::AlignTop);
            }
        }
        ++row;
    }
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    driver.advance(3);
    for (TodaySceneView* v : views) {
        const auto r = v->placement();
        ASSERT_TRUE(r);
        EXPECT_EQ(v->stage().appeared().size(), r->actors.size()) << "everyone has come in";
    }
    const QString path = test::saveScreen(&sheet, QStringLiteral("today-scene"));
    ASSERT_FALSE(path.isEmpty());
    // The floor, in bytes, turns down a file that was written but holds next to no picture.
    EXPECT_GT(QFileInfo(path).size(), 200'000);
}

TEST_F(TodaySceneViewTest, ThePaidChipsCountdownRestsWhileTheSceneIsHidden)
{
    SceneInputs in = moodInputs(SceneMood::hooked);
    // This is real time, not driver time; ten minutes ahead, it cannot run out while the test
    // waits on the window.
    in.paidUntil = QDateTime::currentDateTimeUtc().addSecs(600);
    make(in);
    ASSERT_TRUE(view->chipTicking());
    // Hiding the view takes effect within the call, so no wait is needed here, unlike the
    // minimising below.
    view->hide();
    EXPECT_FALSE(view->chipTicking()) << "no clock runs for a hidden scene";
    view->show();
    EXPECT_TRUE(view->chipTicking());
    window->showMinimized();
    ASSERT_TRUE(nv::test::waitUntil([&] { return !SceneActivity::shared().visible(); }, 2000));
    EXPECT_FALSE(view->chipTicking()) << "nor for a minimised window";
    window->showNormal();
    window->activateWindow();
    ASSERT_TRUE(nv::test::waitUntil([&] { return SceneActivity::shared().visible(); }, 2000));
    EXPECT_TRUE(view->chipTicking());
}

// The one frame clock runs while something moves and the scene is looked at, and no timer at all otherwise.
TEST_F(TodaySceneViewTest, TheFrameClockRestsWhileTheSceneIsHiddenOrNothingMoves)
{
    make(day());
    // Lets the entrances finish, so that only the idle life is left to run the clock.
    driver.advance(5);
    ASSERT_TRUE(nv::test::waitUntil([&] { return view->lifeRunning(); }, 2000));
    EXPECT_FALSE(view->timelineRunning());
    QTest::mouseClick(view, Qt::LeftButton, {}, pointOf(QStringLiteral("quobi")));
    EXPECT_TRUE(view->timelineRunning()) << "a touch runs the clock at the display's rate";

    view->hide();
    EXPECT_FALSE(view->timelineRunning() || view->lifeRunning()) << "a hidden page's scene has no clock";
    view->show();
    // Driver time has not moved since the click, so its reaction is still unfinished and the
    // timeline must pick it up again.
    EXPECT_TRUE(view->timelineRunning());

    // Reduced motion leaves no idle life: once the touch is over the scene rests.
    nvScope(window.get(), {.forceReduceMotion = true});
    QApplication::processEvents();
    driver.advance(5);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !view->timelineRunning() && !view->lifeRunning(); }, 2000));
    // Idle life has to return from the setting alone, with no touch to wake it.
    nvScope(window.get(), {.forceReduceMotion = false});
    ASSERT_TRUE(nv::test::waitUntil([&] { return view->lifeRunning(); }, 2000));
}

// Each scene's bubble, of its own size and on its own side, is filled to its
// edges and no further, however many bubbles were drawn before it.
TEST_F(TodaySceneViewTest, EachBubbleIsFilledToItsOwnEdges)
{
    QList<QSizeF> sizes;
    // The free mood comes first and last, so its bubble is drawn again after bubbles of other
    // sizes and would show anything carried over from them.
    for (const SceneMood mood : {SceneMood::free, SceneMood::caged, SceneMood::chase, SceneMood::free}) {
        SCOPED_TRACE(int(mood));
        make(moodInputs(mood));
        driver.advance(5);
        const QRectF box = view->bubbleRect();
        ASSERT_FALSE(box.isEmpty());
        sizes << box.size();
        const QColor fill = SceneColors::bubble(view->drawnLayout().sayTone).first;
        // Points in view coordinates are read as image pixels below, which matches at a device
        // pixel ratio of 1.
        const QImage shot = view->grab().toImage();
        const QPointF mid = box.center();
        // Three pixels in from each edge is close enough to catch a fill that stops short. The
        // samples at the sides and top sit at mid-edge, away from the corners.
        for (const QPointF inside : {QPointF(box.left() + 3, mid.y()), QPointF(box.right() - 3, mid.y()),
                                     QPointF(mid.x(), box.top() + 3), QPointF(box.right() - 30, box.bottom() - 3)})
            EXPECT_EQ(shot.pixelColor(inside.toPoint()).rgb(), fill.rgb()) << inside.x() << "," << inside.y();
        // No point below the bubble is tried, because its tip lies on that side.
        for (const QPointF outside : {QPointF(box.left() - 3, mid.y()), QPointF(box.right() + 3, mid.y()),
                                      QPointF(mid.x(), box.top() - 3)})
            EXPECT_NE(shot.pixelColor(outside.toPoint()).rgb(), fill.rgb()) << outside.x() << "," << outside.y();
    }
    EXPECT_NE(sizes[0], sizes[1]) << "the moods' lines give bubbles of other sizes";
}

// At twice the text size in the narrow column Today gives the scene, the
// caged day's line still fits its bubble, and the bubble its room above the
// speaker: it neither runs off the scene nor down over the chip.
TEST_F(TodaySceneViewTest, TheSpeechBubbleKeepsToItsRoomAtTwiceTheTextSize)
{
    for (const QSize size : {QSize(900, 220), QSize(460, 220)}) {
        SCOPED_TRACE(size.width());
        make(moodInputs(SceneMood::caged), size);
        // The text size changes after make() has laid the scene out, so the events must be
        // processed before the placement and bubble are read.
        nvRoot(window.get(), DynamicTypeSize::accessibility2);
        QApplication::processEvents();
        const auto r = view->placement();
        ASSERT_TRUE(r);
        const QRectF bubble = view->bubbleRect();
        EXPECT_TRUE(r->bubble.bounds.contains(bubble)) << bubble.top() << " " << bubble.bottom();
        // Half a pixel is allowed for rounding.
        EXPECT_LE(bubble.bottom(), r->bubble.tip.y() + 0.5) << "the bubble ran down past its tip";
    }
    // The window is the one from the last round, so the picture shows the 460 wide scene.
    test::saveScreen(window.get(), QStringLiteral("today-scene-bubble-200-narrow"));
}
