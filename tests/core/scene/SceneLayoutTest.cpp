/*
 * Checks what SceneLayout::make() chooses for a mood (words, tones, background and cast) and where
 * placement() then puts it in a view of a given size. Texts are compared by key and arguments, and
 * in one test as whole English sentences. One test feeds placement() a small set of anchors built
 * by hand so that its numbers can be worked out. The last two use the shipped anchors, first
 * matching them against the layouts and then placing every mood with them.
 */
#include "core/scene/SceneLayout.h"
#include "core/scene/TodayCards.h"

#include "core/base/FileRead.h"
#include "core/base/Resources.h"
#include "core/l10n/QuobiVoice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Noon and no streak are neutral defaults: they avoid both the late line and the line for a long
// streak, so a test sees the plain wording of its mood unless it asks otherwise.
SceneInputs inputs(int hour = 12, std::optional<int> streak = std::nullopt)
{
    SceneInputs in;
    in.hour = hour;
    in.streak = streak;
    return in;
}

// Drops the arguments, so a check through this helper says nothing about the numbers or clock
// times put into the text.
QString key(const QuobiWords& w)
{
    return w.key;
}

} // namespace

TEST(SceneLayoutTest, TextsAndLookByMood)
{
    const struct {
        SceneMood mood;
        const char* chip;
        SceneChipTone chipTone;
        const char* say;
        BubbleTone sayTone;
        int actors;
    } cases[] = {
        {SceneMood::free, "chip.free", SceneChipTone::ok, "say.free", BubbleTone::plain, 2},
        {SceneMood::watching, "chip.watching", SceneChipTone::warn, "say.watching", BubbleTone::warn, 3},
        {SceneMood::creeping, "chip.creeping", SceneChipTone::warn, "say.creeping", BubbleTone::warn, 2},
        {SceneMood::chase, "chip.chase", SceneChipTone::bad, "say.chase", BubbleTone::bad, 3},
        {SceneMood::caged, "chip.caged", SceneChipTone::bad, "mac.say.limitCalm", BubbleTone::plain, 2},
        {SceneMood::hooked, "chip.hooked", SceneChipTone::bad, "mac.say.paidCalm", BubbleTone::plain, 5},
        {SceneMood::focus, "chip.focus", SceneChipTone::ok, "say.focus", BubbleTone::plain, 1},
    };
    // The mood is passed on its own and is not worked out from the inputs, so the same neutral
    // inputs serve every row. Chip and bubble carry separate tones: caged and hooked pair a bad
    // chip with a plain bubble, so one cannot be derived from the other.
    for (const auto& c : cases) {
        const SceneLayout l = SceneLayout::make(c.mood, inputs(), false);
        EXPECT_EQ(key(l.chip), QLatin1String(c.chip));
        EXPECT_EQ(l.chipTone, c.chipTone);
        EXPECT_EQ(key(l.say), QLatin1String(c.say));
        EXPECT_EQ(l.sayTone, c.sayTone);
        EXPECT_EQ(l.actors.size(), c.actors) << c.chip;
        EXPECT_TRUE(l.ambient.has_value());
    }
    // Appearance.
    EXPECT_TRUE(SceneLayout::make(SceneMood::watching, inputs(), true).dim);
    EXPECT_FALSE(SceneLayout::make(SceneMood::watching, inputs(), false).dim);
    // Dimming needs both the dark appearance and a mood that asks for it: watching dims, chase
    // does not.
    EXPECT_FALSE(SceneLayout::make(SceneMood::chase, inputs(), true).dim);
    EXPECT_EQ(SceneLayout::make(SceneMood::free, inputs(), true).background, QStringLiteral("bg_13_home_branch_night"));
    EXPECT_EQ(SceneLayout::make(SceneMood::free, inputs(), true).ambient, AmbientKind::fireflies);
    EXPECT_TRUE(SceneLayout::make(SceneMood::hooked, inputs(), false).glow);

    // Cast lookups.
    const SceneLayout hooked = SceneLayout::make(SceneMood::hooked, inputs(), false);
    // Asserted first because the next line follows the pointer; actor() gives null for an id
    // outside the cast, as with girl in caged.
    ASSERT_TRUE(hooked.actor(QStringLiteral("card2")));
    EXPECT_EQ(hooked.actor(QStringLiteral("card2"))->image, QStringLiteral("card_03_shopping_cart"));
    EXPECT_EQ(SceneLayout::make(SceneMood::caged, inputs(), false).actor(QStringLiteral("girl")), nullptr);
    const SceneLayout chase = SceneLayout::make(SceneMood::chase, inputs(), false);
    for (const SceneActor& a : chase.actors)
        EXPECT_EQ(a.tappable, a.id != QLatin1String("lines"));
}

