/*
 * Pins how play lengths per mood are parsed from JSON, how enum names turn into file names and
 * back, and which stored preferences count as valid. The catalog tests call static functions and
 * keep no state. The settings test shares one Prefs object across its steps, so each step reads
 * what the earlier ones left there.
 */
#include "core/scene/QuobiSoundCatalog.h"

#include "core/base/Prefs.h"
#include "core/scene/QuobiSfx.h"
#include "core/scene/QuobiSoundSettings.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(QuobiSoundCatalog, ShortSecondsReadsWhatItCanAndSkipsTheRest)
{
    // Entries are judged one at a time: the second chase replaces the first (15, not 8), true
    // counts as 1 and -2 is kept. The text "10", the entry without a name and the bare 7 are
    // dropped without spoiling the rest.
    const auto map = QuobiSoundCatalog::shortSeconds(R"({"version": 1, "moods": [
        {"name": "free", "shortPlaySeconds": 10, "extra": "x"},
        {"name": "chase", "shortPlaySeconds": 8}, {"name": "chase", "shortPlaySeconds": 15},
        {"name": "caged", "shortPlaySeconds": "10"}, {"name": "focus", "shortPlaySeconds": true},
        {"name": "hooked", "shortPlaySeconds": -2}, {"shortPlaySeconds": 3}, 7]})");
    const QMap<QString, double> expected{{"free", 10}, {"chase", 15}, {"focus", 1}, {"hooked", -2}};
    EXPECT_EQ(map, expected);
    // A root that is no object, a moods value that is no list, a missing list and broken JSON all
    // give an empty map.
    for (const char* bad : {"[]", R"({"moods": {"name": "free"}})", R"({"nomoods": []})", "{not json"})
        EXPECT_TRUE(QuobiSoundCatalog::shortSeconds(bad).isEmpty()) << bad;
}

TEST(QuobiSoundCatalog, NamesBuildTheFiles)
{
    EXPECT_EQ(QuobiMusicLoop::file(SceneMood::creeping), "mood_creeping.wav");
    EXPECT_EQ(QuobiSfxs::all().size(), 31);
    EXPECT_EQ(QuobiSfxs::all().first(), QuobiSfx::tap);
    EXPECT_EQ(QuobiSfxs::all().last(), QuobiSfx::hearts);
    for (QuobiSfx sfx : QuobiSfxs::all())
        EXPECT_EQ(QuobiSfxs::from(QuobiSfxs::rawValue(sfx)), sfx);
    EXPECT_EQ(QuobiSfxs::clipFile(QuobiSfx::chirp2), "sfx_chirp2.wav");
    EXPECT_FALSE(QuobiSfxs::from("Tap"));
    EXPECT_EQ(QuobiMusicModes::rawValue(QuobiMusicMode::short_), "short");
    // An unknown name gives an empty result, not a default. The fallback belongs to the settings,
    // which read the same "loud" as short_.
    EXPECT_FALSE(QuobiMusicModes::from("loud"));
    EXPECT_EQ(QuobiSoundPlaces::from("notice"), QuobiSoundPlace::notice);
}

TEST(QuobiSoundCatalog, PlacesDecideWhichEffectsMaySound)
{
    EXPECT_TRUE(QuobiSoundPlaces::allowsEffect(QuobiSoundPlace::notice, QuobiSfx::tick));
    EXPECT_FALSE(QuobiSoundPlaces::allowsEffect(QuobiSoundPlace::notice, QuobiSfx::pop));
    EXPECT_FALSE(QuobiSoundPlaces::allowsEffect(QuobiSoundPlace::purchase, QuobiSfx::tick));
    for (auto place : {QuobiSoundPlace::today, QuobiSoundPlace::story, QuobiSoundPlace::page})
        EXPECT_TRUE(QuobiSoundPlaces::allowsEffect(place, QuobiSfx::pop));
}

TEST(QuobiSoundSettings, StoredChoicesReadWithTheirDefaults)
{
    test::TempDir dir;
    Prefs prefs(dir.filePath("prefs.json"));
    EXPECT_EQ(QuobiSoundSettings::read(prefs), (QuobiSoundSettings{true, QuobiMusicMode::short_}));
    const struct {
        const char* stored;
        QuobiMusicMode mode;
    } cases[] = {{"short", QuobiMusicMode::short_}, {"Short", QuobiMusicMode::short_}, {"loud", QuobiMusicMode::short_},
                 {"off", QuobiMusicMode::off},      {"always", QuobiMusicMode::always}};
    for (const auto& c : cases) {
        prefs.setText(QuobiSoundSettings::kMusicKey, c.stored);
        EXPECT_EQ(QuobiSoundSettings::read(prefs).music, c.mode) << c.stored;
    }
    prefs.setBool(QuobiSoundSettings::kEffectsKey, false);
    EXPECT_FALSE(QuobiSoundSettings::read(prefs).effects);
    // This overwrites the false stored above, so reading true shows the default coming back for a
    // value of the wrong type, not the earlier choice.
    prefs.setText(QuobiSoundSettings::kEffectsKey, "no");
    EXPECT_TRUE(QuobiSoundSettings::read(prefs).effects) << "a text is not a stored boolean";
    EXPECT_EQ(QuobiSoundSettings::musicText().key, "settings.musicText");
}

} // namespace
} // namespace nv
