// The application's one sound service. Plays the mascot's effect clips when
// a page asks and the user's choices allow, and plays the mood music by
// itself from a few inputs: where the visible scene is and in which mood,
// whether a story is told, whether something covers the scene, whether the
// user has touched a mascot yet, and whether the application is active.
// Lives on the GUI thread; nothing here waits on a file or the device, and a
// missing clip or no audio device is simply silent.
#pragma once

#include "core/scene/QuobiSfx.h"
#include "core/scene/QuobiSoundSettings.h"
#include "core/scene/SceneInputs.h"
#include "gui/mascot/AudioClip.h"

#include <QHash>
#include <QMap>
#include <QObject>

#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace nv {

class Prefs;

class QuobiSoundPlayer : public QObject {
    Q_OBJECT
public:
    using Place = std::pair<QuobiSoundPlace, SceneMood>;

    // The one player: the shared preferences, real clips, and the
    // application's activation followed.
    static QuobiSoundPlayer& shared();

    // `defaults` may be null (changes then last for the run); `soundsFolder`
    // holds the clips, the loops and sounds.json.
    QuobiSoundPlayer(Prefs* defaults, QString soundsFolder, AudioClipFactory clips, bool active,
                     QObject* parent = nullptr);
    ~QuobiSoundPlayer() override;

    const QuobiSoundSettings& settings() const { return m_settings; }

    // One effect, if the place, the settings and the application's state allow.
    void play(QuobiSfx sfx, QuobiSoundPlace place, double volume = 1.0);

    void setMusic(QuobiMusicMode mode);
    // Switches effects; clips already sounding go on.
    void setEffects(bool on);

    // Music inputs, each written by its owner.
    void setTouched();
    bool touched() const { return m_touched; }
    void setMusicPlace(std::optional<Place> place);
    void setCovered(bool covered);
    void setStoryMood(std::optional<SceneMood> mood);
    // A story ended: its mood and the mood memory go, then the music follows the scene.
    void endStory();
    void setActive(bool active);

    // What the music is doing, for tests and the settings section.
    std::optional<SceneMood> musicMood() const { return m_musicMood; }
    bool musicLoaded() const { return m_music != nullptr; }

    // Seconds of the short play of a mood: the catalogue's, else this.
    static constexpr double kDefaultShortSeconds = 12.0;

Q_SIGNALS:
    void changed();

private:
    AudioClip* effect(QuobiSfx sfx);
    double shortSeconds(SceneMood mood);
    void refreshMusic();
    void startMusic(SceneMood mood, bool loops, std::optional<double> seconds);
    void stopMusic(bool fade);
    // Runs `step` after `seconds` unless the music moved on (another loop, a stop).
    void later(double seconds, quint64 generation, std::function<void()> step);

    Prefs* m_defaults;
    QString m_folder;
    AudioClipFactory m_clips;
    QuobiSoundSettings m_settings;
    bool m_touched = false;
    bool m_active;
    bool m_covered = false;
    std::optional<Place> m_musicPlace;
    std::optional<SceneMood> m_storyMood;
    std::map<QuobiSfx, std::unique_ptr<AudioClip>> m_effects;
    std::unique_ptr<AudioClip> m_music;
    std::optional<SceneMood> m_musicMood;
    // Raised by every start and stop; a pending step of an older one ends.
    quint64 m_generation = 0;
    std::optional<QMap<QString, double>> m_shortSeconds;
    // Loops fading out after a stop, each until its own timer ends it.
    std::map<quint64, std::unique_ptr<AudioClip>> m_fading;
    quint64 m_fadingId = 0;
};

} // namespace nv
