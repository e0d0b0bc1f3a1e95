// The streak page's sky: 220 points of open sky with drifting petals and
// the picture the page chooses, floating unless motion is reduced. Each
// click rolls it with a whoosh and a puff of sparkles; every seventh brings
// the couple flying past on a spring, gone again 2.4 seconds later with an
// ease-in (a fade alone when motion is reduced), and finds `glimpse`. It
// animates only while something moves and the window is looked at.
#pragma once

#include "core/l10n/QuobiWords.h"
#include "core/scene/SmallSecrets.h"
#include "gui/mascot/SceneStage.h"
#include "gui/mascot/SceneToy.h"


#include <optional>

namespace nv {

class NVMotionReader;
class QuobiMemory;
class QuobiSoundPlayer;

class StreakSkyCard : public SceneToy {
    Q_OBJECT
public:
    static constexpr int kHeight = 220, kPicture = 150, kFlyBy = 120, kRadius = 22;
    static constexpr double kFlyByOut = 0.4, kFlyByFrom = 80;

    StreakSkyCard(const QString& image, const QuobiWords& label, bool walletRuns, QWidget* parent = nullptr,
                  SceneStage::Timing timing = {}, QuobiMemory* memory = nullptr, QuobiSoundPlayer* sound = nullptr);

    void setImage(const QString& image);
    const SkyTaps& taps() const { return m_taps; }
    bool flyBy() const { return m_flyBy; }
    // The couple's look now: 0 gone to 1 in place, and how far right of its place it is.
    double flyByShown() const;
    double flyByOffset() const;
    // The floating picture's move now.
    SceneTransform flyer() const;
    bool rolling() const { return m_roll.has_value(); }
    SceneStage& fx() { return *m_fx; }
    void tap() override;

    QSize sizeHint() const override { return {560, kHeight}; }

protected:
    void paintEvent(QPaintEvent*) override;
    bool moving() const override;

private:
    QRectF pictureRect() const;

    QString m_image;
    bool m_walletRuns;
    QuobiMemory& m_memory;
    QuobiSoundPlayer* m_sound;
    SceneStage* m_fx;
    NVMotionReader* m_motion;
    SkyTaps m_taps;
    std::optional<double> m_roll;
    bool m_flyBy = false;
    int m_flyToken = 0;
    // When the couple last came or began to go.
    double m_flySince = -1e9;
    double m_born = 0;
};

} // namespace nv