TEST(SceneLayoutTest, WordingRules)
{
    // Hours 23 and 4 are late, 22 and 5 are not, and lateness comes before the streak: hour 4 with
    // a streak of 9 still gives say.late. At other hours a streak of 7 is enough for say.free.her
    // and 6 is not. Among these rows, only the late line opens focus.
    const struct {
        int hour;
        std::optional<int> streak;
        const char* say;
        bool opensFocus;
    } free[] = {{4, 9, "say.late", true},  {23, {}, "say.late", true},     {5, 7, "say.free.her", false},
                {22, 6, "say.free", false}, {12, {}, "say.free", false}};
    for (const auto& c : free) {
        const SceneLayout l = SceneLayout::make(SceneMood::free, inputs(c.hour, c.streak), false);
        EXPECT_EQ(key(l.say), QLatin1String(c.say)) << c.hour;
        EXPECT_EQ(l.sayOpensFocus, c.opensFocus) << c.hour;
    }
    SceneInputs in = inputs();
    const SceneLayout focus = SceneLayout::make(SceneMood::focus, in, false);
    EXPECT_EQ(focus.say.args, QList<QuobiWords::Arg>{QuobiWords::Arg::string(QStringLiteral("07:00"))});
    // A deep session changes both the chip's key and the line's key. The end clock is ready-made
    // text and reaches the line unchanged.
    in.deepRunning = true;
    in.focusEndClock = QStringLiteral("18:30");
    const SceneLayout deep = SceneLayout::make(SceneMood::focus, in, false);
    EXPECT_EQ(key(deep.chip), QStringLiteral("focus.mode.deep"));
    EXPECT_EQ(key(deep.say), QStringLiteral("say.deepComputer"));
    EXPECT_EQ(deep.say.args, QList<QuobiWords::Arg>{QuobiWords::Arg::string(QStringLiteral("18:30"))});
}

// The owner's line counts whole minutes left, never fewer than none.
TEST(SceneLayoutTest, TheOwnersLineCountsWholeMinutes)
{
    const struct {
        SceneMood mood;
        int minutesLeft;
        const char* said;
    } cases[] = {
        {SceneMood::chase, 3, "Only 3 min left today. Time to stop?"},
        {SceneMood::chase, 0, "Only 0 min left today. Time to stop?"},
        {SceneMood::creeping, 12, "12 min left today. Still going well."},
        {SceneMood::creeping, -5, "0 min left today. Still going well."},
    };
    for (const auto& c : cases) {
        SceneInputs in = inputs();
        in.minutesLeft = c.minutesLeft;
        // Speaking the line in a fixed language checks key, argument and sentence together, which
        // a comparison of keys would not.
        EXPECT_EQ(QuobiVoice::say(SceneLayout::make(c.mood, in, false).say, QStringLiteral("en")),
                  QString::fromUtf8(c.said))
            << c.minutesLeft;
    }
}

