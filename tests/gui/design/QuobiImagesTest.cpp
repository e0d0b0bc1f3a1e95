/*
 * Checks how a picture name becomes a file and pixels: through the manifest in ImagesV3, by plain
 * file name in MoodsV3, and through reduced copies kept in the cache folder. The fixture tests
 * write small generated pictures and manifests into a temporary resource folder, then call the
 * static QuobiImages functions and compare sizes and colours. Those functions remember the
 * manifest between calls, so a test that swaps the manifest after a lookup has to reset them
 * first. The tests outside the fixture run on the pictures the build drew, checking them against
 * the name list here, the manifest and the mood list.
 */
#include "gui/design/QuobiImages.h"

#include "core/base/Async.h"
#include "core/base/Resources.h"
#include "gui/design/KeptPicture.h"
#include "support/PngFile.h"

#include "BuiltPictures.h"
#include "support/TempDir.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace nv {
namespace {

// Every picture name the application asks the manifest for.
const char* const kPictureNames[] = {
    "bg_01_free_meadow_day",
    "bg_02_free_meadow_night",
    "bg_03_trapped_room_night",
    "bg_04_trapped_room_gloomy_day",
    "bg_05_forest_edge",
    "bg_06_cliff_sunset",
    "bg_07_open_sky",
    "bg_08_window_view_garden",
    "bg_09_split_world",
    "bg_10_celebration_fireworks_night",
    "bg_11_sunrise_morning",
    "bg_12_home_branch_day",
    "bg_13_home_branch_night",
    "bg_14_achievement_sunburst",
    "card_01_video_play",
    "card_02_heart_likes",
    "card_03_shopping_cart",
    "card_04_short_video",
    "card_06_notification_bell",
    "couple_01_cheek_to_cheek",
    "couple_02_flying_together",
    "couple_03_snuggled_on_branch",
    "fx_01_heart_pink",
    "fx_02_heart_red",
    "fx_03_heart_broken",
    "fx_04_music_note",
    "fx_05_music_notes_double",
    "fx_06_sparkle",
    "fx_07_sparkles_cluster",
    "fx_08_sweat_drop",
    "fx_09_tear_drop",
    "fx_10_zzz",
    "fx_11_anger_mark",
    "fx_12_storm_cloud",
    "fx_13_confetti",
    "fx_14_firework",
    "fx_15_speed_lines",
    "fx_16_dust_puff",
    "fx_17_motion_arcs",
    "fx_18_gold_starburst",
    "girl_01_hello_smile",
    "girl_03_calling_him",
    "girl_04_worried_at_window",
    "girl_05_blowing_kiss",
    "girl_06_laughing",
    "girl_07_perched_singing",
    "girl_08_crying_missing_him",
    "owner_02_peeking_watching",
    "owner_03_tiptoe_creeping",
    "owner_04_lunging_net",
    "owner_05_doting_hearts",
    "owner_06_offering_treats",
    "owner_07_handing_phone",
    "owner_08_angry_red",
    "owner_09_defeated",
    "owner_10_gloating",
    "owner_12_walking_away",
    "owner_13_swinging_net",
    "prop_01_gold_cage_locked",
    "prop_02_gold_cage_door_open",
    "prop_05_golden_feather_streak",
    "prop_06_golden_wing_trophy",
    "prop_07_glowing_phone",
    "prop_09_crown",
    "prop_10_gold_coin",
    "prop_11_alarm_clock",
    "prop_12_gold_padlock",
    "prop_16_leafy_bush",
    "prop_17_coin_jar_0",
    "prop_18_coin_jar_2",
    "prop_19_coin_jar_5",
    "prop_20_coin_jar_8",
    "quobi_01_happy_singing",
    "quobi_02_sad_tear",
    "quobi_04_scared",
    "quobi_06_lovestruck",
    "quobi_07_proud",
    "quobi_08_flying_free",
    "quobi_09_fleeing_look_back",
    "quobi_10_uneasy_glance_back",
    "quobi_11_frozen_stiff",
    "quobi_14_in_cage_sad",
    "quobi_15_in_cage_hypnotised",
    "quobi_16_breaking_free",
    "quobi_17_waving_hello",
    "quobi_18_perched_singing",
    "quobi_19_victory_dance",
    "quobi_20_worried_thinking",
    "quobi_21_stop_thats_a_trap",
    "quobi_22_back_view_horizon",
    "quobi_23_peeking_over_edge",
    "quobi_24_sleepy",
    "quobi_25_champion",
    "quobi_26_running_panic",
    "quobi_27_ducking_dodge",
    "quobi_28_back_to_freedom",
    "quobi_29_soaring",
    "quobi_31_holding_coin",
    "quobi_32_reading_letter",
};

// Encodes into memory through a QBuffer, so no file is needed. The picture has an alpha channel
// although its blue pixels are opaque. The result of save is not checked: a format Qt has no
// writer for gives an empty array.
QByteArray imageBytes(const char* format, int w, int h)
{
    QImage im(w, h, QImage::Format_ARGB32);
    im.fill(Qt::blue);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    im.save(&buffer, format);
    return out;
}

// The default 8 by 6 agrees with the width and height that entry() records.
QByteArray pngBytes(int w = 8, int h = 6)
{
    return imageBytes("PNG", w, h);
}

// Qt reads and writes WebP through an image plugin, so calling this loads plugins into the test
// process.
QByteArray webpBytes()
{
    return imageBytes("WEBP", 4, 4);
}

// Builds a complete, well-typed manifest entry that tests then spoil or adjust. The length of 1
// byte matches no real PNG, so a size lookup on such an entry falls through to the file: a 40 by
// 30 picture listed here as 8 by 6 still reports 40 by 30.
QJsonObject entry(const QString& name, const QString& file)
{
    return {{"name", name}, {"file", file},   {"group", "quobi"}, {"role", "character"}, {"width", 8},
            {"height", 6},  {"alpha", true},  {"bytes", 1},       {"sha256", "00"}};
}

// A negative count means "as many as there are images"; any other value is written as given, which
// lets a test record a count that disagrees with the list.
QByteArray manifest(const QJsonArray& images, int count = -1)
{
    return QJsonDocument(QJsonObject{{"version", 3}, {"count", count < 0 ? images.size() : count}, {"images", images}})
        .toJson();
}

// Points the process-wide resource folder at a temporary directory for the length of one test. The
// directory is a member, so it outlives TearDown and is still there while the folder is switched
// back.
class QuobiImagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder is set before the reset, so the first lookup of the test reads the manifest
        // from the new place.
        Resources::setFolder(dir.path());
        QuobiImages::resetForTests();
    }
    void TearDown() override
    {
        // Both steps are needed: without the second, a later test in this process could be
        // answered from this test's manifest.
        Resources::resetFolder();
        QuobiImages::resetForTests();
    }
    test::TempDir dir;
};

