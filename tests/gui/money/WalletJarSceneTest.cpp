// The wallet's coin jar: its geometry, pictures and bubble by look and mode,
// and its motion on a driven clock with the test's sounds: jiggles with their
// gap, flips that add two turns each, a coin drop's clinks, sparkles and
// reset, and the still forms under reduced motion. With its screenshot sheet.
#include "core/l10n/L10nFixture.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"
#include "gui/kit/NVScope.h"
#include "gui/mascot/SceneFrames.h"
#include "gui/money/WalletJarScene.h"
#include "support/Gallery.h"
#include "support/ScreenSheet.h"

#include <QAccessible>
#include <QGraphicsDropShadowEffect>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace nv;

namespace jar_scene_test {

// A clock the test moves, with the steps the scene asked for.
struct Driven {
    // Seconds on the test's own clock. It moves only through to(), so what a scene times by it
    // stands still between calls.
    double t = 0;
    // Due times are absolute, not the delay that was asked for: a step asked for at 0.5 with a
    // delay of 0.2 is kept as 0.7.
    QList<std::pair<double, std::function<void()>>> steps;
    // Pairs a sound with the clock's value at the moment it was played, so a test can check order
    // and timing together.
    QList<std::pair<double, QuobiSfx>> played;
    // Read when the scene asks for a side, not when motion() is called, so a test can change it
    // between two flips of one scene.
    bool heads = true;
    int found = 0;

