/*
 * Exercises the mascot's sound player twice: against fake clips that write down what is done to
 * them, and against the real sound module with the clips from the resources. In the fake half the
 * fixture's factory hands the player a FakeClip, each call on it lands in one shared Log, and a
 * test reads that log back through take() or polls it while the player's timers run. The real half
 * starts with modules that cannot load, then opens real clips and measures how long the calling
 * thread slept. Loading a module changes the whole process, so those last two tests depend on
 * their order.
 */
#include "gui/mascot/QuobiSoundPlayer.h"
#include "support/Patience.h"

#include "core/base/Prefs.h"
#include "core/base/Resources.h"
#include "gui/mascot/SoundModule.h"

#include "support/ProcessMappings.h"
#include "support/TempDir.h"
#include "support/TestFolders.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace nv {
namespace {

// What the player did to its clips, in order, as "file:action".
struct Log {
    // Tests poll this with value(0), which gives an empty string while the list is still empty, so
    // waiting for the first event needs no size check.
    QStringList events;
    // File names for which the factory returns null. A test may change the set while a player is
    // alive.
    QSet<QString> missing;
};

// A clip without time or sound: it counts as playing until stop() is called, however long that
// takes.
class FakeClip : public AudioClip {
public:
    FakeClip(QString name, Log* log)
        : m_name(std::move(name))
        , m_log(log)
    {
    }
    void play() override
    {
        m_playing = true;
        note("play");
    }
    void stop() override
    {
        m_playing = false;
        note("stop");
    }
    bool isPlaying() const override { return m_playing; }
    void setVolume(double v) override
    {
        m_volume = v;
        // The default number format drops trailing zeros, so a volume of 1.0 is logged as "volume
        // 1" and 0.55 as "volume 0.55". The expected strings rely on this.
        note(QStringLiteral("volume %1").arg(v));
    }
    double volume() const override { return m_volume; }
    void fadeTo(double v, double seconds) override
    {
        // The volume jumps to the target at once; the length of the fade survives only in the log.
        m_volume = v;
        note(QStringLiteral("fade %1 %2").arg(v).arg(seconds));
    }
    void setLooping(bool on) override { note(on ? "loop" : "once"); }

private:
    void note(const QString& what) { m_log->events << m_name + u':' + what; }
    QString m_name;
    // Not owned. It points at the fixture's log, which outlives a player held in the test body.
    Log* m_log;
    bool m_playing = false;
    double m_volume = 1;
};

class QuobiSoundPlayerTest : public ::testing::Test {
protected:
    QuobiSoundPlayerTest()
        : prefs(dir.filePath("prefs.json"))
    {
        // The 1.5 s for "free" sets the timings that the short mode test waits for. Moods that are
        // not listed here, such as focus and caged, can still be played.
        dir.write("SoundsV3/sounds.json", R"({"moods": [{"name": "free", "shortPlaySeconds": 1.5},
                                                        {"name": "chase", "shortPlaySeconds": 0.5}]})");
    }
    // Every player made by one test shares the same prefs, so a second player shows what the first
    // one stored.
    std::unique_ptr<QuobiSoundPlayer> make(bool active = true)
    {
        return std::make_unique<QuobiSoundPlayer>(
            &prefs, dir.filePath("SoundsV3"),
            [this](const QString& path) -> std::unique_ptr<AudioClip> {
                // Only the file name is looked at. No sound files exist in the temporary folder,
                // so the player has to ask the factory without checking for the file itself.
                const QString name = QFileInfo(path).fileName();
                if (log.missing.contains(name))
                    return nullptr;
                return std::make_unique<FakeClip>(name, &log);
            },
            active);
    }
    QStringList take()
    {
        // Copies the events and then empties the log, so the next check sees only what happened
        // since this call.
        QStringList out = log.events;
        log.events.clear();
        return out;
    }
    // Must stay above prefs: members are built in the order they are declared, and prefs takes a
    // path inside this folder.
    test::TempDir dir;
    Prefs prefs;
    Log log;
};

