// The sound section of the look page: the mascot's music (off, short,
// always) with what it means, and the sound effects switch. It always shows
// the player's settings. The mascot's own square beside them stays empty
// until its page exists.
#pragma once

#include <QWidget>

namespace nv {

class NVRowSwitch;
class QuobiSegmentedBar;
class QuobiSoundPlayer;

class SoundSettingsSection : public QWidget {
    Q_OBJECT
public:
    explicit SoundSettingsSection(QuobiSoundPlayer& sound, QWidget* parent = nullptr);

    QuobiSegmentedBar* music() const { return m_music; }
    NVRowSwitch* effects() const { return m_effects; }

private:
    void follow();
    QuobiSoundPlayer& m_sound;
    QuobiSegmentedBar* m_music;
    NVRowSwitch* m_effects;
};

} // namespace nv