    // The callbacks hold a pointer to this object, so it must outlive the scene and stay where it
    // is. The tests declare it before the scene, or before the canvas that owns the scene, so that
    // it is destroyed after it.
    WalletJarScene::Motion motion()
    {
        // The order is fixed by position: the time, a delayed step, a sound, the side of the coin,
        // and the call that counts flips in found. The sound's second argument is dropped, so no
        // test here can check it.
        return {[this] { return t; },
                [this](double seconds, std::function<void()> step) { steps.append({t + seconds, std::move(step)}); },
                [this](QuobiSfx sfx, double) { played.append({t, sfx}); }, [this] { return heads; },
                [this] { ++found; }};
    }
    // Moves the clock to a moment and runs what falls due on the way, earliest first and including
    // steps due exactly then. Steps that come due later stay in the list for the next call.
    void to(double when)
    {
        // The list is searched afresh after each step, because a step may ask for another. One due
        // at 0.4 that asks for 0.3 more adds one at 0.7, and to(1) runs both.
        for (;;) {
            qsizetype next = -1;
            // The strict comparison keeps the first of two steps with the same due time, so ties
            // run in the order they were asked for.
            for (qsizetype i = 0; i < steps.size(); ++i)
                if (steps[i].first <= when && (next < 0 || steps[i].first < steps[next].first))
                    next = i;
            if (next < 0)
                break;
            // The step leaves the list before it runs. It may append to the list, which could move
            // the entries and leave a reference into it dangling.
            auto [at, step] = steps.takeAt(next);
            // The clock stands at the due time while the step runs, not at the target. Sounds get
            // their exact time, and a follow-up delay counts from there.
            t = at;
            step();
        }
        // The last step is usually due before the target, so the clock still has to cover the
        // rest. With no step due, this is all that happens.
        t = when;
    }
    QList<QuobiSfx> sounds() const
    {
        QList<QuobiSfx> out;
        for (const auto& p : played)
            out << p.second;
        return out;
    }
};

// Inputs for a ready wallet that was not just added to. The balance is a finished text, so it does
// not follow the look: an empty jar made here still says ₹500.
WalletJarInputs ready(WalletJarLook look = WalletJarLook::normal, std::optional<QString> token = std::nullopt)
{
    return {look, WalletHeroMode::ready, QStringLiteral("₹500"), std::move(token), false, WalletJarInputs::kHeight};
}

TEST(WalletJarSceneTest, Geometry)
{
    // The centres follow from the sizes: a mascot 150 wide centred at 99 starts 24 from the left,
    // and a jar 170 wide centred at 479 ends at 564, 36 short of the right edge. The bubble takes
    // 0.56 of the width, and the mouth lies 0.32 of the jar's size above its centre: 149 - 54.4 =
    // 94.6.
    const auto g = WalletJarScene::Geometry::of(600, 240);
    EXPECT_FALSE(g.narrow);
    EXPECT_EQ(g.mascot, 150);
    EXPECT_EQ(g.jar, 170);
    EXPECT_EQ(g.mascotCentre, QPointF(99, 157));
    EXPECT_EQ(g.jarCentre, QPointF(479, 149));
    EXPECT_NEAR(g.bubbleWidth, 336, 1e-9);
    EXPECT_EQ(g.bubbleCentre, QPointF(180, 38));
    EXPECT_NEAR(g.mouthY, 94.6, 1e-9);
    // The bound itself still counts as wide: 340 keeps the full sizes, 339.5 does not. Narrow
    // sizes are 0.8 of the wide ones, so 150 becomes 120 and 170 becomes 136.
    EXPECT_FALSE(WalletJarScene::Geometry::of(340, 240).narrow);
    EXPECT_EQ(WalletJarScene::Geometry::of(340, 240).jar, 170);
    const auto narrow = WalletJarScene::Geometry::of(339.5, 240);
    EXPECT_TRUE(narrow.narrow);
    EXPECT_EQ(narrow.mascot, 120);
    EXPECT_EQ(narrow.jar, 136);
}

TEST(WalletJarSceneTest, PicturesByModeAndLook)
{
    using L = WalletJarLook;
    using M = WalletHeroMode;
    // The rows show which input wins. Loading and offline come first, whatever the look and with
    // added set. Then added beats the look, and holding chooses between its two pictures. Without
    // added, the look decides even though holding is true.
    struct Case {
        M mode;
        L look;
        bool added;
        bool holding;
        const char* picture;
    };
    for (const Case& c : {Case{M::loading, L::plenty, true, true, "quobi_08_flying_free"},
                          Case{M::offline, L::normal, true, true, "quobi_24_sleepy"},
                          Case{M::ready, L::empty, true, true, "quobi_31_holding_coin"},
                          Case{M::ready, L::empty, true, false, "quobi_07_proud"},
                          Case{M::ready, L::empty, false, true, "quobi_17_waving_hello"},
                          Case{M::ready, L::low, false, true, "quobi_23_peeking_over_edge"},
                          Case{M::ready, L::normal, false, true, "quobi_18_perched_singing"},
                          Case{M::ready, L::plenty, false, true, "quobi_01_happy_singing"}})
        EXPECT_EQ(WalletJarScene::mascotPicture(c.mode, c.look, c.added, c.holding), QLatin1String(c.picture));
    // Coins drawn in the jar grow with the look, and an empty jar has none.
    EXPECT_EQ(WalletJarScene::slotCount(L::empty), 0);
    EXPECT_EQ(WalletJarScene::slotCount(L::low), 2);
    EXPECT_EQ(WalletJarScene::slotCount(L::normal), 5);
    EXPECT_EQ(WalletJarScene::slotCount(L::plenty), 8);
    EXPECT_EQ(WalletJarScene::jarPicture(L::low), u"prop_18_coin_jar_2");
    // Added wins over the look here too: a plenty jar that was just added to gets the added text,
    // not its own.
    EXPECT_EQ(WalletJarScene::bubbleKey(L::plenty, true), u"wallet3.bubble.added");
    EXPECT_EQ(WalletJarScene::bubbleKey(L::low, false), u"wallet3.bubble.low");
    EXPECT_EQ(WalletJarScene::background(true), u"bg_13_home_branch_night");

    Driven d;
    // The fifth field, justAdded, is set here on purpose, to show that loading suppresses the
    // bubble even then.
    WalletJarScene scene({L::normal, M::loading, "₹5", std::nullopt, true, 240}, d.motion());
    EXPECT_FALSE(scene.bubbleShown()); // no bubble while loading, added or not
    // The same scene must take up its bubble as soon as the wallet is ready, without the clock
    // moving.
    scene.setInputs(ready(L::empty));
    EXPECT_EQ(scene.bubbleShown(), nv::tr(QStringLiteral("wallet3.bubble.empty")));
    // The balance is part of the jar's accessible name, since the drawn coins say nothing to a
    // screen reader.
    EXPECT_EQ(scene.jarSquare()->accessibleName(), nv::tr(QStringLiteral("wallet3.a11y.jar"), QStringLiteral("₹500")));
}

TEST(WalletJarSceneTest, ChipPulseAndJiggleCurves)
{
    // The first value goes from 0 to 1 and back to 0, while the second grows from 0.6 to 1. On the
    // way out the first is at one half at 0.88 and has gone at 1.
    EXPECT_EQ(WalletJarScene::chipPulse(0), (std::pair<qreal, qreal>{0, 0.6}));
    EXPECT_EQ(WalletJarScene::chipPulse(0.5), (std::pair<qreal, qreal>{1, 1}));
    EXPECT_NEAR(WalletJarScene::chipPulse(0.88).first, 0.5, 1e-9);
    EXPECT_EQ(WalletJarScene::chipPulse(1).first, 0);
    // The angle is zero at a whole count, so a jar that has finished its third jiggle stands
    // upright. The tolerance is for rounding.
    EXPECT_NEAR(WalletJarScene::jiggleAngle(3), 0, 1e-12);
    // Just past a whole count the tilt is small but already there. The sign is left open and only
    // the size is held between 0.03 and 0.07.
    EXPECT_LE(std::abs(WalletJarScene::jiggleAngle(3.08)), 0.07);
    EXPECT_GT(std::abs(WalletJarScene::jiggleAngle(3.08)), 0.03);
}

TEST(WalletJarSceneTest, JigglesKeepTheirGap)
{
    Driven d;
    WalletJarScene scene(ready(WalletJarLook::empty), d.motion());
    // The first jiggle at time 0 is accepted, as there is none before it to keep a gap to.
    scene.jiggle();
    d.to(0.5);
    scene.jiggle(); // too soon
    EXPECT_EQ(d.sounds(), QList<QuobiSfx>{QuobiSfx::tap});
    // The value is a running count that passes through fractions while the jar moves, so it is
    // already above zero here and comes to rest on a whole number.
    EXPECT_GT(scene.jiggles(), 0);
    d.to(0.7);
    // The gap counts from the last accepted jiggle, at 0: the try at 0.5 was refused and this one
    // at 0.7 goes through. The refused one made no sound, so two have been played.
    scene.jiggle();
    EXPECT_EQ(d.played.size(), 2);
    d.to(2);
    // Two accepted jiggles add up to exactly 2 once the motion is over. The refused one left no
    // trace in the count.
    EXPECT_EQ(scene.jiggles(), 2);
    // The look picks the sound: an empty jar gave a tap, a full one gives a clink.
    scene.setInputs(ready(WalletJarLook::plenty));
    scene.jiggle();
    EXPECT_EQ(d.sounds().last(), QuobiSfx::clink);

    for (const WalletHeroMode mode : {WalletHeroMode::loading, WalletHeroMode::offline}) {
        WalletJarInputs in = ready();
        in.mode = mode;
        // A new scene for each mode has no earlier jiggle, so its silence comes from the mode and
        // not from the gap.
        WalletJarScene quiet(in, d.motion());
        // The clock and its list of sounds are shared with the scene above, so the check is that
        // the count does not grow, not that it is zero.
        const qsizetype before = d.played.size();
        quiet.jiggle();
        quiet.flip();
        EXPECT_EQ(d.played.size(), before);
        EXPECT_FALSE(quiet.flipChip());
    }
}

TEST(WalletJarSceneTest, EachFlipSpinsTwoTurnsAndRestartsTheChip)
{
    Driven d;
    WalletJarScene scene(ready(), d.motion());
    // The chip has its text and starts its pulse at the moment of the flip, not when the coin
    // comes down.
    scene.flip();
    EXPECT_EQ(scene.flipChip(), nv::tr(QStringLiteral("wallet3.flip.heads")));
    EXPECT_TRUE(scene.flipRise());
    EXPECT_EQ(scene.chipPhase(), 0);
    // One second on, the coin has made its two turns, 2 x 360 = 720, and is on its way up no
    // longer, while the chip is still in its pulse.
    d.to(1.0);
    EXPECT_EQ(scene.flipTurns(), 720);
    EXPECT_FALSE(scene.flipRise());
    EXPECT_GT(scene.chipPhase(), 0.4);
    d.heads = false;
    scene.flip(); // during the chip: a new side and a pulse from the start
    EXPECT_EQ(scene.chipPhase(), 0);
    EXPECT_EQ(scene.flipChip(), nv::tr(QStringLiteral("wallet3.flip.tails")));
    // The turns add up over the scene's life: the second flip goes on from 720 to 1440. Starting
    // again at 0 would make the coin jump back.
    d.to(2.0);
    EXPECT_EQ(scene.flipTurns(), 1440);
    // This is 2.2 seconds after the second flip. The phase stops at exactly 1 and does not run on.
    d.to(3.2);
    EXPECT_EQ(scene.chipPhase(), 1);
    EXPECT_EQ(d.sounds(), (QList<QuobiSfx>{QuobiSfx::clink, QuobiSfx::clink}));
    EXPECT_EQ(d.found, 2); // each flip is told to the mascot's memory
}

TEST(WalletJarSceneTest, ACoinDropAtItsTimes)
{
    Driven d;
    // The token a scene starts with counts as already seen. Otherwise reopening the page would
    // replay an old credit.
    WalletJarScene scene(ready(WalletJarLook::normal, QStringLiteral("born-with")), d.motion());
    EXPECT_FALSE(scene.dropping()); // a scene born with a token plays nothing
    scene.setInputs(ready(WalletJarLook::normal, std::nullopt));
    EXPECT_FALSE(scene.dropping()); // nor does a change to none

    // A token that differs from the last one starts the drop, here at time 0, so the moments below
    // can be read as seconds into the drop.
    scene.setInputs(ready(WalletJarLook::normal, QStringLiteral("credit-1")));
    EXPECT_TRUE(scene.dropping());
    EXPECT_FALSE(scene.landed());
    const qsizetype before = d.played.size();
    scene.jiggle();
    scene.flip();
    EXPECT_EQ(d.played.size(), before); // nothing while coins fall
    // Landing comes well before pride: the coin is down by 0.4, yet the mascot and bubble change
    // only with the sparkle at 1.43.
    d.to(0.4);
    EXPECT_TRUE(scene.landed());
    d.to(1.42);
    EXPECT_FALSE(scene.proud());
    EXPECT_EQ(scene.burst(), 0);
    d.to(1.5);
    EXPECT_TRUE(scene.proud());
    EXPECT_GT(scene.burst(), 0);
    // A proud mascot has two pictures and the test does not fix which is chosen. Feeding the shown
    // one back as holding passes for either of the two and fails for any other picture.
    EXPECT_EQ(scene.mascotShown(), WalletJarScene::mascotPicture(WalletHeroMode::ready, WalletJarLook::normal, true,
                                                                 scene.mascotShown() == u"quobi_31_holding_coin"));
    EXPECT_EQ(scene.bubbleShown(), nv::tr(QStringLiteral("wallet3.bubble.added")));
    // The drop ends between these two moments, and the burst goes back to 0 with it.
    d.to(3.12);
    EXPECT_TRUE(scene.dropping());
    d.to(3.14);
    EXPECT_FALSE(scene.dropping());
    EXPECT_EQ(scene.burst(), 0);
    // Asserted rather than expected, because the loop below indexes four entries.
    ASSERT_EQ(d.played.size(), 4);
    // Three clinks 0.14 apart, then the sparkle. The times are exact because the driver sets its
    // clock to each step's due time, however far a single call moves it.
    const QList<double> times{0.91, 1.05, 1.19, 1.43};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(d.played[i].first, times[i], 1e-9) << i;
        EXPECT_EQ(d.played[i].second, i < 3 ? QuobiSfx::clink : QuobiSfx::sparkle) << i;
    }
    // Proud for good: the added bubble stays once justAdded is gone.
    scene.setInputs(ready(WalletJarLook::normal, QStringLiteral("credit-1")));
    EXPECT_TRUE(scene.proud());
    EXPECT_EQ(scene.bubbleShown(), nv::tr(QStringLiteral("wallet3.bubble.added")));