TEST_F(QuobiSoundPlayerTest, EffectsFollowTheSettingsThePlaceAndTheApplicationState)
{
    auto player = make(false);
    player->play(QuobiSfx::pop, QuobiSoundPlace::today);
    EXPECT_TRUE(take().isEmpty()) << "silent while the application is not active";

    player->setActive(true);
    player->play(QuobiSfx::pop, QuobiSoundPlace::today, 0.55);
    EXPECT_EQ(take(), (QStringList{"sfx_pop.wav:volume 0.55", "sfx_pop.wav:play"}));
    // The place decides which effects pass: a notice refuses pop but lets tick through, and a
    // purchase refuses tick.
    player->play(QuobiSfx::pop, QuobiSoundPlace::notice);
    player->play(QuobiSfx::tick, QuobiSoundPlace::purchase);
    EXPECT_TRUE(take().isEmpty());
    player->play(QuobiSfx::tick, QuobiSoundPlace::notice);
    player->play(QuobiSfx::pop, QuobiSoundPlace::page);
    EXPECT_EQ(take(), (QStringList{"sfx_tick.wav:volume 1", "sfx_tick.wav:play", "sfx_pop.wav:volume 1",
                                   "sfx_pop.wav:play"}))
        << "a second request restarts the one clip of that effect";

    player->setEffects(false);
    player->play(QuobiSfx::pop, QuobiSoundPlace::today);
    EXPECT_TRUE(take().isEmpty());
    EXPECT_EQ(prefs.boolValue(QuobiSoundSettings::kEffectsKey), false);
    // This new player is active by default and reads the stored choice back from the shared prefs.
    EXPECT_FALSE(make()->settings().effects) << "the choice is kept";
}

TEST_F(QuobiSoundPlayerTest, AMissingClipIsSilentAndTriedAgain)
{
    auto player = make();
    log.missing << "sfx_boing.wav";
    // The factory returns null here. The player must not remember that failure, or the second
    // request would stay silent once the file is back.
    player->play(QuobiSfx::boing, QuobiSoundPlace::today);
    EXPECT_TRUE(take().isEmpty());
    log.missing.clear();
    player->play(QuobiSfx::boing, QuobiSoundPlace::today);
    // The volume is logged before the play, so the last event is the one that proves the sound
    // started.
    EXPECT_EQ(take().last(), "sfx_boing.wav:play");
}

TEST_F(QuobiSoundPlayerTest, ShortModePlaysEachMoodOnceAfterTheFirstTouch)
{
    auto player = make();
    player->setMusicPlace(QuobiSoundPlayer::Place{QuobiSoundPlace::today, SceneMood::free});
    EXPECT_FALSE(player->musicLoaded()) << "nothing before the first touch";
    // The place given earlier was remembered, so the first touch alone makes the clip: looping and
    // at volume 0, not yet playing.
    player->setTouched();
    EXPECT_EQ(take(), (QStringList{"mood_free.wav:loop", "mood_free.wav:volume 0"}));
    // Heard from 0.5 s, fading in; the short play of 1.5 s fades out from 0.8 s and stops at 2 s.
    ASSERT_TRUE(nv::test::waitUntil([&] { return log.events.value(0) == QStringLiteral("mood_free.wav:play"); }, 2000));
    EXPECT_EQ(log.events.value(1), "mood_free.wav:fade 1 0.8");
    ASSERT_TRUE(nv::test::waitUntil([&] { return !player->musicLoaded(); }, 4000));
    // The first two events, the play and the fade in, were checked above but not taken, so they
    // are skipped. The numbers fit together: starting at 0.5 s and lasting 1.5 s ends at 2 s, and
    // a fade of 1.2 s must then begin at 0.8 s.
    EXPECT_EQ(take().mid(2), (QStringList{"mood_free.wav:fade 0 1.2", "mood_free.wav:stop"}));
    // The mood stays chosen after its clip is gone, which is how a mood already heard differs from
    // having no mood at all.
    EXPECT_EQ(player->musicMood(), SceneMood::free);

    // Covering and uncovering does not replay the mood; a new mood plays once.
    player->setCovered(true);
    player->setCovered(false);
    EXPECT_FALSE(player->musicLoaded());
    player->setMusicPlace(QuobiSoundPlayer::Place{QuobiSoundPlace::today, SceneMood::chase});
    EXPECT_TRUE(player->musicLoaded());
    EXPECT_EQ(player->musicMood(), SceneMood::chase);
}