// The second entry is listed but has no file, which shows that url() looks at the disk and does
// not merely join the folder and the recorded name.
TEST_F(QuobiImagesTest, ListedPictureLoadsAndUnknownOrMissingGiveNothing)
{
    dir.write("ImagesV3/a.png", pngBytes(8, 6));
    // The count and the recorded sizes are not checked against anything.
    dir.write("ImagesV3/manifest.json",
              manifest({entry("quobi_01_a", "a.png"), entry("quobi_02_gone", "gone.png")}, 7));
    const auto url = QuobiImages::url("quobi_01_a");
    ASSERT_TRUE(url);
    EXPECT_EQ(*url, dir.filePath("ImagesV3/a.png"));
    const auto first = QuobiImages::image("quobi_01_a");
    const auto second = QuobiImages::image("quobi_01_a");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->size(), QSize(8, 6));
    // Copies of one QImage share a cache key, while two separate decodes have different ones.
    // Unequal keys therefore prove that the picture was not handed out from a memory cache.
    EXPECT_NE(first->cacheKey(), second->cacheKey()) << "every call reads the file anew";

    EXPECT_FALSE(QuobiImages::url("quobi_02_gone"));
    EXPECT_FALSE(QuobiImages::image("quobi_02_gone"));
    EXPECT_FALSE(QuobiImages::image("QUOBI_01_A")) << "names match exactly";
    EXPECT_FALSE(QuobiImages::image("quobi_03_unknown"));
}