    // Until the token is taken back (its top-up went back), also in the middle of a drop.
    scene.setInputs(ready(WalletJarLook::normal, std::nullopt));
    EXPECT_FALSE(scene.proud());
    EXPECT_EQ(scene.bubbleShown(), nv::tr(QStringLiteral("wallet3.bubble.normal")));
    scene.setInputs(ready(WalletJarLook::normal, QStringLiteral("credit-2")));
    // Half a second in, the coin has landed but the first clink, at 0.91, is still to come.
    d.to(d.t + 0.5);
    scene.setInputs(ready(WalletJarLook::normal, std::nullopt));
    EXPECT_FALSE(scene.dropping());
    // That makes 3.5 seconds since the drop began, past the sparkle at 1.43 and the end before
    // 3.14. Any step left over from the cancelled drop has had its turn and must not have made the
    // scene proud.
    d.to(d.t + 3);
    EXPECT_FALSE(scene.proud());
    EXPECT_FALSE(scene.dropping());
}

TEST(WalletJarSceneTest, ReducedMotionKeepsEveryStepStill)
{
    Driven d;
    WalletJarScene scene(ready(), d.motion());
    // Set after the scene was built, so the scene has to look the setting up when it acts. The
    // assertion makes sure it took hold before the stillness is tested.
    nvScope(&scene, {.forceReduceMotion = true});
    ASSERT_TRUE(scene.reduced());
    scene.jiggle();
    EXPECT_EQ(scene.jiggles(), 0); // sound only
    EXPECT_EQ(d.played.size(), 1);
    scene.flip();
    EXPECT_EQ(scene.flipTurns(), 0); // the coin stays still; the chip still shows
    EXPECT_TRUE(scene.flipChip());
    EXPECT_EQ(scene.chipPhase(), 0);
    d.to(1);
    // Without a drop there is nothing to wait for, so pride comes within this call instead of 1.43
    // seconds later.
    scene.setInputs(ready(WalletJarLook::normal, QStringLiteral("credit-2")));
    EXPECT_FALSE(scene.dropping()); // no layer at all
    EXPECT_TRUE(scene.proud());
    EXPECT_EQ(d.sounds().last(), QuobiSfx::clink);
    // One sound each for the jiggle, the flip and the credit. The three clinks and the sparkle of
    // a full drop are not played.
    EXPECT_EQ(d.played.size(), 3);
    // Nothing is left waiting on the clock either, so no late step can set something moving.
    EXPECT_TRUE(d.steps.isEmpty());
}

