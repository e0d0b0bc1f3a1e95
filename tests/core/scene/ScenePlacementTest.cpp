/*
 * Checks the placement of a scene's cast by editing one small JSON fixture and running it through
 * decodeAnchors and core. Each edit works on a fresh copy of the fixture, is written back to text
 * and decoded again, so parsing is exercised along with the geometry. Most tests use a stage of
 * 800 by 400, chosen with a background of 1600 by 1200 so that the expected rectangles come out as
 * round numbers. A changed number in the fixture therefore moves the literals in several tests.
 * Refusal shows up as an empty optional, either at decoding or at placement.
 */
#include "core/scene/ScenePlacement.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace nv;
using namespace nv::ScenePlacement;

namespace {

// Two key actors on a flat line and one hung on the first; the dark
// background has no line, so nothing stands there.
const char* const kAnchors = R"({
 "version": 1,
 "rules": {"marginTop": 0, "marginBottom": 0, "mMin": 0.25, "heroFill": 0.3, "maxAspect": 2.5, "align": [0.5, 0.5],
           "compact": 1, "compactCentre": 0.5, "prototypeBgHeight": 300,
           "bubble": {"maxShare": 0.5, "minWidth": 120, "maxWidth": 320, "floor": 80, "dx": 1, "dy": 2, "edge": 12,
                      "height": 40, "faceGap": 6},
           "chip": {"inset": 10}, "creepStep": 0.5, "round": 1},
 "backgrounds": {"bg": {"px": [1600, 1200], "surfaces": {"ground": {"points": [[0, 0.8], [1, 0.8]]}}},
                 "bgn": {"px": [1600, 1200], "surfaces": {}}},
 "actors": {"p": {"px": [100, 200], "content": [0, 0, 1, 1], "foot": [0.5, 1]},
            "q": {"px": [100, 100], "content": [0, 0, 1, 1], "foot": [0.5, 1], "face": [0.25, 0.25, 0.75, 0.75]}},
 "moods": {"m": {"background": {"light": "bg", "dark": "bgn"}, "dim": {"light": false, "dark": true}, "unit": 0.1,
   "actors": [
     {"id": "a", "role": "quobi", "image": "p", "on": "ground", "u": 0.3, "height": 2, "key": true, "entrance": "pop",
      "delay": 0, "idle": "breath", "side": 0, "head": [0.5, 0]},
     {"id": "b", "role": "owner", "image": "q", "on": "ground", "u": 0.7, "height": 1, "key": true, "entrance": "slideL",
      "delay": 0.2, "idle": "lurk", "side": -1, "head": [0.5, 0.2], "tappable": null},
     {"id": "c", "role": "card", "image": "q", "height": 0.5, "z": 0, "attach": {"to": "a", "at": [1, 0], "self": [0, 1]},
      "entrance": "pop", "delay": 0, "idle": "float", "side": 0, "head": [0.5, 0.5], "tappable": false}],
   "bubble": {"to": "a", "side": 1}, "glow": null}}
})";

// Text that fails to parse gives an empty object here and not an error, so a typo in the fixture
// surfaces as failed assertions in the tests that use it.
QJsonObject fixture()
{
    return QJsonDocument::fromJson(kAnchors).object();
}

// Turns the edited object back into bytes, because decodeAnchors takes text; the tests thus cover
// the reader's type checks as well.
QByteArray text(const QJsonObject& o)
{
    return QJsonDocument(o).toJson();
}

// Edits the JSON at a path of object keys and array indexes.
QJsonObject edited(std::function<void(QJsonObject& mood, QJsonObject& root)> change)
{
    // Qt's JSON objects are values, and toObject() returns a copy. The mood therefore has to be
    // put back into moods, and moods into root, or the edit would be lost.
    QJsonObject root = fixture();
    QJsonObject moods = root[QStringLiteral("moods")].toObject();
    QJsonObject mood = moods[QStringLiteral("m")].toObject();
    // The callback gets the mood apart from the root. Change the mood through the first argument:
    // anything it writes to root's "moods" is overwritten by the two assignments that follow.
    change(mood, root);
    moods[QStringLiteral("m")] = mood;
    root[QStringLiteral("moods")] = moods;
    return root;
}

// Sets one key of the cast member at index i, where 0 is a, 1 is b and 2 is c. An undefined value
// takes the key away, which is how to test a missing key. The index must exist in the array, as it
// is not checked.
void setActor(QJsonObject& mood, int i, const char* key, const QJsonValue& v)
{
    QJsonArray actors = mood[QStringLiteral("actors")].toArray();
    QJsonObject a = actors[i].toObject();
    if (v.isUndefined())
        a.remove(QLatin1String(key));
    else
        a[QLatin1String(key)] = v;
    // The array and the object are both copies, so the change is stored back one level at a time.
    actors[i] = a;
    mood[QStringLiteral("actors")] = actors;
}

