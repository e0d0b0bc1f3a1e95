/*
 * Builds the Today scene for a mood: make() picks the background, cast and words, and placement()
 * works out where they go for a given size. The pictures come from two fixed tables, look() and
 * castOf(), while the inputs affect only the words and whether the bubble opens focus. Positions
 * are computed by ScenePlacement::core on a stage of limited width and then shifted to the middle
 * of the full area. An empty placement is a normal answer that callers must expect.
 */
#include "core/scene/SceneLayout.h"

#include <algorithm>
#include <cmath>

namespace nv {

namespace {

QuobiWords words(const char* key)
{
    return {QLatin1String(key), {}};
}

// One mood's look in both appearances; glow is the one value they share. look() fills this by
// position, so the field order matters.
struct Look {
    const char* light;
    const char* dark;
    bool dimLight, dimDark, glow;
    SceneTone toneLight, toneDark;
    AmbientKind ambientLight, ambientDark;
};

// The focus look stands after the switch, where it also answers for a value outside the enum. With
// no default case, a compiler can warn when a new mood is not handled.
Look look(SceneMood mood)
{
    using T = SceneTone;
    using A = AmbientKind;
    switch (mood) {
    case SceneMood::free:
        return {"bg_12_home_branch_day", "bg_13_home_branch_night", false, false, false, T::dark, T::light, A::petals,
                A::fireflies};
    case SceneMood::watching:
    case SceneMood::creeping:
        return {"bg_05_forest_edge", "bg_05_forest_edge", false, true, false, T::dark, T::light, A::leaves,
                A::fireflies};
    case SceneMood::chase:
        return {"bg_01_free_meadow_day", "bg_02_free_meadow_night", false, false, false, T::dark, T::light,
                A::streaks, A::streaks};
    case SceneMood::caged:
        return {"bg_04_trapped_room_gloomy_day", "bg_03_trapped_room_night", false, false, false, T::light, T::light,
                A::dust, A::dust};
    case SceneMood::hooked:
        return {"bg_03_trapped_room_night", "bg_03_trapped_room_night", false, false, true, T::light, T::light,
                A::dust, A::dust};
    case SceneMood::focus:
        break;
    }
    return {"bg_13_home_branch_night", "bg_13_home_branch_night", false, false, false, T::light, T::light,
            A::fireflies, A::fireflies};
}

// The last two parameters have defaults, so "lines" has to spell out its delay of 0 to be able to
// switch off tappable.
SceneActor cast(const char* id, ActorRole role, const char* image, SceneEntrance entrance, IdleMotion idle, int side,
                double hx, double hy, double delay = 0, bool tappable = true)
{
    return {QLatin1String(id), role, QLatin1String(image), entrance, delay, idle, side, {hx, hy}, tappable};
}

// When caged or hooked, the mascot is part of the "cage" picture, so those casts have no actor
// with the id "quobi".
QList<SceneActor> castOf(SceneMood mood)
{
    using R = ActorRole;
    using E = SceneEntrance;
    using I = IdleMotion;
    switch (mood) {
    case SceneMood::free:
        return {cast("quobi", R::quobi, "quobi_18_perched_singing", E::pop, I::breath, 0, 0.6, 0.26),
                cast("girl", R::girl, "girl_07_perched_singing", E::pop, I::breath2, 0, 0.42, 0.3, 0.15)};
    case SceneMood::watching:
        return {cast("owner", R::owner, "owner_02_peeking_watching", E::slideL, I::lurk, -1, 0.5, 0.2),
                cast("bush", R::prop, "prop_16_leafy_bush", E::fade, I::sway, 0, 0.5, 0.3),
                cast("quobi", R::quobi, "quobi_10_uneasy_glance_back", E::pop, I::shiver, 0, 0.5, 0.22)};
    case SceneMood::creeping:
        return {cast("owner", R::owner, "owner_03_tiptoe_creeping", E::slideL, I::lurk, -1, 0.42, 0.2),
                cast("quobi", R::quobi, "quobi_11_frozen_stiff", E::pop, I::shiver, 0, 0.5, 0.22)};
    case SceneMood::chase:
        return {cast("owner", R::owner, "owner_04_lunging_net", E::slideL, I::run, -1, 0.4, 0.28),
                cast("quobi", R::quobi, "quobi_09_fleeing_look_back", E::slideR, I::flap, 0, 0.5, 0.3),
                cast("lines", R::prop, "fx_15_speed_lines", E::fade, I::none, 0, 0.5, 0.3, 0, false)};
    case SceneMood::caged:
        return {cast("owner", R::owner, "owner_05_doting_hearts", E::slideR, I::breath, 1, 0.3, 0.22),
                cast("cage", R::cage, "quobi_14_in_cage_sad", E::drop, I::swing, 0, 0.5, 0.5)};
    case SceneMood::hooked:
        return {cast("owner", R::owner, "owner_10_gloating", E::slideR, I::breath, 1, 0.3, 0.22),
                cast("cage", R::cage, "quobi_15_in_cage_hypnotised", E::drop, I::swing, 0, 0.5, 0.5),
                cast("card1", R::card, "card_04_short_video", E::pop, I::float_, 0, 0.5, 0.3, 0.3),
                cast("card2", R::card, "card_03_shopping_cart", E::pop, I::float2, 0, 0.5, 0.3, 0.45),
                cast("card3", R::card, "card_06_notification_bell", E::pop, I::float_, 0, 0.5, 0.3, 0.6)};
    case SceneMood::focus:
        break;
    }
    return {cast("quobi", R::quobi, "quobi_24_sleepy", E::pop, I::sleep, 0, 0.62, 0.2)};
}

} // namespace

// The mood is taken as given and inputs.mood() is not consulted. Pass the mood that belongs to
// these inputs, or the scene and its numbers will disagree.
SceneLayout SceneLayout::make(SceneMood mood, const SceneInputs& inputs, bool dark)
{
    SceneLayout l;
    l.mood = mood;
    l.dark = dark;
    const Look lk = look(mood);
    l.background = QLatin1String(dark ? lk.dark : lk.light);
    l.dim = dark ? lk.dimDark : lk.dimLight;
    l.glow = lk.glow;
    l.tone = dark ? lk.toneDark : lk.toneLight;
    l.ambient = dark ? lk.ambientDark : lk.ambientLight;
    l.actors = castOf(mood);
    // Held at 0 or above, so the creeping and chase lines never show a negative count.
    const QuobiWords::Arg minutes = QuobiWords::Arg::integer(std::max(inputs.minutesLeft, 0));
    switch (mood) {
    case SceneMood::free:
        l.chip = words("chip.free");
        l.chipTone = SceneChipTone::ok;
        // Hour 23 and hours 0 to 4 are late; 22 and 5 are not. The late line takes the place of
        // the streak line, however long the streak is.
        if (inputs.hour < 5 || inputs.hour > 22) {
            l.say = words("say.late");
            l.sayOpensFocus = true;
        } else {
            // No streak and a streak of 6 read the same; the other line starts at 7.
            l.say = words(inputs.streak && *inputs.streak >= 7 ? "say.free.her" : "say.free");
        }
        l.sayTone = BubbleTone::plain;
        break;
    case SceneMood::watching:
        l.chip = words("chip.watching");
        l.chipTone = SceneChipTone::warn;
        l.say = words("say.watching");
        l.sayTone = BubbleTone::warn;
        break;
    case SceneMood::creeping:
        l.chip = words("chip.creeping");
        l.chipTone = SceneChipTone::warn;
        l.say = {QStringLiteral("say.creeping"), {minutes}};
        l.sayTone = BubbleTone::warn;
        break;
    case SceneMood::chase:
        l.chip = words("chip.chase");
        l.chipTone = SceneChipTone::bad;
        l.say = {QStringLiteral("say.chase"), {minutes}};
        l.sayTone = BubbleTone::bad;
        break;
    // No sayTone is set here, nor for hooked and focus, so these moods keep the one a new
    // SceneLayout starts with.
    case SceneMood::caged:
        l.chip = words("chip.caged");
        l.chipTone = SceneChipTone::bad;
        l.say = words("mac.say.limitCalm");
        break;
    case SceneMood::hooked:
        l.chip = words("chip.hooked");
        l.chipTone = SceneChipTone::bad;
        l.say = words("mac.say.paidCalm");
        break;
    case SceneMood::focus:
        l.chip = words(inputs.deepRunning ? "focus.mode.deep" : "chip.focus");
        l.chipTone = SceneChipTone::ok;
        // The clock is empty when the inputs hold no focus end; the fixed time then fills the
        // sentence's argument.
        l.say = {QLatin1String(inputs.deepRunning ? "say.deepComputer" : "say.focus"),
                 {QuobiWords::Arg::string(inputs.focusEndClock.value_or(QStringLiteral("07:00")))}};
        break;
    }
    return l;
}

// Gives the first actor with this id, or null. The pointer leads into the actors list, so it must
// not outlive this layout or a change to that list.
const SceneActor* SceneLayout::actor(const QString& id) const
{
    for (const SceneActor& a : actors)
        if (a.id == id)
            return &a;
    return nullptr;
}

std::optional<ScenePlacement::Result> SceneLayout::placement(double width, double height,
                                                             const ScenePlacement::Insets& insets) const
{
    const auto& data = ScenePlacement::anchors();
    if (!data)
        return std::nullopt;
    return placement(width, height, insets, *data);
}

std::optional<ScenePlacement::Result> SceneLayout::placement(double W, double H, const ScenePlacement::Insets& insets,
                                                             const ScenePlacement::Anchors& data) const
{
    if (!std::isfinite(W) || !std::isfinite(H) || W <= 0 || H <= 0)
        return std::nullopt;
    // The stage is as wide as the area, up to maxAspect times its height, and m is the margin on
    // either side. With a maxAspect of 2, an area of 1600 by 600 gives S = 1200 and m = 200.
    const double S = std::min(W, data.rules.maxAspect * H);
    if (!(S > 0))
        return std::nullopt;
    const double m = (W - S) / 2;
    // The margins already take up part of the side insets, so only the rest reaches into the
    // stage: with m = 200 a left inset of 250 becomes 50, and one of 80 becomes 0.
    const ScenePlacement::Insets narrowed{insets.top, std::max(insets.right - m, 0.0), insets.bottom,
                                          std::max(insets.left - m, 0.0)};
    std::optional<ScenePlacement::Result> r =
        ScenePlacement::core(SceneMoods::rawValue(mood), dark, S, H, narrowed, data);
    if (!r)
        return std::nullopt;
    // From here the result is turned from stage coordinates into those of the full area, beginning
    // with the caller's own size and insets in place of the narrowed ones.
    r->size = QSizeF(W, H);
    r->insets = insets;
    r->stage = QRectF(m, 0, S, H);
    // True only when the stage is narrower than the area, which leaves margins beside it.
    r->backdrop = W > data.rules.maxAspect * H;
    // The stage has the full height, so every shift is sideways only. A position that missed its
    // shift would sit m too far to the left.
    r->backgroundRect.translate(m, 0);
    r->safe.translate(m, 0);
    for (ScenePlacement::Actor& a : r->actors) {
        a.rect.translate(m, 0);
        a.foot += QPointF(m, 0);
    }
    r->bubble.tip += QPointF(m, 0);
    r->bubble.bounds.translate(m, 0);
    const double inset = data.rules.chip.inset;
    // The chip is set from the edges of the full area, not shifted with the stage. At a width of
    // 1600, a right inset of 20 and a chip inset of 12 put x at 1568, even where the stage ends at
    // 1400.
    r->chip.x = r->chip.corner.endsWith(QLatin1String("left")) ? insets.left + inset : W - insets.right - inset;
    r->chip.y = H - insets.bottom - inset;
    return r;
}

} // namespace nv