TEST(WalletJarSceneTest, SpaceFlipsAndAClickJigglesTheFocusedJar)
{
    Driven d;
    WalletJarScene scene(ready(), d.motion());
    scene.resize(600, 240);
    scene.show();
    QWidget* square = scene.jarSquare();
    // The key acts on the focused square, and the click that follows checks that focus does not
    // turn a jiggle into a flip.
    square->setFocus();
    QTest::keyClick(square, Qt::Key_Space);
    EXPECT_TRUE(scene.flipChip());
    d.to(1);
    QTest::mouseClick(square, Qt::LeftButton, {}, QPoint(20, square->height() - 20));
    // One sound from the flip and one from the click.
    EXPECT_EQ(d.played.size(), 2);
    // Lets the jiggle finish, so that the count is a whole number.
    d.to(2);
    EXPECT_EQ(scene.jiggles(), 1);
}

// The shared frame clock: a few frames a second for the breath alone, every
// display frame while something else moves, none while the scene is hidden.
TEST(WalletJarSceneTest, TheFramesComeOnlyAsFastAsWhatMovesAndNotWhileHidden)
{
    Driven d;
    WalletJarScene scene(ready(), d.motion());
    scene.resize(600, 240);
    scene.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene));
    // Frames come from a real timer, while what they show is timed by the driven clock. The driven
    // clock is moved first, then real time is given for a frame to see it.
    d.to(5);
    QTest::qWait(150); // a frame at the clock's current pace notices the rest
    ASSERT_TRUE(scene.framesRunning());
    // The pace is in milliseconds between frames, so 100 or more means at most ten a second.
    EXPECT_GE(scene.framePace(), 100);
    // The pace must rise within the call. Waiting for the next slow frame would make the jiggle
    // start late.
    scene.jiggle();
    EXPECT_EQ(scene.framePace(), SceneFrames::kFrameMs);
    // The jiggle is long over at 10. The timer is still at its fast pace, so a short wait is
    // enough for a frame to notice and slow down.
    d.to(10);
    QTest::qWait(50);
    EXPECT_GE(scene.framePace(), 100);
    scene.hide();
    EXPECT_FALSE(scene.framesRunning());
    scene.show();
    EXPECT_TRUE(scene.framesRunning());
}

