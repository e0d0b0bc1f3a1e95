#include "core/scene/StoryBook.h"

#include <algorithm>

namespace nv {

namespace {

QuobiWords bookWords(const char* key)
{
    return {QLatin1String(key), {}};
}

StoryPanel bookPanel(const QString& background, QList<StoryActor> actors, std::optional<AmbientKind> ambient,
                 const char* text, SceneMood mood, std::optional<QuobiSfx> sound)
{
    return {background, std::move(actors), ambient, bookWords(text), mood, sound};
}

QList<StoryChapter> makeChapters()
{
    QList<StoryChapter> list;
    list.append({0, bookWords("story.c1.title"), {
        bookPanel(QStringLiteral("bg_03_trapped_room_night"), {{QStringLiteral("owner_06_offering_treats"), StoryPlace::css(QStringLiteral("right:-48%;bottom:-10%;width:140%")), StoryMove::slideR}, {QStringLiteral("quobi_15_in_cage_hypnotised"), StoryPlace::css(QStringLiteral("left:-4%;bottom:2%;width:70%")), StoryMove::drop}}, AmbientKind::dust, "story.c1.p1", SceneMood::caged, QuobiSfx::ping),
        bookPanel(QStringLiteral("bg_03_trapped_room_night"), {{QStringLiteral("owner_05_doting_hearts"), StoryPlace::css(QStringLiteral("left:-26%;bottom:-14%;width:150%")), StoryMove::pop}}, AmbientKind::dust, "story.c1.p2", SceneMood::caged, QuobiSfx::chuckle),
        bookPanel(QStringLiteral("bg_08_window_view_garden"), {{QStringLiteral("quobi_14_in_cage_sad"), StoryPlace::css(QStringLiteral("left:6%;bottom:2%;width:76%")), StoryMove::drop}, {QStringLiteral("fx_04_music_note"), StoryPlace::css(QStringLiteral("right:14%;top:20%;width:13%")), StoryMove::float_}}, AmbientKind::dust, "story.c1.p3", SceneMood::watching, QuobiSfx::chirp2),
        bookPanel(QStringLiteral("bg_12_home_branch_day"), {{QStringLiteral("girl_07_perched_singing"), StoryPlace::css(QStringLiteral("left:10%;bottom:12%;width:80%")), StoryMove::pop}}, AmbientKind::petals, "story.c1.p4", SceneMood::free, QuobiSfx::love),
    }});
    list.append({1, bookWords("story.c2.title"), {
        bookPanel(QStringLiteral("bg_08_window_view_garden"), {{QStringLiteral("quobi_23_peeking_over_edge"), StoryPlace::css(QStringLiteral("left:6%;bottom:-2%;width:84%")), StoryMove::rise}}, AmbientKind::dust, "story.c2.p1", SceneMood::watching, QuobiSfx::chirp),
        bookPanel(QStringLiteral("bg_03_trapped_room_night"), {{QStringLiteral("owner_02_peeking_watching"), StoryPlace::css(QStringLiteral("right:-34%;bottom:-8%;width:120%")), StoryMove::slideR}}, AmbientKind::dust, "story.c2.p2", SceneMood::watching, QuobiSfx::hmm),
        bookPanel(QStringLiteral("bg_12_home_branch_day"), {{QStringLiteral("girl_01_hello_smile"), StoryPlace::css(QStringLiteral("left:14%;bottom:6%;width:72%")), StoryMove::pop}}, AmbientKind::petals, "story.c2.p3", SceneMood::free, QuobiSfx::chirp2),
        bookPanel(QStringLiteral("bg_12_home_branch_day"), {{QStringLiteral("quobi_06_lovestruck"), StoryPlace::css(QStringLiteral("left:12%;bottom:4%;width:76%")), StoryMove::pop}, {QStringLiteral("fx_01_heart_pink"), StoryPlace::css(QStringLiteral("right:16%;top:24%;width:14%")), StoryMove::float_}}, AmbientKind::petals, "story.c2.p4", SceneMood::free, QuobiSfx::love),
    }});
    list.append({3, bookWords("story.c3.title"), {
        bookPanel(QStringLiteral("bg_03_trapped_room_night"), {{QStringLiteral("prop_02_gold_cage_door_open"), StoryPlace::css(QStringLiteral("left:12%;bottom:4%;width:76%")), StoryMove::drop}}, AmbientKind::dust, "story.c3.p1", SceneMood::caged, QuobiSfx::rattle),
        bookPanel(QStringLiteral("bg_03_trapped_room_night"), {{QStringLiteral("quobi_16_breaking_free"), StoryPlace::css(QStringLiteral("left:8%;bottom:2%;width:84%")), StoryMove::pop}}, AmbientKind::dust, "story.c3.p2", SceneMood::watching, QuobiSfx::rattle),
        bookPanel(QStringLiteral("bg_07_open_sky"), {{QStringLiteral("quobi_08_flying_free"), StoryPlace::css(QStringLiteral("left:10%;top:22%;width:80%")), StoryMove::float_}}, AmbientKind::petals, "story.c3.p3", SceneMood::free, QuobiSfx::whoosh),
    }});
    list.append({7, bookWords("story.c4.title"), {
        bookPanel(QStringLiteral("bg_08_window_view_garden"), {{QStringLiteral("owner_06_offering_treats"), StoryPlace::css(QStringLiteral("right:-44%;bottom:-10%;width:140%")), StoryMove::slideR}, {QStringLiteral("prop_07_glowing_phone"), StoryPlace::css(QStringLiteral("left:6%;bottom:12%;width:30%")), StoryMove::pop}}, AmbientKind::dust, "story.c4.p1", SceneMood::watching, QuobiSfx::ping),
        bookPanel(QStringLiteral("bg_05_forest_edge"), {{QStringLiteral("quobi_20_worried_thinking"), StoryPlace::css(QStringLiteral("left:14%;bottom:2%;width:72%")), StoryMove::pop}}, AmbientKind::leaves, "story.c4.p2", SceneMood::watching, std::nullopt),
        bookPanel(QStringLiteral("bg_12_home_branch_day"), {{QStringLiteral("couple_03_snuggled_on_branch"), StoryPlace::css(QStringLiteral("left:0;bottom:14%;width:100%")), StoryMove::pop}}, AmbientKind::petals, "story.c4.p3", SceneMood::free, QuobiSfx::love),
    }});
    list.append({14, bookWords("story.c5.title"), {
        bookPanel(QStringLiteral("bg_04_trapped_room_gloomy_day"), {{QStringLiteral("quobi_02_sad_tear"), StoryPlace::css(QStringLiteral("left:10%;bottom:4%;width:76%")), StoryMove::pop}, {QStringLiteral("fx_12_storm_cloud"), StoryPlace::css(QStringLiteral("right:6%;top:12%;width:36%")), StoryMove::float_}}, AmbientKind::dust, "story.c5.p1", SceneMood::caged, QuobiSfx::sigh),
        bookPanel(QStringLiteral("bg_03_trapped_room_night"), {{QStringLiteral("owner_10_gloating"), StoryPlace::css(QStringLiteral("right:-38%;bottom:-10%;width:140%")), StoryMove::slideR}}, AmbientKind::dust, "story.c5.p2", SceneMood::caged, QuobiSfx::chuckle),
        bookPanel(QStringLiteral("bg_13_home_branch_night"), {{QStringLiteral("couple_03_snuggled_on_branch"), StoryPlace::css(QStringLiteral("left:0;bottom:16%;width:100%")), StoryMove::pop}}, AmbientKind::fireflies, "story.c5.p3", SceneMood::focus, QuobiSfx::trill),
    }});
    list.append({21, bookWords("story.c6.title"), {
        bookPanel(QStringLiteral("bg_01_free_meadow_day"), {{QStringLiteral("owner_13_swinging_net"), StoryPlace::css(QStringLiteral("left:-36%;bottom:-8%;width:130%")), StoryMove::slideL}, {QStringLiteral("quobi_26_running_panic"), StoryPlace::css(QStringLiteral("right:-4%;bottom:6%;width:52%")), StoryMove::slideR}}, AmbientKind::streaks, "story.c6.p1", SceneMood::chase, QuobiSfx::net),
        bookPanel(QStringLiteral("bg_01_free_meadow_day"), {{QStringLiteral("girl_03_calling_him"), StoryPlace::css(QStringLiteral("left:14%;bottom:6%;width:72%")), StoryMove::pop}}, AmbientKind::petals, "story.c6.p2", SceneMood::chase, QuobiSfx::chirp2),
        bookPanel(QStringLiteral("bg_01_free_meadow_day"), {{QStringLiteral("quobi_27_ducking_dodge"), StoryPlace::css(QStringLiteral("left:18%;bottom:4%;width:66%")), StoryMove::pop}, {QStringLiteral("fx_17_motion_arcs"), StoryPlace::css(QStringLiteral("left:8%;top:26%;width:44%")), StoryMove::fade}}, AmbientKind::petals, "story.c6.p3", SceneMood::free, QuobiSfx::whoosh),
        bookPanel(QStringLiteral("bg_05_forest_edge"), {{QStringLiteral("owner_09_defeated"), StoryPlace::css(QStringLiteral("left:-14%;bottom:-10%;width:124%")), StoryMove::pop}}, AmbientKind::leaves, "story.c6.p4", SceneMood::watching, QuobiSfx::sigh),
    }});
    list.append({30, bookWords("story.c7.title"), {
        bookPanel(QStringLiteral("bg_14_achievement_sunburst"), {{QStringLiteral("prop_05_golden_feather_streak"), StoryPlace::css(QStringLiteral("left:24%;top:20%;width:52%")), StoryMove::pop}}, std::nullopt, "story.c7.p1", SceneMood::free, QuobiSfx::sparkle),
        bookPanel(QStringLiteral("bg_10_celebration_fireworks_night"), {{QStringLiteral("couple_01_cheek_to_cheek"), StoryPlace::css(QStringLiteral("left:6%;bottom:4%;width:88%")), StoryMove::pop}}, AmbientKind::fireflies, "story.c7.p2", SceneMood::free, QuobiSfx::love),
        bookPanel(QStringLiteral("bg_11_sunrise_morning"), {{QStringLiteral("quobi_22_back_view_horizon"), StoryPlace::css(QStringLiteral("left:18%;bottom:4%;width:64%")), StoryMove::rise}}, AmbientKind::petals, "story.c7.p3", SceneMood::focus, std::nullopt),
        bookPanel(QStringLiteral("bg_11_sunrise_morning"), {}, AmbientKind::petals, "story.c7.p4", SceneMood::focus, QuobiSfx::chime),
    }});
    list.append({45, bookWords("story.c8.title"), {
        bookPanel(QStringLiteral("bg_06_cliff_sunset"), {{QStringLiteral("owner_12_walking_away"), StoryPlace::css(QStringLiteral("left:8%;bottom:-6%;width:92%")), StoryMove::fade}}, AmbientKind::dust, "story.c8.p1", SceneMood::caged, std::nullopt),
        bookPanel(QStringLiteral("bg_03_trapped_room_night"), {{QStringLiteral("prop_07_glowing_phone"), StoryPlace::css(QStringLiteral("left:26%;top:22%;width:48%")), StoryMove::pop}, {QStringLiteral("fx_03_heart_broken"), StoryPlace::css(QStringLiteral("right:16%;top:16%;width:16%")), StoryMove::float_}}, AmbientKind::dust, "story.c8.p2", SceneMood::hooked, QuobiSfx::ping),
        bookPanel(QStringLiteral("bg_03_trapped_room_night"), {{QStringLiteral("owner_09_defeated"), StoryPlace::css(QStringLiteral("left:-10%;bottom:-8%;width:122%")), StoryMove::pop}}, AmbientKind::dust, "story.c8.p3", SceneMood::caged, QuobiSfx::sigh),
    }});
    list.append({60, bookWords("story.c9.title"), {
        bookPanel(QStringLiteral("bg_08_window_view_garden"), {{QStringLiteral("prop_01_gold_cage_locked"), StoryPlace::css(QStringLiteral("left:20%;bottom:6%;width:60%")), StoryMove::drop}, {QStringLiteral("fx_09_tear_drop"), StoryPlace::css(QStringLiteral("left:46%;top:30%;width:9%")), StoryMove::float_}}, AmbientKind::dust, "story.c9.p1", SceneMood::caged, QuobiSfx::sad),
        bookPanel(QStringLiteral("bg_12_home_branch_day"), {{QStringLiteral("quobi_17_waving_hello"), StoryPlace::css(QStringLiteral("left:10%;bottom:4%;width:72%")), StoryMove::pop}}, AmbientKind::petals, "story.c9.p2", SceneMood::free, QuobiSfx::chirp),
    }});
    list.append({100, bookWords("story.c10.title"), {
        bookPanel(QStringLiteral("bg_14_achievement_sunburst"), {{QStringLiteral("prop_06_golden_wing_trophy"), StoryPlace::css(QStringLiteral("left:18%;top:16%;width:64%")), StoryMove::pop}}, std::nullopt, "story.c10.p1", SceneMood::free, QuobiSfx::fanfare),
        bookPanel(QStringLiteral("bg_07_open_sky"), {{QStringLiteral("couple_02_flying_together"), StoryPlace::css(QStringLiteral("left:4%;top:18%;width:92%")), StoryMove::float_}}, AmbientKind::petals, "story.c10.p2", SceneMood::free, QuobiSfx::love),
    }});
    return list;
}

StoryChapter makeInterlude()
{
    return StoryChapter{0, bookWords("story.wait.title"), {
        bookPanel(QStringLiteral("bg_13_home_branch_night"), {{QStringLiteral("girl_08_crying_missing_him"), StoryPlace::css(QStringLiteral("left:14%;bottom:8%;width:72%")), StoryMove::pop}}, AmbientKind::fireflies, "story.wait.p1", SceneMood::caged, QuobiSfx::sad),
        bookPanel(QStringLiteral("bg_11_sunrise_morning"), {{QStringLiteral("girl_01_hello_smile"), StoryPlace::css(QStringLiteral("left:14%;bottom:6%;width:72%")), StoryMove::pop}}, AmbientKind::petals, "story.wait.p2", SceneMood::free, QuobiSfx::chirp2),
    }};
}

} // namespace

const QList<StoryChapter>& StoryBook::chapters()
{
    static const QList<StoryChapter> list = makeChapters();
    return list;
}

const StoryChapter& StoryBook::interlude()
{
    static const StoryChapter chapter = makeInterlude();
    return chapter;
}

int StoryBook::openCount(qint64 streak, qint64 best)
{
    const qint64 reach = std::max(streak, best);
    const QList<StoryChapter>& all = chapters();
    return int(std::count_if(all.begin(), all.end(), [&](const StoryChapter& c) { return c.day <= reach; }));
}

} // namespace nv
