// The progress page's two mascot tiles: the streak (the golden feather, the
// run in days, the best run) and the story (the mascot at the horizon, how
// many chapters are open). Each opens its page as a sheet; from the streak
// page the person moves on to the story page, a preview of a celebration or
// the friends page, each opened 0.35 s after the streak page closes.
#pragma once

#include "core/scene/HeroSheet.h"
#include "gui/mascot/SceneStage.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;
class QDialog;

namespace nv {

class GuardState;
class QuobiMemory;
class QuobiSoundPlayer;

class ProgressStoryCard : public QWidget {
    Q_OBJECT
public:
    // Makes the friends page as a sheet over `over`, closing with `close`.
    using FriendsPage = std::function<QDialog*(QWidget* over, std::function<void()> close)>;
    struct Options {
        SceneStage::Timing timing;
        QuobiMemory* memory = nullptr;
        QuobiSoundPlayer* sound = nullptr;
        // The friends page; growth's registered one (MascotPages) when empty, and without
        // either the streak page has no friends button.
        FriendsPage friends;
    };

    static constexpr double kNextSheet = 0.35;

    ProgressStoryCard(GuardState& state, QWidget* parent = nullptr);
    ProgressStoryCard(GuardState& state, QWidget* parent, Options options);

    QAbstractButton* streakTile() const { return m_streakTile; }
    QAbstractButton* storyTile() const { return m_storyTile; }
    const std::optional<HeroSheet>& sheet() const { return m_sheet; }
    QDialog* sheetWindow() const { return m_window; }

    void setSheet(std::optional<HeroSheet> sheet);

private:
    void rebuild();
    void moveTo(HeroSheet next);
    FriendsPage friendsPage() const;

    GuardState& m_state;
    Options m_options;
    QuobiMemory& m_memory;
    QAbstractButton* m_streakTile = nullptr;
    QAbstractButton* m_storyTile = nullptr;
    std::optional<HeroSheet> m_sheet;
    QPointer<QDialog> m_window;
};

} // namespace nv