TEST_F(QuobiSoundPlayerTest, AlwaysModeFadesOutWhenCoveredAndTheStoryMoodWins)
{
    auto player = make();
    player->setMusic(QuobiMusicMode::always);
    EXPECT_EQ(prefs.text(QuobiSoundSettings::kMusicKey), "always");
    player->setTouched();
    player->setMusicPlace(QuobiSoundPlayer::Place{QuobiSoundPlace::today, SceneMood::focus});
    // The loop and volume events come first and were not taken, so the play is looked for anywhere
    // in the log.
    ASSERT_TRUE(nv::test::waitUntil([&] { return log.events.contains("mood_focus.wav:play"); }, 2000));
    take();

    player->setCovered(true);
    // Covering starts a fade of 0.35 s at once; the stop follows later from a timer, hence the
    // wait below.
    EXPECT_EQ(take(), (QStringList{"mood_focus.wav:fade 0 0.35"}));
    ASSERT_TRUE(nv::test::waitUntil([&] { return log.events.value(0) == QStringLiteral("mood_focus.wav:stop"); }, 2000));
    take();

    // A story plays whatever covers the scene, in its own mood.
    player->setStoryMood(SceneMood::caged);
    EXPECT_EQ(player->musicMood(), SceneMood::caged);
    player->endStory();
    EXPECT_FALSE(player->musicLoaded()) << "back to the covered scene: silent";
    player->setCovered(false);
    EXPECT_EQ(player->musicMood(), SceneMood::focus);

    // Leaving the application stops at once; a plain page never has music.
    player->setActive(false);
    // Unlike covering, this leaves no fade to wait for, and the mood is cleared along with the
    // clip.
    EXPECT_FALSE(player->musicLoaded());
    EXPECT_FALSE(player->musicMood());
    player->setActive(true);
    player->setMusicPlace(QuobiSoundPlayer::Place{QuobiSoundPlace::page, SceneMood::free});
    EXPECT_FALSE(player->musicLoaded());
    player->setMusic(QuobiMusicMode::off);
    player->setMusicPlace(QuobiSoundPlayer::Place{QuobiSoundPlace::today, SceneMood::free});
    EXPECT_FALSE(player->musicLoaded());
}

// How long this thread slept (on a file, a lock, a device) since it began:
// the time neither spent running nor waiting for a core, which a busy machine
// stretches and this leaves alone. Null where the kernel keeps no count.
class SleepClock {
public:
    SleepClock() : m_start(busy()) { m_wall.start(); }
    std::optional<qint64> sleptMs() const
    {
        const std::optional<qint64> now = busy();
        if (!now || !m_start)
            return std::nullopt;
        // Wall time less busy time, with nanoseconds turned into milliseconds. With 300 ms on the
        // wall, 40 ms run and 60 ms queued, the thread slept 200 ms.
        return m_wall.elapsed() - (*now - *m_start) / 1000000;
    }

private:
    // Nanoseconds run plus nanoseconds queued to run.
    static std::optional<qint64> busy()
    {
        // This path names the calling thread's own counts, so a SleepClock must be made and read
        // on the same thread.
        QFile file(QStringLiteral("/proc/thread-self/schedstat"));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        const QList<QByteArray> fields = file.readAll().simplified().split(' ');
        bool ran = false, queued = false;
        // Too few fields leave both flags false, and text that is not a number clears its own
        // flag; either way the result is null instead of a wrong zero.
        const qint64 sum = fields.size() >= 2 ? fields[0].toLongLong(&ran) + fields[1].toLongLong(&queued) : 0;
        return ran && queued ? std::optional(sum) : std::nullopt;
    }
    std::optional<qint64> m_start;
    QElapsedTimer m_wall;
};

