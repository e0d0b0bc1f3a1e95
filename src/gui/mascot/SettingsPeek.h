// The mascot peeking in at the sound settings from a 96-point square. A
// click (or Space) ducks it out of sight and back, pops, says "boo" in a
// small bubble and finds `peekaboo`; the memory's toast then shows over the
// section, the first time only.
#pragma once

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
    static constexpr double kBooDelay = 0.7;

    SettingsPeek(bool walletRuns, QWidget* parent = nullptr, SceneStage::Timing timing = {}, QuobiMemory* memory = nullptr,
                 QuobiSoundPlayer* sound = nullptr);

    bool ducking() const { return m_duck.has_value(); }
    int boo() const { return m_boo; }
    void tap() override;

    QSize sizeHint() const override { return {kSide, kSide}; }

protected:
    void paintEvent(QPaintEvent*) override;
    bool moving() const override { return m_duck.has_value(); }

private:

    bool m_walletRuns;
    SceneStage::Timing m_timing;
    QuobiMemory& m_memory;
    QuobiSoundPlayer* m_sound;
    NVMotionReader* m_motion;
    std::optional<double> m_duck;
    int m_boo = 0;
};

} // namespace nv