// Hindi ready, chosen, with its own bubble text.
std::unique_ptr<test::L10nFixture> hindi()
{
    // The caller keeps the returned fixture for as long as its scene lives. Just the bubble of a
    // normal look has a text here, so the callers use that look.
    auto fixture = std::make_unique<test::L10nFixture>();
    fixture
        ->registry(R"({"languages":[{"code":"en","name":"English","native":"English","script":"latn","dir":"ltr","tier":1,)"
                   R"("status":"ready","plurals":["one","other"]},{"code":"hi","name":"Hindi","native":"N","script":"deva",)"
                   R"("dir":"ltr","tier":1,"status":"ready","plurals":["one","other"]}]})")
        .main(R"({"wallet3.bubble.normal":{"localizations":{"en":{"stringUnit":{"state":"translated","value":"Nice and full."}},)"
              R"("hi":{"stringUnit":{"state":"translated","value":"\u092C\u0922\u093C\u093F\u092F\u093E, \u091C\u093E\u0930 \u092D\u0930\u093E \u0939\u0948\u0964"}}}}})")
        .load();
    QuobiLocale::setChoice(QStringLiteral("hi"), true);
    return fixture;
}

TEST(WalletJarSceneTest, Pictures)
{
    struct State {
        const char* caption;
        WalletJarInputs in;
        // Any negative value means no drop, since 0 would be the first moment of one.
        double at = -1; // a drop frozen at this second
    };
    WalletJarInputs loading = ready();
    loading.mode = WalletHeroMode::loading;
    WalletJarInputs offline = ready();
    offline.mode = WalletHeroMode::offline;
    // The three moments fall in different parts of the drop: 0.8 is after the landing and before
    // the first clink at 0.91, 1.9 is between the sparkle at 1.43 and the end, and 4 is after it.
    const QList<State> states{
        {"empty", ready(WalletJarLook::empty)},   {"low", ready(WalletJarLook::low)},
        {"normal", ready(WalletJarLook::normal)}, {"plenty", ready(WalletJarLook::plenty)},
        {"loading", loading},                      {"offline", offline},
        {"mid-drop", ready(WalletJarLook::normal), 0.8}, {"sparkles", ready(WalletJarLook::normal), 1.9},
        {"after a drop", ready(WalletJarLook::normal), 4},
    };
    test::ScreenSheet sheet(4);
    for (const State& state : states) {
        // 339 is just under the bound of 340, so it shows the narrow sizes, and 600 the wide ones.
        // With two themes, that makes four pictures for each state.
        for (const int width : {339, 600}) {
            for (const bool dark : {false, true}) {
                // A new clock for each picture, so that its drop starts at 0.
                Driven d;
                std::unique_ptr<QWidget> canvas(test::galleryCanvas(dark));
                auto* scene = new WalletJarScene(state.in, d.motion(), canvas.get());
                (new QVBoxLayout(canvas.get()))->addWidget(scene);
                canvas->layout()->setContentsMargins(0, 0, 0, 0);
                canvas->setFixedSize(width, 240);
                canvas->show();
                // The token comes after the scene is built, because one given at the start would
                // play nothing.
                if (state.at >= 0) {
                    WalletJarInputs dropped = state.in;
                    dropped.dropToken = QStringLiteral("credit");
                    scene->setInputs(dropped);
                    d.to(state.at);
                }
                QTest::qWait(10);
                sheet.add(canvas.get(),
                          QStringLiteral("%1, %2 pt (%3)").arg(state.caption).arg(width).arg(dark ? "dark" : "light"));
            }
        }
    }
    {
        // Lives to the end of the block, so the scene is both drawn and destroyed while Hindi is
        // in force.
        const auto fixture = hindi();
        Driven d;
        std::unique_ptr<QWidget> canvas(test::galleryCanvas(false));
        auto* scene = new WalletJarScene(ready(), d.motion(), canvas.get());
        (new QVBoxLayout(canvas.get()))->addWidget(scene);
        canvas->layout()->setContentsMargins(0, 0, 0, 0);
        canvas->setFixedSize(600, 240);
        canvas->show();
        QTest::qWait(10);
        sheet.add(canvas.get(), QStringLiteral("normal, Hindi, 600 pt (light)"));
    }
    // The pictures are for the eye: what is checked is that the sheet was saved, not how it looks.
    EXPECT_FALSE(sheet.save(QStringLiteral("wallet-jar")).isEmpty());
}


