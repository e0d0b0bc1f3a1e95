// The mascot scene of the Today page: the day's layout shown on the stage it
// owns and drawn as one stack (background, scrim, glow, ambient motes, the
// cast and their particles, the memory card, the speech bubble, the chip).
// Clicks and drags on the cast are touches, a click elsewhere is a tap on
// the sky; an idle loop gives the stage its idle moments; it tells the sound
// player where mood music may play. To accessibility it is one element whose
// label is the chip and the speech, with one named action.
//
// One frame clock (the mascot views' shared `SceneFrames`) drives the
// drawing: at the display's rate while the stage animates, at a gentler pace
// for the idle life, the glow and the motes, and not at all while the scene
// is hidden, its window is not looked at or nothing moves (reduced motion
// leaves only the stage's own animations).
#pragma once

#include "core/scene/SceneInputs.h"
#include "core/scene/SceneLayout.h"
#include "gui/design/TypeSetting.h"
#include "gui/mascot/SceneStage.h"

#include <QFont>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

namespace nv {

class NVMotionReader;
class SceneFrames;

class TodaySceneView : public QWidget {
    Q_OBJECT
public:
    struct Options {
        SceneStage::Timing timing;
        SceneStage::Hooks hooks;
        // The idle loop's waits: a number of seconds between the two given.
        std::function<double(double lo, double hi)> wait;
    };

    static constexpr int kIdealWidth = 390;
    static constexpr int kIdealHeight = 220;
    static constexpr int kLifeMs = 33;
    static constexpr double kDropBackgroundSeconds = 0.5;

    TodaySceneView(const SceneInputs& inputs, std::function<void()> onOpenFocus, QWidget* parent = nullptr);
    TodaySceneView(const SceneInputs& inputs, std::function<void()> onOpenFocus, Options options,
                   QWidget* parent = nullptr);

    ~TodaySceneView() override;

    void setInputs(const SceneInputs& inputs);
    const SceneInputs& inputs() const { return m_inputs; }
    // Something the host shows covers the scene.
    void setCovered(bool covered);

    SceneStage& stage() { return *m_stage; }
    // The stage's layout once shown, else the one the inputs make.
    SceneLayout drawnLayout() const;
    // Whether the paid time's chip redraws its countdown each second.
    bool chipTicking() const { return m_chipTick.isActive(); }
    std::optional<ScenePlacement::Result> placement();
    // The frame clock at the display's rate for the stage's animations, or at the idle life's pace.
    bool timelineRunning() const;
    bool lifeRunning() const;
    bool idleLoopRunning() const { return m_idle.isActive(); }
    // The label accessibility reads: the chip, then the speech.
    QString accessibleText() const;
    // The named action: opens Focus Lock when the speech leads there.
    void openFocusAction();
    // Where the speech bubble is drawn, for tests.
    QRectF bubbleRect();
    // The bubble's and the chip's words are the mascot's, set in its language's letters.
    TypeSetting bubbleSetting() const;
    TypeSetting chipSetting() const;

    QSize sizeHint() const override { return {kIdealWidth, kIdealHeight}; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Press {
        std::optional<QString> actor;
        QPointF at;
        bool onBubble = false;
        bool moved = false;
    };

    SceneLayout made() const;
    bool dark() const;
    void remake();
    void refreshTimers();
    bool moving() const;
    int pace() const;
    void restartIdle();
    void idleStep();
    void music();
    void stageChanged();
    void glowShadow();
    std::optional<QString> actorAt(QPointF point);
    QTransform touchTransform(const ScenePlacement::Actor& placed, const SceneActor& actor,
                              const ScenePlacement::Result& r) const;
    QString chipText() const;
    QString speechText() const;

    void paintBackground(QPainter& p, const ScenePlacement::Result& r, const SceneLayout& l);
    void paintGlow(QPainter& p, const ScenePlacement::Result& r, double t);
    void paintActor(QPainter& p, const ScenePlacement::Actor& placed, const SceneLayout& l,
                    const ScenePlacement::Result& r);
    void paintParticles(QPainter& p, const ScenePlacement::Result& r);
    void paintMemory(QPainter& p, const ScenePlacement::Result& r);
    void paintBubble(QPainter& p, const ScenePlacement::Result& r, const SceneLayout& l);
    void paintBubbleShape(QPainter& p, const ScenePlacement::Result& r, const QString& text, BubbleTone tone,
                          double shown);
    void paintChip(QPainter& p, const ScenePlacement::Result& r, const SceneLayout& l);
    QRectF bubbleBox(const ScenePlacement::Result& r, const QString& text, QSizeF* label, QFont* drawn);

    SceneInputs m_inputs;
    std::function<void()> m_onOpenFocus;
    Options m_options;
    SceneStage* m_stage;
    NVMotionReader* m_motion = nullptr;
    bool m_reduceMotion = false;
    bool m_shown = false;
    bool m_covered = false;
    std::optional<SceneLayout> m_lastMade;
    SceneFrames* m_frames = nullptr;
    // A named child, so a test can let the wait between idle steps pass at once.
    QTimer m_idle{this};
    QTimer m_chipTick;
    // The speech bubble's last fitting: its words' box and the letters they are drawn in.
    struct BubbleFit {
        bool valid = false;
        QString text;
        QFont base;
        QPointF tip;
        QRectF room;
        double maxWidth = 0;
        QSizeF inner;
        QFont font;
    };
    BubbleFit m_bubbleFit;
    struct IdleKey {
        SceneMood mood = SceneMood::free;
        bool dark = false;
        bool on = false;
        bool operator==(const IdleKey&) const = default;
    };
    std::optional<IdleKey> m_idleKey;
    std::optional<Press> m_press;
    // The background, scrim and dimming drawn once per placement and look.
    QPixmap m_backdrop;
    QString m_backdropKey;
    // Once the size has settled the backdrop is all that is drawn of the
    // background, so its picture's copy goes (a resize makes it again).
    quint64 m_backdropsMade = 0;
    QString m_backdropPicture;
};

} // namespace nv
