// The Today page's lead block: a title and a subtitle that follow the
// scene's mood, above the mascot's scene in a 220-point band, in the trapped
// or the free world's colours. It derives the scene's inputs from the
// protection state every 30 seconds and on every change, tells the mascot's
// memory each day it sees (on coming on screen and whenever the streak or
// the day changes), and presents the story moment the memory raises 0.6 s
// later as a sheet; a moment raised while something covers the page waits
// until nothing does. The memory's toasts show at its bottom.
#pragma once

#include "core/scene/HeroSheet.h"
#include "core/scene/SceneInputs.h"
#include "gui/mascot/SceneStage.h"
#include "gui/mascot/TodaySceneView.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class QDialog;

namespace nv {

class GuardState;
class QuobiMemory;
class SceneToastHost;
class SceneWordsText;

class TodayHeroView : public QWidget {
    Q_OBJECT
public:
    struct Options {
        // The scene's clock and delays; the moment's 0.6 s and the toast's 2.6 s run on them too.
        TodaySceneView::Options scene;
        QuobiMemory* memory = nullptr;
        QuobiSoundPlayer* sound = nullptr;
        // The time the day's facts are taken at; the clock's by default.
        std::function<QDateTime()> now;
    };

    static constexpr int kBand = 220;
    static constexpr int kTickMs = 30'000;
    static constexpr double kMomentDelay = 0.6;

    TodayHeroView(GuardState& state, std::function<void()> onFocusLock, QWidget* parent = nullptr);
    TodayHeroView(GuardState& state, std::function<void()> onFocusLock, QWidget* parent, Options options);

    // Something of the page (its own sheets, a focus sheet) covers the hero.
    void setCovered(bool covered);
    bool covered() const { return m_covered; }

    TodaySceneView* scene() const { return m_scene; }
    SceneToastHost* toastHost() const { return m_toast; }
    const std::optional<HeroSheet>& sheet() const { return m_sheet; }
    QDialog* sheetWindow() const { return m_sheetWindow; }
    SceneMood mood() const { return m_inputs.mood(); }
    QString titleText() const;
    QString subtitleText() const;

    // Takes the state anew: the inputs, the header and the day check.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QDateTime now() const;
    void dayCheck();
    void showMoment();
    void setSheet(std::optional<HeroSheet> sheet);
    void followWorld();

    GuardState& m_state;
    std::function<void()> m_onFocusLock;
    Options m_options;
    QuobiMemory& m_memory;
    SceneInputs m_inputs;
    SceneWordsText* m_title;
    SceneWordsText* m_subtitle;
    TodaySceneView* m_scene;
    SceneToastHost* m_toast;
    QTimer m_tick;
    bool m_covered = false;
    bool m_seen = false;
    std::optional<std::pair<qint64, QString>> m_checked;
    std::optional<HeroSheet> m_sheet;
    QPointer<QDialog> m_sheetWindow;
};

} // namespace nv
