// The story page, a sheet: the book's ten chapters, those reached open to
// play and the rest locked (a click shakes the row and says on which streak
// day it opens), the newest one marked, and the interlude. An open chapter
// plays in the story player over the page. The page records nothing.
#pragma once

#include "core/scene/StoryBook.h"
#include "gui/mascot/SceneSheet.h"
#include "gui/mascot/SceneStage.h"
#include "gui/mascot/StoryPlayerView.h"

#include <QPointer>

#include <functional>
#include <optional>

class SceneFrames;
class QAbstractButton;

namespace nv {

class GuardState;
class QuobiMemory;
class QuobiSoundPlayer;
class SceneToastHost;

class StoryPageView : public SceneSheet {
    Q_OBJECT
public:
    struct Options {
        SceneStage::Timing timing;
        QuobiMemory* memory = nullptr;
        QuobiSoundPlayer* sound = nullptr;
    };

    StoryPageView(GuardState& state, std::function<void()> close, QWidget* parent = nullptr);
    StoryPageView(GuardState& state, std::function<void()> close, QWidget* parent, Options options);

    QAbstractButton* row(int number) const;
    QAbstractButton* interludeRow() const { return m_interlude; }
    StoryPlayerView* player() const { return m_player; }
    // The locked row shaking now, if any.
    std::optional<int> buzzing() const;
    SceneToastHost* toastHost() const { return m_toast; }

    void open(const StoryBook::Pick& pick);

private:
    void refill();
    void shakeFrame();

    GuardState& m_state;
    Options m_options;
    QuobiMemory& m_memory;
    QWidget* m_rows = nullptr;
    QList<QAbstractButton*> m_chapterRows;
    QAbstractButton* m_interlude = nullptr;
    SceneToastHost* m_toast = nullptr;
    QPointer<StoryPlayerView> m_player;
    std::optional<std::pair<int, double>> m_buzz;
    QString m_drawnKey;
    SceneFrames* m_shake = nullptr;
};

} // namespace nv