TEST(WalletJarSceneTest, AModeChangeCrossFadesTheMascotAndALookChangeFollowsIt)
{
    Driven d;
    WalletJarScene scene(ready(), d.motion());
    scene.resize(600, 240);
    scene.show();
    // 1 means that the picture stands alone, with no fade under way.
    EXPECT_EQ(scene.pictureChange(), 1);
    WalletJarInputs off = ready();
    off.mode = WalletHeroMode::offline;
    scene.setInputs(off);
    // The new picture counts as shown from the start of the fade, and pictureChange tells how far
    // it has come in: one half at 0.25 seconds and all of it at 0.5.
    EXPECT_EQ(scene.mascotShown(), "quobi_24_sleepy");
    EXPECT_EQ(scene.pictureChange(), 0);
    d.to(0.25);
    EXPECT_NEAR(scene.pictureChange(), 0.5, 1e-9);
    d.to(0.5);
    EXPECT_EQ(scene.pictureChange(), 1);

    // The look starts changing at 0.5, so 0.6 is a tenth of a second in and half way. The last
    // check is at 0.71, a little after the end, to stay clear of rounding.
    scene.setInputs(ready(WalletJarLook::plenty));
    EXPECT_EQ(scene.lookSeconds(), WalletJarScene::kLookSeconds);
    d.to(0.6);
    EXPECT_NEAR(scene.lookChange(), 0.5, 1e-9);
    d.to(0.71);
    EXPECT_EQ(scene.lookChange(), 1);

    // Reduced: the look still follows, linear and shorter; the picture simply changes.
    nvScope(&scene, {.forceReduceMotion = true});
    scene.setInputs(ready(WalletJarLook::low));
    EXPECT_EQ(scene.lookSeconds(), WalletJarScene::kLookReducedSeconds);
    EXPECT_EQ(scene.lookChange(), 0);
    // The fade begun at 0.5 would still have time to run at 0.71. Under reduced motion it counts
    // as done at once.
    EXPECT_EQ(scene.pictureChange(), 1);
    // 0.075 seconds after the change and half way; as the motion is linear, the whole takes 0.15.
    d.to(0.785);
    EXPECT_NEAR(scene.lookChange(), 0.5, 1e-9);
}

