// The Today hero's header: its title and the mood's subtitle, and in the
// full form four round buttons after them: the progress page, the music
// (off, or back to short plays), the light or dark look (its symbol turns
// one more full turn at each press) and Focus Lock.
#pragma once

#include "core/scene/SceneInputs.h"

#include <QWidget>

#include <functional>

namespace nv {

class HeroIconButton;
class QuobiMemory;
class QuobiSoundPlayer;
class SceneWordsText;

class HeroHeader : public QWidget {
    Q_OBJECT
public:
    struct Options {
        bool showsButtons = false;
        // The application's player when null.
        QuobiSoundPlayer* sound = nullptr;
        // Seconds on a steady clock, for the look button's spin.
        std::function<double()> now;
    };

    HeroHeader(SceneMood mood, std::function<void()> onFocusLock, QuobiMemory& memory, Options options,
               QWidget* parent = nullptr);

    void setMood(SceneMood mood);
    QString titleText() const;
    QString subtitleText() const;
    // Presses of the look button so far; never reset.
    int themeSpin() const { return m_themeSpin; }

    // The full form's actions, as the buttons run them.
    void openProgress();
    void toggleMusic();
    void toggleLook();

protected:
    bool event(QEvent* event) override;

private:
    QuobiSoundPlayer& sound() const;
    bool dark() const;
    void follow();

    std::function<void()> m_onFocusLock;
    QuobiMemory& m_memory;
    Options m_options;
    SceneWordsText* m_title;
    SceneWordsText* m_subtitle;
    HeroIconButton* m_music = nullptr;
    HeroIconButton* m_look = nullptr;
    int m_themeSpin = 0;
};

} // namespace nv
