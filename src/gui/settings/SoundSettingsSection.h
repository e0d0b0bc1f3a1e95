// The sound section of the look page: the mascot's music (off, short,
// always) with what it means, the sound effects switch, and the mascot
// peeking in beside them. It always shows the player's settings; the
// memory's toasts show over it.
#pragma once

#include <QWidget>

namespace nv {

class NVRowSwitch;
class QuobiSegmentedBar;
class QuobiSoundPlayer;
class SettingsPeek;

class SoundSettingsSection : public QWidget {
    Q_OBJECT
public:
    SoundSettingsSection(QuobiSoundPlayer& sound, bool walletRuns, QWidget* parent = nullptr);

    QuobiSegmentedBar* music() const { return m_music; }
    NVRowSwitch* effects() const { return m_effects; }
    SettingsPeek* peek() const { return m_peek; }

private:
    void follow();
    QuobiSoundPlayer& m_sound;
    QuobiSegmentedBar* m_music;
    NVRowSwitch* m_effects;
    SettingsPeek* m_peek;
};

} // namespace nv