TEST(SceneLayoutTest, HeroStreakAndNoteCards)
{
    EXPECT_EQ(key(TodayHeroText::subtitle(SceneMood::hooked)), QStringLiteral("today.sub.trapped"));
    EXPECT_EQ(key(TodayHeroText::subtitle(SceneMood::focus)), QStringLiteral("today.sub.focus"));
    EXPECT_EQ(key(TodayHeroText::subtitle(SceneMood::chase)), QStringLiteral("today.sub"));
    // A full week shows seven feathers, not none: ((days - 1) % 7) + 1 fits the positive rows,
    // with 14 giving 7 and 15 giving 1. A plain days % 7 would empty the row on every seventh day.
    // A negative streak counts as 0 days with nothing lit.
    const struct {
        int streak, days, lit;
    } feathers[] = {{-1, 0, 0}, {0, 0, 0}, {7, 7, 7}, {14, 14, 7}, {15, 15, 1}};
    for (const auto& c : feathers) {
        const TodayStreakCard card(c.streak, 9);
        EXPECT_EQ(card.days, c.days);
        EXPECT_EQ(card.feathersLit, c.lit) << c.streak;
    }
    // Night is greeted from 22, while the scene's late line above is not yet used at that hour, so
    // the two sets of hours must not be merged.
    const struct {
        int hour;
        const char* greeting;
    } greetings[] = {{4, "greet.late"}, {5, "greet.morning"}, {12, "greet.afternoon"}, {21, "greet.evening"}, {22, "greet.night"}};
    for (const auto& c : greetings)
        EXPECT_EQ(key(TodayStreakCard(1, c.hour).greeting), QLatin1String(c.greeting));
    // The quote carries another QuobiWords as its first argument, and the note's key sits in that
    // inner one. std::get throws if the argument holds another kind, which fails the test.
    const auto nested = [](int streak) {
        return std::get<QuobiWords>(TodayNoteCard(SceneMood::free, streak).quote.args.at(0).value).key;
    };
    EXPECT_EQ(nested(6), QStringLiteral("note.0"));
    EXPECT_EQ(nested(13), QStringLiteral("note.1"));
    // A streak below zero still has to land on a real note, not on a negative index.
    EXPECT_EQ(nested(-3), QStringLiteral("note.0"));
    EXPECT_EQ(TodayNoteCard(SceneMood::caged, 3).image, QStringLiteral("girl_04_worried_at_window"));
}

TEST(SceneLayoutTest, AWideViewGetsACentredStage)
{
    // Hand-built anchors keep the sums simple and independent of the shipped file. Their parts
    // find each other by name: the mood is stored under the raw name of SceneMood::focus, its
    // actor's image is a key of a.actors, and the bubble names that actor by id.
    ScenePlacement::Anchors a;
    a.rules.maxAspect = 2.5;
    a.rules.chip.inset = 10;
    a.rules.prototypeBgHeight = 100;
    a.rules.align = {0.5, 0.5};
    a.rules.mMin = 0.5;
    a.rules.heroFill = 1;
    a.backgrounds.insert(QStringLiteral("bg"), {{1000, 400}, {}});
    a.actors.insert(QStringLiteral("p"), {{10, 10}, {0, 0, 1, 1}, {0.5, 1}, std::nullopt});
    ScenePlacement::Anchors::MoodActor actor;
    actor.id = QStringLiteral("quobi");
    actor.image = QStringLiteral("p");
    actor.head = {0.5, 0.5};
    ScenePlacement::Anchors::Mood mood;
    mood.background = {QStringLiteral("bg"), QStringLiteral("bg")};
    mood.unit = 0.1;
    mood.actors = {actor};
    mood.bubble = {QStringLiteral("quobi"), 1};
    mood.chip = QStringLiteral("bottom-right");
    a.moods.insert(QStringLiteral("focus"), mood);
    const SceneLayout l = SceneLayout::make(SceneMood::focus, inputs(), false);

    const auto wide = l.placement(2000, 400, {0, 0, 0, 0}, a);
    ASSERT_TRUE(wide);
    // The view's aspect is 5 against a limit of 2.5, so the stage is 400 * 2.5 = 1000 wide and
    // starts at (2000 - 1000) / 2 = 500.
    EXPECT_EQ(wide->stage, QRectF(500, 0, 1000, 400));
    EXPECT_TRUE(wide->backdrop);
    EXPECT_EQ(wide->backgroundRect, QRectF(500, 0, 1000, 400));
    EXPECT_EQ(wide->size, QSizeF(2000, 400));
    // The chip keeps to the corner of the whole view, not of the stage: 2000 - 10 and 400 - 10.
    // Measured from the stage, x would be 1490.
    EXPECT_DOUBLE_EQ(wide->chip.x, 1990);
    EXPECT_DOUBLE_EQ(wide->chip.y, 390);

    const auto fits = l.placement(800, 400, {}, a);
    ASSERT_TRUE(fits);
    // 800 / 400 = 2 is under the limit, so the stage fills the view and needs no backdrop.
    EXPECT_EQ(fits->stage, QRectF(0, 0, 800, 400));
    EXPECT_FALSE(fits->backdrop);
    // A zero or NaN width gives no placement at all, so callers must check the result before using
    // it.
    EXPECT_FALSE(l.placement(0, 400, {}, a));
    EXPECT_FALSE(l.placement(qQNaN(), 400, {}, a));
}