// Edits an entry of the root's "actors", the pictures shared by name, and not a cast member.
// Picture q is used by both b and c, so changing it touches two members of the cast.
void setPicture(QJsonObject& root, const char* name, const char* key, const QJsonValue& v)
{
    QJsonObject actors = root[QStringLiteral("actors")].toObject();
    QJsonObject p = actors[QLatin1String(name)].toObject();
    p[QLatin1String(key)] = v;
    actors[QLatin1String(name)] = p;
    root[QStringLiteral("actors")] = actors;
}

// Decodes and places mood m in one go. An empty result can mean that decoding failed or that core
// refused the numbers; a test that must tell these apart has to call decodeAnchors itself, as the
// table of file format cases does.
std::optional<ScenePlacement::Result> place(const QJsonObject& json, bool dark = false, double w = 800, double h = 400)
{
    const auto a = decodeAnchors(text(json));
    if (!a)
        return std::nullopt;
    return core(QStringLiteral("m"), dark, w, h, {}, *a);
}

} // namespace

TEST(ScenePlacementTest, CoversTheStageAndPlacesTheCastAtTheHeroScale)
{
    // The scale that covers the stage is the larger of 800/1600 = 0.5 and 400/1200 = 0.33, so the
    // background is drawn 600 high and hangs over the stage by 200.
    const auto r = place(fixture());
    ASSERT_TRUE(r);
    // Cover 0.5: 800 by 600 drawn; the key actors' span sits in the middle of the room left.
    EXPECT_EQ(r->backgroundRect, QRectF(0, -140, 800, 600));
    // At m = 1 actor a is 2 units of 60 high, and 120 is just the heroFill share of 0.3 of the
    // stage's 400.
    EXPECT_DOUBLE_EQ(r->m, 1);
    // 0.1 of the drawn background height of 600.
    EXPECT_DOUBLE_EQ(r->unit, 60);
    // The drawn height of 600 over the prototypeBgHeight of 300.
    EXPECT_DOUBLE_EQ(r->k, 2);
    // The rule's 0.5 is in units: 0.5 × 60 = 30.
    EXPECT_DOUBLE_EQ(r->creepStep, 30);
    EXPECT_TRUE(r->cut.isEmpty());
    ASSERT_EQ(r->actors.size(), 3);
    // z 0 first, then cast order.
    EXPECT_EQ(r->actors[0].id, QStringLiteral("c"));
    // The foot is at 0.3 × 800 = 240 across and -140 + 0.8 × 600 = 340 down. The picture is half
    // as wide as high, so 120 of height gives 60 of width, centred on the foot by its 0.5.
    EXPECT_EQ(r->actor(QStringLiteral("a"))->rect, QRectF(210, 220, 60, 120));
    EXPECT_EQ(r->actor(QStringLiteral("a"))->foot, QPointF(240, 340));
    EXPECT_EQ(r->actor(QStringLiteral("b"))->rect, QRectF(530, 280, 60, 60));
    // The attachment joins c's bottom-left corner, self [0, 1], to a's top-right corner, at [1,
    // 0]. That corner is (270, 220), and c is 30 high, so its top is at 190.
    EXPECT_EQ(r->actor(QStringLiteral("c"))->rect, QRectF(270, 190, 30, 30)) << "hung on a's top-right corner";
    EXPECT_EQ(r->actor(QStringLiteral("b"))->z, 1);
    EXPECT_TRUE(r->actor(QStringLiteral("b"))->tappable) << "null reads as true";
    EXPECT_FALSE(r->actor(QStringLiteral("c"))->tappable);
    EXPECT_FALSE(r->glow) << "null reads as false";
    EXPECT_EQ(r->actor(QStringLiteral("zz")), nullptr);

    // The bubble: tip 1 unit right and 2 up of the head, room to the usable edge, capped.
    EXPECT_EQ(r->bubble.tip, QPointF(300, 100));
    EXPECT_EQ(r->bubble.side, 1);
    // From the tip at 300 to the usable edge at 800 - 12 = 788 there is room for 488, and half the
    // stage would allow 400, so the maxWidth of 320 decides.
    EXPECT_DOUBLE_EQ(r->bubble.maxWidth, 320);
    EXPECT_EQ(r->bubble.bounds, QRectF(12, 12, 776, 376));
    EXPECT_EQ(r->chip.corner, QStringLiteral("bottom-left"));
}