// The spoiled entry comes second, after a good one, in the first five texts. A reader that merely
// skipped bad entries would still find quobi_01_a, so the failed lookup shows that the whole list
// was dropped.
TEST_F(QuobiImagesTest, OneBadEntryRejectsTheWholeManifest)
{
    dir.write("ImagesV3/a.png", pngBytes());
    QJsonObject noAlpha = entry("quobi_02_b", "a.png");
    noAlpha.remove("alpha");
    QJsonObject textWidth = entry("quobi_02_b", "a.png");
    // The type counts, not just the meaning: the text "8" is not taken as the number 8.
    textWidth["width"] = "8";
    QJsonObject halfHeight = entry("quobi_02_b", "a.png");
    // A fraction is refused, not rounded to 6 or 7.
    halfHeight["height"] = 6.5;
    // Here the sha256 field gets a number where text is expected; the name stays valid.
    QJsonObject numberName = entry("quobi_02_b", "a.png");
    numberName["sha256"] = 5;
    // After the four spoiled entries come a list element that is no object, a manifest without a
    // count, and JSON that breaks off inside the list.
    const QByteArray broken[] = {
        manifest({entry("quobi_01_a", "a.png"), noAlpha}),
        manifest({entry("quobi_01_a", "a.png"), textWidth}),
        manifest({entry("quobi_01_a", "a.png"), halfHeight}),
        manifest({entry("quobi_01_a", "a.png"), numberName}),
        manifest({entry("quobi_01_a", "a.png"), 3}),
        QJsonDocument(QJsonObject{{"version", 3}, {"images", QJsonArray{entry("quobi_01_a", "a.png")}}}).toJson(),
        "{\"version\": 3, \"count\": 1, \"images\": [",
    };
    for (const QByteArray& text : broken) {
        EXPECT_FALSE(QuobiImages::decode(text)) << text.constData();
        dir.write("ImagesV3/manifest.json", text);
        // Drops what the previous round left behind, so the lookup below reads the text just
        // written.
        QuobiImages::resetForTests();
        EXPECT_FALSE(QuobiImages::url("quobi_01_a")) << text.constData();
    }
    // One image under a count of 9 still decodes, and the count comes back as written. It is
    // information, not a condition.
    const auto good = QuobiImages::decode(manifest({entry("quobi_01_a", "a.png")}, 9));
    ASSERT_TRUE(good);
    EXPECT_EQ(good->count, 9);
    // value(0) gives a default entry for an empty list, so a failure here is reported as a
    // mismatch instead of stopping the program on a bad index.
    EXPECT_EQ(good->images.value(0), (QuobiImages::Entry{"quobi_01_a", "a.png", "quobi", "character", 8, 6, true, 1, "00"}));
}

// The two files differ in size, 8 by 6 against 4 by 4, so the size of the loaded picture tells
// which of the two entries was used.
TEST_F(QuobiImagesTest, ManifestIsReadOnceAndTheFirstOfARepeatedNameWins)
{
    dir.write("ImagesV3/a.png", pngBytes(8, 6));
    dir.write("ImagesV3/b.png", pngBytes(4, 4));
    dir.write("ImagesV3/manifest.json", manifest({entry("quobi_01_a", "a.png"), entry("quobi_01_a", "b.png")}));
    EXPECT_EQ(QuobiImages::image("quobi_01_a")->size(), QSize(8, 6));
    // The lookup above has already read the manifest. The picture a.png stays on disk, so url()
    // can still find its file.
    QFile::remove(dir.filePath("ImagesV3/manifest.json"));
    EXPECT_TRUE(QuobiImages::url("quobi_01_a")) << "a manifest gone from disk is not seen before a restart";
}

