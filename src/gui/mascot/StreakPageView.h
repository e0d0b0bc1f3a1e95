// The mascot's streak page, a sheet: the sky, the streak with the best run,
// a card into the story page, this month's calendar with the run's days
// feathered, the journey of five milestones, this week's minutes, the
// secrets card, and the share, preview and friends buttons. It follows the
// protection state, the memory and the language while open; the memory's
// toasts show at its bottom.
#pragma once

#include "gui/mascot/SceneSheet.h"
#include "gui/mascot/SceneStage.h"

#include <QPointer>

#include <functional>

namespace nv {

class GuardState;
class QuobiMemory;
class QuobiSoundPlayer;
class SceneToastHost;
class ShareStreakSheet;
class StreakSkyCard;
struct StreakPageModel;

class StreakPageView : public SceneSheet {
    Q_OBJECT
public:
    struct Moves {
        std::function<void()> close;
        std::function<void()> openStory;
        std::function<void()> openPreview;
        // The friends page's own part opens it; without one the page offers no friends button.
        std::function<void()> openFriends;
    };
    struct Options {
        SceneStage::Timing timing;
        QuobiMemory* memory = nullptr;
        QuobiSoundPlayer* sound = nullptr;
    };

    StreakPageView(GuardState& state, Moves moves, QWidget* parent = nullptr);
    StreakPageView(GuardState& state, Moves moves, QWidget* parent, Options options);

    StreakSkyCard* sky() const { return m_sky; }
    SceneToastHost* toastHost() const { return m_toast; }
    ShareStreakSheet* shareSheet() const;
    int streak() const { return m_streak; }

    // Builds the cards below the sky anew from the state and the memory.
    void refill();

private:
    QWidget* streakCard(const StreakPageModel& model);
    QWidget* storyCard(const StreakPageModel& model);
    QWidget* calendar();
    QWidget* journey(const StreakPageModel& model);
    void openShare();

    GuardState& m_state;
    Moves m_moves;
    Options m_options;
    QuobiMemory& m_memory;
    bool m_walletRuns = false;
    int m_streak = 0;
    QWidget* m_subtitle = nullptr;
    StreakSkyCard* m_sky = nullptr;
    QWidget* m_rest = nullptr;
    SceneToastHost* m_toast = nullptr;
    QPointer<ShareStreakSheet> m_share;
    bool m_soon = false;
    // What the cards were last drawn from; an unchanged page is left as it is.
    QString m_drawnKey;
};

} // namespace nv