// The shipped anchors file, against the layouts and the picture manifest.
TEST(SceneLayoutTest, TheShippedAnchorsAgreeWithTheLayoutsAndThePictures)
{
    const auto& anchors = ScenePlacement::anchors();
    ASSERT_TRUE(anchors) << "resources/scene/scene-anchors.json did not load";
    const auto manifest = FileRead::capped(Resources::file(QStringLiteral("ImagesV3/manifest.json")), 1 << 22);
    ASSERT_TRUE(manifest) << "the picture manifest is missing";
    QHash<QString, std::pair<double, double>> sizes;
    for (const QJsonValue& e : QJsonDocument::fromJson(*manifest).object().value(QStringLiteral("images")).toArray()) {
        const QJsonObject o = e.toObject();
        sizes.insert(o.value(QStringLiteral("name")).toString(),
                     {o.value(QStringLiteral("width")).toDouble(), o.value(QStringLiteral("height")).toDouble()});
    }
    // Only the ratio has to agree, not the pixel size: 500 x 200 in the anchors matches a 1000 x
    // 400 picture, both 2.5. A failed ASSERT leaves just this lambda, so the loops below go on to
    // the remaining names.
    const auto sameRatio = [&](const QString& name, const ScenePlacement::Numbers& px) {
        ASSERT_TRUE(sizes.contains(name)) << name.toStdString() << " is no picture of ours";
        const auto [w, h] = sizes.value(name);
        EXPECT_NEAR(px[0] / px[1], w / h, 1e-3) << name.toStdString();
    };
    for (auto it = anchors->backgrounds.begin(); it != anchors->backgrounds.end(); ++it)
        sameRatio(it.key(), it->px);
    for (auto it = anchors->actors.begin(); it != anchors->actors.end(); ++it)
        sameRatio(it.key(), it->px);

    for (SceneMood mood : {SceneMood::free, SceneMood::watching, SceneMood::creeping, SceneMood::chase, SceneMood::caged,
                           SceneMood::hooked, SceneMood::focus}) {
        const QString name = SceneMoods::rawValue(mood);
        ASSERT_TRUE(anchors->moods.contains(name)) << name.toStdString();
        // value() returns a copy; the const reference keeps that copy alive for the rest of the
        // loop body.
        const ScenePlacement::Anchors::Mood& m = anchors->moods.value(name);
        for (bool dark : {false, true}) {
            const SceneLayout l = SceneLayout::make(mood, inputs(), dark);
            EXPECT_EQ(m.background.pick(dark), l.background) << name.toStdString();
            EXPECT_EQ(m.dim.pick(dark), l.dim) << name.toStdString();
            // The anchors may leave fields out, and the defaults differ: no glow means false,
            // while no tappable further down means true.
            EXPECT_EQ(m.glow.value_or(false), l.glow);
            // Stops here before the loop could index past a shorter list. Actors are compared
            // position by position, so the same cast in another order fails too.
            ASSERT_EQ(m.actors.size(), l.actors.size()) << name.toStdString();
            for (qsizetype i = 0; i < l.actors.size(); ++i) {
                const SceneActor& want = l.actors[i];
                const auto& got = m.actors[i];
                EXPECT_EQ(got.id, want.id);
                EXPECT_EQ(got.image, want.image);
                // The layout holds enums and the anchors hold text; sceneRaw() gives the spelling
                // that the anchors must use.
                EXPECT_EQ(got.role, sceneRaw(want.role));
                EXPECT_EQ(got.entrance, sceneRaw(want.entrance));
                EXPECT_EQ(got.idle, sceneRaw(want.idle));
                EXPECT_DOUBLE_EQ(got.delay, want.delay);
                EXPECT_EQ(got.side, want.side);
                EXPECT_EQ(got.head, want.head);
                EXPECT_EQ(got.tappable.value_or(true), want.tappable) << got.id.toStdString();
            }
        }
    }
}