// The files behind "up", "down" and "abs" really exist. Their refusal thus comes from the form of
// the file name, not from a missing file, and even a subfolder of ImagesV3 is out of bounds.
TEST_F(QuobiImagesTest, FileNamesThatLeaveTheFolderAreRefused)
{
    dir.write("outside.png", pngBytes());
    dir.write("ImagesV3/sub/inner.png", pngBytes());
    dir.write("ImagesV3/manifest.json",
              manifest({entry("up", "../outside.png"), entry("down", "sub/inner.png"), entry("abs", dir.filePath("outside.png")),
                        entry("dots", ".."), entry("empty", "")}));
    for (const char* name : {"up", "down", "abs", "dots", "empty"}) {
        EXPECT_FALSE(QuobiImages::url(name)) << name;
        EXPECT_FALSE(QuobiImages::image(name)) << name;
    }
}

TEST_F(QuobiImagesTest, MoodPicturesLoadByFileNameWithoutTheManifest)
{
    // The same valid bytes go under good and bad names alike, so a bad name cannot fail because
    // its content is unreadable.
    const QByteArray webp = webpBytes();
    for (const char* file : {"quobi-happy-dance.webp", "Quobi-Happy.webp", "quobi_happy.webp", "quobi-.webp",
                             "quobi-a.png", "quobi-a2.webp", "sub/quobi-a.webp"})
        dir.write(QStringLiteral("MoodsV3/") + file, webp);
    // No manifest at all: mood pictures still load.
    const auto mood = QuobiImages::image("MoodsV3/quobi-happy-dance.webp");
    ASSERT_TRUE(mood);
    EXPECT_EQ(mood->size(), QSize(4, 4));
    // Refused are capitals, an underscore, an empty mood part, another ending, a digit and a
    // subfolder. The name with a trailing newline guards the end of the match: in a regular
    // expression a plain "$" also matches just before a final newline. The last name is well
    // formed but has no file.
    for (const char* name : {"MoodsV3/Quobi-Happy.webp", "MoodsV3/quobi_happy.webp", "MoodsV3/quobi-.webp",
                             "MoodsV3/quobi-a.png", "MoodsV3/quobi-a2.webp", "MoodsV3/sub/quobi-a.webp",
                             "MoodsV3/quobi-happy-dance.webp\n", "MoodsV3/quobi-missing.webp"})
        EXPECT_FALSE(QuobiImages::image(name)) << name;

    // Without the exact prefix the name is a manifest name like any other.
    dir.write("ImagesV3/a.png", pngBytes());
    // The lower-case prefix makes this an ordinary manifest name, so it loads a.png, a PNG,
    // although the name ends in .webp.
    dir.write("ImagesV3/manifest.json", manifest({entry("moodsv3/quobi-happy-dance.webp", "a.png")}));
    // The lookups above ran without a manifest; the reset makes the next one read the new file.
    QuobiImages::resetForTests();
    EXPECT_TRUE(QuobiImages::image("moodsv3/quobi-happy-dance.webp"));
    EXPECT_FALSE(QuobiImages::image("quobi-happy-dance.webp"));
}

// One flat colour makes the source of a picture visible in any pixel. In the test below blue is
// the original, green is what the test put in the cache, and red is the later replacement.
QByteArray pngIn(const QColor& colour, int w, int h)
{
    QImage im(w, h, QImage::Format_ARGB32);
    im.fill(colour);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    im.save(&buffer, "PNG");
    return out;
}