// An unreadable map counts as a test failure and returns false, so it cannot pass for proof that
// the library is absent.
bool multimediaMapped()
{
    const std::optional<QByteArray> maps = test::processMappings();
    EXPECT_TRUE(maps) << "the process's mappings cannot be read";
    return maps && maps->contains("libQt6Multimedia");
}

// Without the module (or with one that is not a plugin) every sound is
// silent and nothing else fails. A module once loaded stays for the process,
// so this comes before the test that loads the real one.
TEST(SoundModule, AMissingOrForeignModuleLeavesTheSoundsSilent)
{
    test::TempDir dir;
    // The literal is split because E is a hex digit and would otherwise be read as part of the
    // \x7f escape.
    const QString foreign = dir.write(QStringLiteral("norvale-sound.so"), "\x7f" "ELF not really");
    const QString chirp = Resources::file(QStringLiteral("SoundsV3/sfx_chirp.wav"));
    for (const QString& module : {dir.filePath(QStringLiteral("none.so")), foreign}) {
        SoundModule::useFile(module);
        EXPECT_FALSE(SoundModule::open(chirp)) << module.toStdString();
        EXPECT_FALSE(SoundModule::open(chirp)) << "asked again";
        EXPECT_FALSE(SoundModule::isLoaded());
    }
    EXPECT_FALSE(multimediaMapped());
    EXPECT_EQ(SoundModule::candidates(QStringLiteral("/opt/nv/bin")).first(), QStringLiteral("/opt/nv/bin/norvale-sound.so"));
}

// The clips the build made, through the sound module and Qt Multimedia, on a
// machine that may have no audio device at all. Qt Multimedia is mapped only
// once the first clip is made.
TEST(SoundModule, RealClipsLoadTheModuleAndPlayWithoutWaiting)
{
    ASSERT_FALSE(multimediaMapped()) << "the program links Qt Multimedia again";
    SoundModule::useFile(nv::TestFolders::build(QStringLiteral(NV_SOUND_MODULE_FILE)));
    const QString folder = Resources::file("SoundsV3");
    for (QuobiSfx sfx : QuobiSfxs::all())
        EXPECT_TRUE(QFileInfo(folder + u'/' + QuobiSfxs::clipFile(sfx)).isFile()) << QuobiSfxs::clipFile(sfx).toStdString();
    // Both files are turned down before the module is needed, which is why isLoaded() is still
    // false below.
    EXPECT_FALSE(SoundModule::open(folder + QStringLiteral("/sfx_none.wav")));
    EXPECT_FALSE(SoundModule::open(folder + QStringLiteral("/sounds.json"))) << "not a WAVE file";
    EXPECT_FALSE(SoundModule::isLoaded()) << "nothing to play, nothing loaded";
    auto clip = SoundModule::open(folder + QStringLiteral("/sfx_chirp.wav"));
    ASSERT_TRUE(clip);
    EXPECT_TRUE(SoundModule::isLoaded());
    EXPECT_TRUE(multimediaMapped());

    QuobiSoundPlayer player(nullptr, folder, &SoundModule::open, true);
    // Started after the player is built, so only the requests for sounds are measured.
    const SleepClock clock;
    for (QuobiSfx sfx : QuobiSfxs::all())
        player.play(sfx, QuobiSoundPlace::today);
    player.setTouched();
    player.setMusicPlace(QuobiSoundPlayer::Place{QuobiSoundPlace::today, SceneMood::free});
    const std::optional<qint64> slept = clock.sleptMs();
    ASSERT_TRUE(slept) << "this kernel keeps no scheduling counts";
    EXPECT_LT(*slept, 250) << "asking for sounds never waits on the files or the device";
    EXPECT_TRUE(player.musicLoaded());
    // Runs the event loop long enough for music delayed by half a second to start on real clips
    // before the player is destroyed.
    QTest::qWait(700);
}

} // namespace
} // namespace nv
