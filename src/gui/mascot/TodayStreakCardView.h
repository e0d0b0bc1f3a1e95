// The streak card under the mascot's scene on the full Today hero: a golden
// feather on the left that is a small hidden toy (a tap spins it with a
// sparkle, puffs sparkles and finds `shiny`), and a button that shows the
// run in days, a greeting for the hour and one lit feather for each day of
// the run's current week, and opens the streak page. The feather's frames
// run only while it spins or sparkles and the window is looked at.
#pragma once

#include "core/scene/TodayCards.h"
#include "gui/mascot/SceneStage.h"

#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;

namespace nv {

class NVMotionReader;
class QuobiMemory;
class QuobiSoundPlayer;
class QuobiText;
class ScenePicture;
class SceneToy;
class SceneWordsText;

class TodayStreakCardView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFeather = 44, kSmallFeather = 18, kPadding = 16, kRadius = 22;
    static constexpr double kReducedSpin = 0.3;

    TodayStreakCardView(const TodayStreakCard& card, bool walletRuns, std::function<void()> open,
                        QWidget* parent = nullptr, SceneStage::Timing timing = {}, QuobiMemory* memory = nullptr,
                        QuobiSoundPlayer* sound = nullptr);

    // The hero builds the card anew on every change of the streak or the hour.
    void setCard(const TodayStreakCard& card);
    void setWalletRuns(bool on) { m_walletRuns = on; }

    // What a tap of the feather does: the cue list of the feather, all at once.
    void tapFeather();

    const TodayStreakCard& card() const { return m_card; }
    bool spinning() const { return m_spin.has_value(); }
    SceneStage& fx() { return *m_fx; }
    SceneToy* feather() const { return m_feather; }
    QAbstractButton* streakButton() const { return m_button; }
    // The seven small feathers, lit or faded.
    QList<ScenePicture*> smallFeathers() const { return m_smallFeathers; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void render();

    TodayStreakCard m_card;
    bool m_walletRuns;
    QuobiMemory& m_memory;
    QuobiSoundPlayer* m_sound;
    SceneStage* m_fx;
    NVMotionReader* m_motion;
    std::optional<double> m_spin;
    ReactionMotion m_spinMotion = ReactionMotion::spin;
    SceneToy* m_feather;
    QAbstractButton* m_button;
    QuobiText* m_days;
    SceneWordsText* m_label;
    SceneWordsText* m_greeting;
    QList<ScenePicture*> m_smallFeathers;
};

} // namespace nv