// A picture wanted smaller is made once and read from its disk copy after;
// a damaged copy or a changed picture is made again, never shown.
TEST_F(QuobiImagesTest, AReducedCopyIsKeptOnDiskUntilThePictureChanges)
{
    dir.write("ImagesV3/a.png", pngIn(Qt::blue, 40, 30));
    dir.write("ImagesV3/manifest.json", manifest({entry("quobi_01_a", "a.png")}));
    // The manifest says 8 by 6, but its recorded length does not match the file, so the file's own
    // size is reported.
    EXPECT_EQ(QuobiImages::size("quobi_01_a"), QSize(40, 30));
    EXPECT_FALSE(QuobiImages::size("quobi_02_missing"));
    EXPECT_FALSE(QuobiImages::scaled("quobi_02_missing", {8, 6}));
    EXPECT_EQ(QuobiImages::scaled("quobi_01_a", {40, 30})->size(), QSize(40, 30)) << "not smaller: the picture itself";

    // This is the cache folder of the process, not the fixture's temporary directory, so files may
    // already lie in it.
    const QDir kept(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/pictures"));
    // A copy an earlier version kept as a PNG file is read no more, and goes.
    ASSERT_TRUE(kept.mkpath(QStringLiteral(".")));
    QFile older(kept.filePath(QStringLiteral("0123456789abcdef0123456789abcdef.png")));
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write(pngIn(Qt::green, 8, 6));
    older.close();
    // New files are found by comparing against this list. It includes the old PNG, so the removal
    // of that file does not disturb the count of added ones.
    const QStringList before = kept.entryList(QDir::Files);
    const auto made = QuobiImages::scaled("quobi_01_a", {8, 6});
    ASSERT_TRUE(made);
    EXPECT_EQ(made->size(), QSize(8, 6));
    EXPECT_EQ(made->pixelColor(4, 3), QColor(Qt::blue));
    // The copy is written by a worker.
    backgroundPool().waitForDone();
    // Listing before the pool has finished could miss the copy, since scaled() may return the
    // picture before the file is written.
    QStringList added = kept.entryList(QDir::Files);
    for (const QString& name : before)
        added.removeAll(name);
    ASSERT_EQ(added.size(), 1);
    EXPECT_FALSE(older.exists());
    const QString copy = kept.filePath(added.first());
    // ASSERT_TRUE leaves just this lambda on failure, not the whole test. The QFile closes at the
    // end of the lambda, so the bytes are on disk before the next lookup.
    const auto overwrite = [&copy](const QByteArray& bytes) {
        QFile file(copy);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };

    // What is on disk is what comes back: a copy drawn over in green shows green.
    const auto green = [](int w, int h) {
        QImage picture(w, h, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::green);
        return KeptPicture::encode(picture);
    };
    // This copy has the right format and the wanted size, so it is accepted without being compared
    // with the blue original. Green proves that the disk copy was read.
    overwrite(green(8, 6));
    EXPECT_EQ(QuobiImages::scaled("quobi_01_a", {8, 6})->pixelColor(4, 3), QColor(Qt::green));

    // A damaged copy, one of another size or a picture file in its place is made again from the picture.
    for (const QByteArray& damaged : {QByteArray("not a picture"), green(9, 6), pngIn(Qt::green, 8, 6)}) {
        // The second case is a valid copy 9 wide instead of 8, the third a valid PNG of the right
        // size in the wrong format. Both are green, so a blue pixel below can come only from the
        // original picture.
        overwrite(damaged);
        const auto again = QuobiImages::scaled("quobi_01_a", {8, 6});
        ASSERT_TRUE(again);
        EXPECT_EQ(again->size(), QSize(8, 6));
        EXPECT_EQ(again->pixelColor(4, 3), QColor(Qt::blue));
    }

    // A new picture under the same name is never answered from the old copy.
    dir.write("ImagesV3/a.png", pngIn(Qt::red, 80, 60));
    // The new picture is asked for at the same reduced size as before, so the size of the result
    // could not reveal a stale copy. The red pixel does.
    EXPECT_EQ(QuobiImages::size("quobi_01_a"), QSize(80, 60));
    EXPECT_EQ(QuobiImages::scaled("quobi_01_a", {8, 6})->pixelColor(4, 3), QColor(Qt::red));
}

// The first window asks a dozen pictures their size: the manifest answers for
// the file it lists, and a file of another length is asked itself.
TEST_F(QuobiImagesTest, TheManifestGivesTheSizeOfTheFileItLists)
{
    const QByteArray picture = pngIn(Qt::blue, 40, 30);
    QJsonObject listed = entry("quobi_01_a", "a.png");
    // The recorded 400 by 300 is deliberately untrue for a 40 by 30 picture, which makes visible
    // whether an answer came from the manifest or from the file.
    listed["width"] = 400;
    listed["height"] = 300;
    // The true length is the condition for trusting the recorded size.
    listed["bytes"] = picture.size();
    dir.write("ImagesV3/a.png", picture);
    dir.write("ImagesV3/manifest.json", manifest({listed}));
    EXPECT_EQ(QuobiImages::size("quobi_01_a"), QSize(400, 300));

    // Sixteen bytes after the end of the PNG data leave the picture readable but change the file's
    // length. The manifest no longer fits the file, so the answer switches from 400 by 300 to 40
    // by 30, without any reset.
    dir.write("ImagesV3/a.png", picture + QByteArray(16, '\0'));
    EXPECT_EQ(QuobiImages::size("quobi_01_a"), QSize(40, 30));
    QFile::remove(dir.path() + "/ImagesV3/a.png");
    EXPECT_FALSE(QuobiImages::size("quobi_01_a")) << "a missing file has no size";
}

// Qt's image writer asks every image plugin whether it would rather write a
// PNG, loading all of them and their libraries for good; the kept copies are
// written without it.
TEST_F(QuobiImagesTest, KeepingACopyLoadsNoImagePlugin)
{
    // On Linux this file lists what is mapped into the process, and Qt keeps its image plugins in
    // a folder named imageformats. If the file cannot be opened, the answer is false.
    const auto pluginsMapped = [] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
    };
    // Loaded plugins stay mapped, so the test can tell something only in a process where no
    // earlier test used them. Helpers such as pngBytes() go through QImage::save and load them, so
    // run this test by itself to exercise it.
    if (pluginsMapped())
        GTEST_SKIP() << "an earlier test in this process loaded the plugins";
    QImage picture(40, 30, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    // PngFile writes the source picture here because pngBytes() or pngIn() would load the plugins
    // before the part under test begins.
    dir.write("ImagesV3/b.png", *PngFile::encode(picture));
    dir.write("ImagesV3/manifest.json", manifest({entry("quobi_03_b", "b.png")}));
    const auto made = QuobiImages::scaled("quobi_03_b", {10, 7});
    ASSERT_TRUE(made);
    EXPECT_EQ(made->size(), QSize(10, 7));
    EXPECT_FALSE(pluginsMapped());
    // The copy it kept is the one the next drawing reads.
    EXPECT_EQ(QuobiImages::scaled("quobi_03_b", {10, 7})->pixelColor(5, 3), QColor(Qt::blue));
    EXPECT_FALSE(pluginsMapped());
}

// The pictures the build drew, in the resources beside this program.
TEST(QuobiImagesResources, EveryNamedPictureAndEveryMoodResolves)
{
    const auto manifest = test::builtManifest();
    ASSERT_TRUE(manifest) << "no pictures: run scripts/setup.sh, then build";
    // Decoding accepts a wrong count, so the agreement for the built manifest is checked here.
    EXPECT_EQ(manifest->count, manifest->images.size());
    QHash<QString, QuobiImages::Entry> byName;
    for (const auto& e : manifest->images)
        byName.insert(e.name, e);

    for (const char* name : kPictureNames) {
        const auto picture = QuobiImages::image(name);
        ASSERT_TRUE(picture) << name;
        // A name missing from the table gives a default entry, which then fails the comparisons
        // below.
        const auto e = byName.value(name);
        EXPECT_EQ(picture->size(), QSize(int(e.width), int(e.height))) << name;
        EXPECT_EQ(picture->hasAlphaChannel(), e.alpha) << name;
        // Scenes fill the frame; everything else is a cut-out on transparency.
        EXPECT_EQ(e.alpha, !QString(name).startsWith("bg_")) << name;
        // The recorded length must be exact, because size() answers from the manifest only for a
        // file of that length.
        EXPECT_EQ(e.bytes, QFileInfo(*QuobiImages::url(name)).size()) << name;
    }
    // Together with the loop this rules out extras: the names above are distinct and each one
    // resolved, so an equal total leaves no room for an unused or repeated entry.
    EXPECT_EQ(manifest->images.size(), qsizetype(std::size(kPictureNames)));

    const QJsonArray moods = test::builtMoods();
    ASSERT_FALSE(moods.isEmpty());
    bool steady = false;
    // The anchored pattern has to match the whole file name, so a name with text before or after
    // it fails.
    const QRegularExpression pattern(QRegularExpression::anchoredPattern("quobi-[a-z-]+\\.webp"));
    for (const QJsonValue& m : moods) {
        const QString id = m["id"].toString();
        const QString file = m["image"].toString();
        steady = steady || id == "okay-steady";
        // The file name follows from the id: "okay-steady" must give "quobi-okay-steady.webp".
        EXPECT_EQ(file, "quobi-" + id + ".webp");
        EXPECT_TRUE(pattern.match(file).hasMatch()) << file.toStdString();
        const auto picture = QuobiImages::image("MoodsV3/" + file);
        ASSERT_TRUE(picture) << file.toStdString();
        EXPECT_TRUE(picture->hasAlphaChannel());
    }
    EXPECT_TRUE(steady) << "the fallback mood needs its picture";
}

// Cut-outs that are drawn whole: nothing of the figure touches an edge, so
// no wing or branch ends in a straight cut where the picture stops.
TEST(QuobiImagesResources, WholeFiguresStayInsideTheirPictures)
{
    // The week card's mascot, the friends page's couple and the two singing on a perch (the
    // sidebar's, the free day's scene) whose branches end in the picture, the streak's milestones
    // (3, 7, 14, 30 and 100 days) and its sky, and the story's open cage.
    for (const char* name : {"quobi_28_back_to_freedom", "couple_03_snuggled_on_branch", "quobi_18_perched_singing",
                             "girl_07_perched_singing", "prop_05_golden_feather_streak", "prop_09_crown",
                             "couple_01_cheek_to_cheek", "prop_06_golden_wing_trophy", "quobi_08_flying_free",
                             "couple_02_flying_together", "prop_02_gold_cage_door_open"}) {
        const auto picture = QuobiImages::image(name);
        ASSERT_TRUE(picture) << name;
        // One known pixel format for all pictures, so that qAlpha reads the alpha of each pixel in
        // the same way.
        const QImage image = picture->convertToFormat(QImage::Format_ARGB32);
        // Counts edge pixels that are not fully transparent, so even a faint one fails the test. A
        // corner lies on two edges and is counted twice; that does no harm, because the sum has to
        // be zero.
        int drawn = 0;
        for (int x = 0; x < image.width(); ++x)
            drawn += (qAlpha(image.pixel(x, 0)) != 0) + (qAlpha(image.pixel(x, image.height() - 1)) != 0);
        for (int y = 0; y < image.height(); ++y)
            drawn += (qAlpha(image.pixel(0, y)) != 0) + (qAlpha(image.pixel(image.width() - 1, y)) != 0);
        EXPECT_EQ(drawn, 0) << name;
    }
}

} // namespace
} // namespace nv
