// The mascot peeking in at the sound settings from a 96-point square. A
// click (or Space) ducks it out of sight and back, pops, says "boo" in a
// small bubble that springs in and out (a fade alone when motion is
// reduced) and finds `peekaboo`; the memory's toast then shows over the
// section, the first time only. Being only a peek, it leaves the scene's
// music asleep.
#pragma once

#include "gui/design/TypeSetting.h"
#include "gui/mascot/SceneStage.h"
#include "gui/mascot/SceneToy.h"


#include <optional>

namespace nv {

class NVMotionReader;
class QuobiMemory;
class QuobiSoundPlayer;

class SettingsPeek : public SceneToy {
    Q_OBJECT
public:
    static constexpr int kSide = 96;
    static constexpr double kBooDelay = 0.7, kBooFrom = 0.6;

    // How the bubble looks now: its opacity, its scale about its centre and its size.
    struct BooLook {
        double opacity = 0;
        double scale = 1;
        QSizeF size;
    };

    SettingsPeek(bool walletRuns, QWidget* parent = nullptr, SceneStage::Timing timing = {}, QuobiMemory* memory = nullptr,
                 QuobiSoundPlayer* sound = nullptr);

    bool ducking() const { return m_duck.has_value(); }
    int boo() const { return m_boo; }
    BooLook booLook() const;
    // The bubble's words are the mascot's, set in its language's letters.
    TypeSetting booSetting() const;
    // The bubble has come (or gone) all the way: its spring has settled.
    bool booSettled() const;
    void tap() override;

    QSize sizeHint() const override { return {kSide, kSide}; }

protected:
    void paintEvent(QPaintEvent*) override;
    bool moving() const override;

private:
    // 0 hidden to 1 shown, on the bubble's spring.
    double booShown() const;

    bool m_walletRuns;
    SceneStage::Timing m_timing;
    QuobiMemory& m_memory;
    QuobiSoundPlayer* m_sound;
    NVMotionReader* m_motion;
    std::optional<double> m_duck;
    int m_boo = 0;
    // When the bubble last began to come or go.
    double m_booSince = -1e9;
};

} // namespace nv
