/*
 * Plays effects on request and decides about the music in one place. Each music input stores its
 * value and calls refreshMusic(), which starts, keeps or stops the loop from all of them together.
 * Music steps run on timers that carry a generation number, and a start or stop raises it so that
 * older steps do nothing. m_musicMood outlives a finished or faded play, which keeps a short play
 * from repeating at the next refresh.
 */
#include "gui/mascot/QuobiSoundPlayer.h"

#include "core/base/FileRead.h"
#include "core/base/Prefs.h"
#include "core/base/Resources.h"
#include "core/scene/QuobiSoundCatalog.h"
#include "gui/mascot/SoundModule.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTimer>

#include <algorithm>

namespace nv {

namespace {
constexpr double kStartDelay = 0.5;
constexpr double kFadeIn = 0.8;
constexpr double kShortTail = 1.2;
constexpr double kFadeOut = 0.35;
// Slightly longer than the fade itself, 0.4 s against 0.35 s, so the clip is stopped after it has
// gone quiet.
constexpr double kFadeOutStop = 0.4;
constexpr qint64 kCatalogCap = 256 * 1024;
} // namespace

QuobiSoundPlayer& QuobiSoundPlayer::shared()
{
    // Made on the first call and owned by the application object, which must already exist by
    // then.
    static QuobiSoundPlayer* player = [] {
        const bool active = QGuiApplication::applicationState() == Qt::ApplicationActive;
        auto* p = new QuobiSoundPlayer(&Prefs::shared(), Resources::file(QStringLiteral("SoundsV3")),
                                       &SoundModule::open, active, qApp);
        QObject::connect(qApp, &QGuiApplication::applicationStateChanged, p,
                         [p](Qt::ApplicationState state) { p->setActive(state == Qt::ApplicationActive); });
        return p;
    }();
    return *player;
}

QuobiSoundPlayer::QuobiSoundPlayer(Prefs* defaults, QString soundsFolder, AudioClipFactory clips, bool active,
                                   QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_folder(std::move(soundsFolder))
    , m_clips(std::move(clips))
    , m_settings(defaults ? QuobiSoundSettings::read(*defaults) : QuobiSoundSettings{})
    , m_active(active)
{
}

QuobiSoundPlayer::~QuobiSoundPlayer() = default;

void QuobiSoundPlayer::play(QuobiSfx sfx, QuobiSoundPlace place, double volume)
{
    if (!m_active || !m_settings.effects || !QuobiSoundPlaces::allowsEffect(place, sfx))
        return;
    AudioClip* clip = effect(sfx);
    if (!clip)
        return;
    // Out of range volumes are brought to the nearest end: 1.3 plays as 1.0.
    clip->setVolume(std::clamp(volume, 0.0, 1.0));
    clip->play();
}

AudioClip* QuobiSoundPlayer::effect(QuobiSfx sfx)
{
    const auto it = m_effects.find(sfx);
    if (it != m_effects.end())
        return it->second.get();
    // A clip that fails is not remembered: the next request tries again.
    auto clip = m_clips(m_folder + u'/' + QuobiSfxs::clipFile(sfx));
    if (!clip)
        return nullptr;
    AudioClip* raw = clip.get();
    m_effects.emplace(sfx, std::move(clip));
    return raw;
}

double QuobiSoundPlayer::shortSeconds(SceneMood mood)
{
    // Read once. A missing or unreadable file is remembered as an empty table, so every mood then
    // gets the default 12 seconds.
    if (!m_shortSeconds) {
        const QString path = m_folder + QStringLiteral("/sounds.json");
        const auto bytes = QFileInfo(path).isFile() ? FileRead::capped(path, kCatalogCap) : std::nullopt;
        m_shortSeconds = bytes ? QuobiSoundCatalog::shortSeconds(*bytes) : QMap<QString, double>{};
    }
    return m_shortSeconds->value(SceneMoods::rawValue(mood), kDefaultShortSeconds);
}

void QuobiSoundPlayer::setMusic(QuobiMusicMode mode)
{
    m_settings.music = mode;
    if (m_defaults)
        m_defaults->setText(QLatin1String(QuobiSoundSettings::kMusicKey), QuobiMusicModes::rawValue(mode));
    // Forgetting the mood lets refreshMusic() play it again, so choosing short plays is heard even
    // if this mood has already had its play.
    m_musicMood.reset();
    refreshMusic();
    Q_EMIT changed();
}

void QuobiSoundPlayer::setEffects(bool on)
{
    m_settings.effects = on;
    if (m_defaults)
        m_defaults->setBool(QLatin1String(QuobiSoundSettings::kEffectsKey), on);
    Q_EMIT changed();
}

void QuobiSoundPlayer::setTouched()
{
    // The first touch counts for the rest of the run; later ones must not disturb the music.
    if (m_touched)
        return;
    m_touched = true;
    refreshMusic();
}

void QuobiSoundPlayer::setMusicPlace(std::optional<Place> place)
{
    m_musicPlace = place;
    refreshMusic();
}

void QuobiSoundPlayer::setCovered(bool covered)
{
    if (covered == m_covered)
        return;
    m_covered = covered;
    refreshMusic();
}

void QuobiSoundPlayer::setStoryMood(std::optional<SceneMood> mood)
{
    m_storyMood = mood;
    refreshMusic();
}

void QuobiSoundPlayer::endStory()
{
    m_storyMood.reset();
    // Without this, a scene in the same mood as the story would count as already played and stay
    // silent in short mode.
    m_musicMood.reset();
    refreshMusic();
}

void QuobiSoundPlayer::setActive(bool active)
{
    m_active = active;
    if (active)
        refreshMusic();
    else
        stopMusic(false);
}

void QuobiSoundPlayer::refreshMusic()
{
    std::optional<Place> at;
    // A story takes precedence over the scene, and below it is not silenced by the covered flag.
    if (m_storyMood)
        at = Place{QuobiSoundPlace::story, *m_storyMood};
    else
        at = m_musicPlace;
    if (!at) {
        stopMusic(true);
        return;
    }
    const auto [place, mood] = *at;
    const bool clear = place == QuobiSoundPlace::story || !m_covered;
    const double seconds = shortSeconds(mood);
    const bool musicPlace = place == QuobiSoundPlace::today || place == QuobiSoundPlace::story;
    if (!m_active || !m_touched || !clear || !musicPlace || m_settings.music == QuobiMusicMode::off) {
        stopMusic(true);
        return;
    }
    if (m_settings.music == QuobiMusicMode::short_) {
        // A mood already played is left alone. Covering and uncovering the scene therefore does
        // not replay it, while a change of mood does.
        if (m_musicMood != mood)
            startMusic(mood, false, seconds);
        return;
    }
    // Continuous music also checks that the loop is sounding, because the mood alone stays
    // remembered after a fade.
    if (m_musicMood == mood && m_music && m_music->isPlaying())
        return;
    startMusic(mood, true, std::nullopt);
}

void QuobiSoundPlayer::startMusic(SceneMood mood, bool loops, std::optional<double> seconds)
{
    stopMusic(false);
    // Set before the clip is opened, so in short mode a clip that fails is not tried again at
    // every refresh.
    m_musicMood = mood;
    auto clip = m_clips(m_folder + u'/' + QuobiMusicLoop::file(mood));
    if (!clip)
        return;
    // Both modes loop; a short play is ended by its own timer.
    clip->setLooping(true);
    clip->setVolume(0);
    m_music = std::move(clip);
    // Taken after stopMusic() raised it, so the steps below belong to this start and end with the
    // next start or stop.
    const quint64 generation = m_generation;
    later(kStartDelay, generation, [this, loops, seconds, generation] {
        m_music->play();
        m_music->fadeTo(1.0, kFadeIn);
        if (loops || !seconds)
            return;
        // Counted from the moment the clip plays: with 12 seconds the fade begins at 10.8 and ends
        // at 12, which is 12.5 after this method ran. Anything below 1.2 fades out at once.
        later(std::max(*seconds - kShortTail, 0.0), generation, [this, generation] {
            m_music->fadeTo(0.0, kShortTail);
            later(kShortTail, generation, [this] {
                // The short play is over; the mood stays remembered.
                m_music->stop();
                m_music.reset();
                ++m_generation;
            });
        });
    });
}

void QuobiSoundPlayer::stopMusic(bool fade)
{
    // Raised even when nothing is loaded, so steps still waiting are cancelled in every case.
    ++m_generation;
    if (!m_music) {
        if (!fade)
            m_musicMood.reset();
        return;
    }
    // Moving the clip out empties m_music at once, so a new loop can start while this one is still
    // fading.
    std::unique_ptr<AudioClip> clip = std::move(m_music);
    if (!fade) {
        m_musicMood.reset();
        clip->stop();
        return;
    }
    if (!clip->isPlaying()) {
        clip->stop();
        return;
    }
    clip->fadeTo(0.0, kFadeOut);
    // Each fading clip has its own id, so several can overlap and each timer ends only its own.
    const quint64 id = ++m_fadingId;
    m_fading.emplace(id, std::move(clip));
    QTimer::singleShot(int(kFadeOutStop * 1000), this, [this, id] {
        const auto it = m_fading.find(id);
        if (it == m_fading.end())
            return;
        it->second->stop();
        m_fading.erase(it);
    });
}

void QuobiSoundPlayer::later(double seconds, quint64 generation, std::function<void()> step)
{
    QTimer::singleShot(int(seconds * 1000), this, [this, generation, step = std::move(step)] {
        // Steps use m_music without checking it, and this test is what allows that: a step runs
        // only if its own loop is still loaded.
        if (generation == m_generation && m_music)
            step();
    });
}

} // namespace nv