TEST(WalletJarSceneTest, TheBubbleIsAStaticTextWithASoftShadow)
{
    Driven d;
    WalletJarScene scene(ready(), d.motion());
    scene.resize(600, 240);
    // A child widget counts as visible only when its window is shown, so the visibility checks
    // need this.
    scene.show();
    QWidget* bubble = scene.bubble();
    ASSERT_TRUE(bubble->isVisible());
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(bubble);
    ASSERT_TRUE(a11y);
    EXPECT_EQ(a11y->role(), QAccessible::StaticText);
    EXPECT_EQ(a11y->text(QAccessible::Name), nv::tr(QStringLiteral("wallet3.bubble.normal")));
    auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(bubble->graphicsEffect());
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->blurRadius(), 9);
    EXPECT_EQ(shadow->offset(), QPointF(0, 6));
    // The tolerance allows for the rounding of alpha when a colour is stored in whole steps.
    EXPECT_NEAR(shadow->color().alphaF(), 0.22, 0.01);
    WalletJarInputs loading = ready();
    loading.mode = WalletHeroMode::loading;
    scene.setInputs(loading);
    EXPECT_FALSE(bubble->isVisible());
}

TEST(WalletJarSceneTest, AHindiBubbleIsInTheHindiScript)
{
    // Made before the scene, so the scene takes its text in Hindi from the start and is gone
    // before the fixture.
    const auto fixture = hindi();
    Driven d;
    WalletJarScene scene(ready(), d.motion());
    scene.resize(600, 240);
    scene.show();
    // Here the compiler turns the escapes into letters, unlike in the fixture's raw text, and both
    // ways must give the same string.
    EXPECT_EQ(scene.bubble()->accessibleName(),
              QString::fromUtf8("\u092C\u0922\u093C\u093F\u092F\u093E, \u091C\u093E\u0930 \u092D\u0930\u093E \u0939\u0948\u0964"));
    // The script comes from the chosen language and not from the letters in the text. It reaches
    // the bubble through its view environment.
    EXPECT_EQ(NVViewEnv::of(scene.bubble()).script, QuobiScript::deva);
}

} // namespace jar_scene_test
