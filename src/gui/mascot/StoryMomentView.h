// A day-change moment as a full sheet: the look's background, its actors
// entering one after another (a fifth of a second apart), particle bursts
// and sounds, the title and text over a darkening veil, and the buttons: a
// close (Return), or for a milestone a share button beside "later" (Escape).
// Escape always closes it. Under reduced motion actors only fade in place.
#pragma once

#include "core/scene/StoryMoment.h"
#include "gui/mascot/SceneStage.h"
#include "gui/mascot/ShareStreakSheet.h"

#include <QDialog>
#include <QPointer>


#include <functional>

namespace nv {

class NVMotionReader;
class QuobiSoundPlayer;
class SceneButton;
class SceneFrames;

class StoryMomentView : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMinWidth = 640, kMinHeight = 520, kIdealWidth = 720, kIdealHeight = 600;
    static constexpr double kActorGap = 0.2;

    StoryMomentView(const StoryMoment& moment, bool walletRuns, std::function<void()> close, QWidget* parent = nullptr,
                    SceneStage::Timing timing = {}, QuobiSoundPlayer* sound = nullptr);

    const StoryMoment& moment() const { return m_moment; }
    const StoryMoment::Look& look() const { return m_look; }
    // How many actors have begun to enter.
    int shown() const;
    SceneStage& fx() { return *m_fx; }
    SceneButton* mainButton() const { return m_main; }
    SceneButton* laterButton() const { return m_later; }
    ShareStreakSheet* shareSheet() const { return m_share; }
    bool animating() const;

    void reject() override;

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void reveal();
    void openShare();
    void tick();
    bool moving() const;
    bool reduced() const;

    StoryMoment m_moment;
    bool m_walletRuns;
    std::function<void()> m_close;
    StoryMoment::Look m_look;
    SceneStage::Timing m_timing;
    QuobiSoundPlayer* m_sound;
    SceneStage* m_fx = nullptr;
    NVMotionReader* m_motion = nullptr;
    SceneButton* m_main = nullptr;
    SceneButton* m_later = nullptr;
    QPointer<ShareStreakSheet> m_share;
    std::optional<double> m_start;
    SceneFrames* m_frames = nullptr;
    bool m_closed = false;
};

} // namespace nv