// Every mood at the band's widths: the key actors inside the safe band, the
// bubble's room inside its bounds, the background covering the stage.
TEST(SceneLayoutTest, EveryMoodPlacesItsCastAtTheBandsSizes)
{
    const auto& anchors = ScenePlacement::anchors();
    ASSERT_TRUE(anchors);
    // With seven moods and two appearances, these make 42 placements, all at one height, with
    // aspects from about 1.8 to 4.1.
    const QSizeF sizes[] = {{900, 220}, {560, 220}, {390, 220}};
    for (SceneMood mood : {SceneMood::free, SceneMood::watching, SceneMood::creeping, SceneMood::chase, SceneMood::caged,
                           SceneMood::hooked, SceneMood::focus}) {
        const auto& m = anchors->moods.value(SceneMoods::rawValue(mood));
        for (bool dark : {false, true}) {
            for (const QSizeF& size : sizes) {
                const std::string where = SceneMoods::rawValue(mood).toStdString() + (dark ? " dark " : " light ") +
                                          std::to_string(int(size.width()));
                const auto r = SceneLayout::make(mood, inputs(), dark).placement(size.width(), size.height(), {});
                ASSERT_TRUE(r) << where;
                EXPECT_TRUE(r->cut.isEmpty()) << where;
                EXPECT_EQ(r->actors.size(), m.actors.size()) << where << ": someone has no place";
                EXPECT_GE(r->m, anchors->rules.mMin - 1e-9) << where;
                EXPECT_LE(r->m, 1 + 1e-9) << where;
                // The stage is shrunk by 0.01 on each side, so a background that meets its edge
                // exactly does not fail on rounding.
                EXPECT_TRUE(r->backgroundRect.contains(r->stage.adjusted(0.01, 0.01, -0.01, -0.01))) << where;
                // Margins are fractions of the height: at 220, a margin of 0.1 would put the
                // limits at 22 and 198.
                const double top = anchors->rules.marginTop * size.height();
                const double bottom = size.height() * (1 - anchors->rules.marginBottom);
                for (const auto& a : m.actors) {
                    // An actor without the key mark counts as not key, and its position is left
                    // unchecked.
                    if (!a.key.value_or(false))
                        continue;
                    const ScenePlacement::Actor* placed = r->actor(a.id);
                    ASSERT_TRUE(placed) << where;
                    // Four fractions of the picture in the order left, top, right, bottom, taken
                    // from the actor's own keep box if it has one, else from the picture's content
                    // box. With a rect top of 50, a height of 100 and f[1] = 0.2, the check is
                    // made at y = 70, so the part of the picture above that may cross the margin.
                    const auto& f = a.keep ? *a.keep : anchors->actors.value(a.image).content;
                    const QRectF rc = placed->rect;
                    EXPECT_GE(rc.top() + rc.height() * f[1], top - 1e-6) << where << " " << a.id.toStdString();
                    EXPECT_LE(rc.top() + rc.height() * f[3], bottom + 1e-6) << where << " " << a.id.toStdString();
                    EXPECT_GE(rc.left() + rc.width() * f[0], -1e-6) << where << " " << a.id.toStdString();
                    EXPECT_LE(rc.left() + rc.width() * f[2], size.width() + 1e-6) << where << " " << a.id.toStdString();
                }
                // The tip may lie above the bounds, but from their top edge down it must be inside
                // them.
                EXPECT_TRUE(r->bubble.bounds.contains(r->bubble.tip) || r->bubble.tip.y() < r->bubble.bounds.top())
                    << where;
                // Room runs from the tip in the direction the bubble opens: to the right bound for
                // a positive side, otherwise to the left one. A tip at x = 300 with bounds ending
                // at 550 has 250 to the right.
                const double room = r->bubble.side > 0 ? r->bubble.bounds.right() - r->bubble.tip.x()
                                                       : r->bubble.tip.x() - r->bubble.bounds.left();
                // Close to an edge the floor can be larger than the room, and the bubble may then
                // be as wide as the floor.
                EXPECT_LE(r->bubble.maxWidth, std::max(room, anchors->rules.bubble.floor) + 1e-6) << where;
                EXPECT_GE(r->bubble.maxWidth, anchors->rules.bubble.minWidth) << where << ": a cramped bubble";
            }
        }
    }
}
