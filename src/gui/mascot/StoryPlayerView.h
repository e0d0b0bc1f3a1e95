// Plays one story of the book, a panel at a time over the whole sheet: the
// background, the motes, the actors entering 180 ms apart, and the caption
// typing itself a user-perceived character every 28 ms. A click or Space
// finishes the line, the next turns the page, the last one closes; Left or
// the back button returns a panel. The background drifts slowly closer
// from the first panel on and the shown actors breathe or float, unless
// motion is reduced. The music follows the panel's mood. Playing records
// nothing.
#pragma once

#include "core/scene/StoryPlayerState.h"
#include "gui/kit/NVAccessible.h"
#include "gui/mascot/SceneStage.h"

#include <QDialog>

#include <functional>
#include <optional>

namespace nv {

class NVMotionReader;
class NVRunsText;
class QuobiSoundPlayer;
class SceneFrames;
class SceneButton;
class StoryCloseButton;

class StoryPlayerView : public QDialog, public NVAccessibleSource {
    Q_OBJECT
public:
    static constexpr int kMinWidth = 640, kMinHeight = 520, kIdealWidth = 760, kIdealHeight = 600;
    static constexpr double kActorGap = 0.18, kTypeStep = 0.028;
    static constexpr double kDriftZoom = 1.08, kDriftSeconds = 9;
    static constexpr double kCaptionShade = 0.45;

    StoryPlayerView(StoryBook::Pick pick, std::function<void()> close, QWidget* parent = nullptr,
                    SceneStage::Timing timing = {}, QuobiSoundPlayer* sound = nullptr);
    ~StoryPlayerView() override;

    const StoryPlayerState& player() const { return m_player; }
    int shownActors() const { return m_shown; }
    QString caption() const;
    // The caption's first `shown` user-perceived characters.
    QString typed() const;
    SceneButton* backButton() const { return m_back; }
    StoryCloseButton* closeButton() const { return m_closeButton; }
    // The background's scale now: 1 on coming on screen, 1.08 nine seconds later.
    double backgroundZoom() const;
    bool animating() const;

    void tap();
    void back();

    // Where each user-perceived character of `text` ends, in code units.
    static QList<int> graphemeEnds(const QString& text);

    void reject() override;

    // A screen reader turns the page by the hint's words, as a click does.
    QAccessible::Role accessibleRole() const override { return QAccessible::Dialog; }
    QStringList accessibleActions() const override;
    void accessibleAct(const QString& name) override;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void run();
    void typeNext(quint64 token);
    void layoutTexts();
    // Frames run while something moves and the window is looked at.
    void follow();
    bool moving() const;
    bool reduced() const;
    QuobiSoundPlayer& sound() const;

    std::function<void()> m_close;
    SceneStage::Timing m_timing;
    QuobiSoundPlayer* m_sound;
    NVMotionReader* m_motion = nullptr;
    StoryPlayerState m_player;
    int m_shown = 0;
    quint64 m_run = 0;
    double m_panelStart = 0;
    // When the drift began: the first panel's run. Later panels keep its zoom.
    std::optional<double> m_driftSince;
    QList<int> m_ends;
    QWidget* m_headingBox = nullptr;
    NVRunsText* m_heading = nullptr;
    QWidget* m_captionBox = nullptr;
    NVRunsText* m_caption = nullptr;
    NVRunsText* m_hint = nullptr;
    SceneButton* m_back = nullptr;
    StoryCloseButton* m_closeButton = nullptr;
    SceneFrames* m_frames = nullptr;
    bool m_closed = false;
    bool m_started = false;
};

} // namespace nv