// The mood asks for side 1 in both layouts, yet the bubble opens to the left; the wanted side
// gives way when it has no room.
TEST(ScenePlacementTest, TheBubbleOpensWhereThereIsRoom)
{
    // The speaker at the right edge: no room to the right, plenty to the left.
    auto r = place(edited([](QJsonObject& mood, QJsonObject&) { setActor(mood, 0, "u", 0.95); }));
    ASSERT_TRUE(r);
    // With a's head at 0.95 × 800 = 760, a tip to the right would be at 820, beyond both the edge
    // at 788 and the stage itself.
    EXPECT_EQ(r->bubble.side, -1);
    EXPECT_DOUBLE_EQ(r->bubble.tip.x(), 760 - 60);
    // b's face in the band to the left stops the room short of it.
    r = place(edited([](QJsonObject& mood, QJsonObject&) {
        setActor(mood, 0, "u", 0.95);
        setActor(mood, 1, "u", 0.5);
        setActor(mood, 1, "height", 6);
    }));
    ASSERT_TRUE(r);
    // The expected limit is worked out from b's placed rectangle, so the check holds at whatever
    // scale core picks for so large an actor.
    const QRectF b = r->actor(QStringLiteral("b"))->rect;
    EXPECT_EQ(r->bubble.side, -1);
    // On the left the bubble grows from its tip towards smaller x, so tip minus width is its far
    // edge. The 0.75 is the right side of q's face box and the 6 is the faceGap rule.
    EXPECT_NEAR(r->bubble.tip.x() - r->bubble.maxWidth, b.x() + b.width() * 0.75 + 6, 1e-9)
        << "the room ends a face gap right of b's face";
}

TEST(ScenePlacementTest, AnActorTooTallEvenAtTheSmallestScaleIsCutAndTheRestStillHolds)
{
    // At the mMin of 0.25 a unit is 15, so an actor of 40 units is still 600 high on a stage of
    // 400. No allowed scale can fit it, and core is expected to report it in cut and still return
    // a layout.
    const auto r = place(edited([](QJsonObject& mood, QJsonObject&) { setActor(mood, 0, "height", 40); }));
    ASSERT_TRUE(r);
    // b's pair with a names b first, so b is cut too.
    EXPECT_EQ(r->cut, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_GE(r->m, 0.25);
    EXPECT_LT(r->m, 1) << "the bisection's lower bound, never the failing hero scale";
    // a's left edge held at the smallest scale, so it holds at the chosen one.
    EXPECT_GE(r->actor(QStringLiteral("a"))->rect.left() - r->backgroundRect.left(), -1e-6);
}

// Outside its points a line keeps the height of the nearest end, and between two points it is
// interpolated. At 0.4, halfway from 0.2 to 0.6, the height is halfway from 0.5 to 0.9, so 0.7. A
// line without points gives 0.
TEST(ScenePlacementTest, SurfaceHeights)
{
    const QList<Numbers> line{{0.2, 0.5}, {0.6, 0.9}};
    EXPECT_DOUBLE_EQ(surfaceV({}, 0.5), 0);
    EXPECT_DOUBLE_EQ(surfaceV(line, 0.1), 0.5);
    EXPECT_DOUBLE_EQ(surfaceV(line, 0.9), 0.9);
    EXPECT_DOUBLE_EQ(surfaceV(line, 0.4), 0.7);
}

// Actors a and b name a surface that bgn lacks and are dropped, and c goes with a. The bubble's
// speaker is then absent from the layout, but it is still in the mood's cast, so the placement
// succeeds.
TEST(ScenePlacementTest, TheDarkAppearanceUsesItsOwnBackgroundAndLines)
{
    const auto r = place(fixture(), true);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->background, QStringLiteral("bgn"));
    EXPECT_TRUE(r->dim);
    EXPECT_TRUE(r->actors.isEmpty()) << "no line to stand on, so nothing to hang on either";
    // (400 - 600) / 2 = -100.
    EXPECT_EQ(r->backgroundRect, QRectF(0, -100, 800, 600)) << "centred without key actors";
}

// Separates two stages of refusal. A missing key or a value of the wrong type stops decodeAnchors,
// while well-typed numbers that make no usable geometry load and are turned down by core.
TEST(ScenePlacementTest, WhatTheFileFormatRefusesOrForgives)
{
    const struct {
        const char* what;
        std::function<void(QJsonObject&, QJsonObject&)> change;
        // Whether decodeAnchors accepts the text. A case that does not load cannot place either,
        // so false here needs false in places.
        bool loads;
        bool places;
    } cases[] = {
        {"unknown keys", [](QJsonObject& m, QJsonObject& r) { r[QStringLiteral("extra")] = 1; setActor(m, 0, "x", 2); }, true, true},
        {"no version", [](QJsonObject&, QJsonObject& r) { r.remove(QStringLiteral("version")); }, false, false},
        {"no round", [](QJsonObject&, QJsonObject& r) {
             QJsonObject rules = r[QStringLiteral("rules")].toObject();
             rules.remove(QStringLiteral("round"));
             r[QStringLiteral("rules")] = rules;
         }, false, false},
        {"attach written with own", [](QJsonObject& m, QJsonObject&) {
             // The unknown key "own" would be ignored, as the first case shows; the refusal comes
             // from "self" being absent.
             setActor(m, 2, "attach", QJsonObject{{"to", "a"}, {"at", QJsonArray{1, 0}}, {"own", QJsonArray{0, 1}}});
         }, false, false},
        {"a number as text", [](QJsonObject& m, QJsonObject&) { setActor(m, 0, "height", QStringLiteral("2")); }, false, false},
        {"a fractional side", [](QJsonObject& m, QJsonObject&) { setActor(m, 0, "side", 0.5); }, false, false},
        {"three numbers of background size", [](QJsonObject&, QJsonObject& r) {
             QJsonObject bgs = r[QStringLiteral("backgrounds")].toObject();
             QJsonObject bg = bgs[QStringLiteral("bg")].toObject();
             // The reader takes a list of any length, so the third number gets through decoding
             // and the length is judged at placement.
             bg[QStringLiteral("px")] = QJsonArray{1600, 1200, 3};
             bgs[QStringLiteral("bg")] = bg;
             r[QStringLiteral("backgrounds")] = bgs;
         }, true, false},
        {"speaker not in the cast", [](QJsonObject& m, QJsonObject&) { m[QStringLiteral("bubble")] = QJsonObject{{"to", "x"}, {"side", 1}}; }, true, false},
        {"empty cast", [](QJsonObject& m, QJsonObject&) { m[QStringLiteral("actors")] = QJsonArray{}; }, true, false},
        // Numbers the placement would read past or divide by.
        {"picture of no height", [](QJsonObject&, QJsonObject& r) { setPicture(r, "q", "px", QJsonArray{100, 0}); }, true, false},
        {"short foot", [](QJsonObject&, QJsonObject& r) { setPicture(r, "p", "foot", QJsonArray{0.5}); }, true, false},
        {"foot level with the content's top", [](QJsonObject&, QJsonObject& r) { setPicture(r, "p", "foot", QJsonArray{0.5, 0}); }, true, false},
        {"short head", [](QJsonObject& m, QJsonObject&) { setActor(m, 1, "head", QJsonArray{0.5}); }, true, false},
        {"short keep", [](QJsonObject& m, QJsonObject&) { setActor(m, 0, "keep", QJsonArray{0, 0, 1}); }, true, false},
        {"short surface point", [](QJsonObject&, QJsonObject& r) {
             QJsonObject bgs = r[QStringLiteral("backgrounds")].toObject();
             QJsonObject bg = bgs[QStringLiteral("bg")].toObject();
             // One point holding one number: the list is valid JSON of the right type, but it has
             // a position without a height.
             bg[QStringLiteral("surfaces")] = QJsonObject{{"ground", QJsonObject{{"points", QJsonArray{QJsonArray{0}}}}}};
             bgs[QStringLiteral("bg")] = bg;
             r[QStringLiteral("backgrounds")] = bgs;
         }, true, false},
    };
    // Both stages run on the same edited JSON, and the case's name is printed on failure, since
    // the table shares one assertion line.
    for (const auto& c : cases) {
        const QJsonObject json = edited(c.change);
        const auto anchors = decodeAnchors(text(json));
        EXPECT_EQ(anchors.has_value(), c.loads) << c.what;
        EXPECT_EQ(place(json).has_value(), c.places) << c.what;
    }
    // Valid JSON with an array at the top, then JSON cut short: neither gives anchors.
    EXPECT_FALSE(decodeAnchors("[]"));
    EXPECT_FALSE(decodeAnchors("{"));
}

TEST(ScenePlacementTest, AHungActorIsPulledBackInsideTheInsetArea)
{
    // Hung far off the right edge, it comes back to touch the edge.
    const auto r = place(edited([](QJsonObject& m, QJsonObject&) {
        setActor(m, 2, "attach", QJsonObject{{"to", "b"}, {"at", QJsonArray{1, 0}}, {"self", QJsonArray{-10, 1}}});
    }));
    ASSERT_TRUE(r);
    // Without the pull, c would start ten of its own widths right of b's corner, at 590 + 300 =
    // 890, and end at 920. It is moved as a whole so that its right side meets the stage's 800.
    EXPECT_DOUBLE_EQ(r->actor(QStringLiteral("c"))->rect.right(), 800);
}
