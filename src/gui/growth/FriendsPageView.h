// The mascot's friends page, a scene sheet the Today hero and the progress
// story card open: the subtitle, the couple (its hidden interaction
// included), the invite card with the account's code, Copy and Share, the
// board by week or all time (the person's own line; there is no source of
// friends here), and Show off, which opens the streak share sheet. It asks
// the referral and invite desks to refresh when it comes on screen and
// draws again whenever they, the protection state or the language change.
#pragma once

#include "core/scene/FriendsPageModel.h"
#include "gui/mascot/SceneSheet.h"

#include <QPointer>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace nv {

class FriendsCoupleView;
class GuardState;
class InviteDesk;
class QuobiMemory;
class QuobiSegmentedBar;
class QuobiSoundPlayer;
class ReferralDesk;
class SceneStage;
class SceneToastHost;
class SceneWordsText;
class ShareStreakSheet;
class StatsDesk;

class FriendsPageView : public SceneSheet {
    Q_OBJECT
public:
    static constexpr qreal kCardPad = 16, kCardGap = 12, kBoardGap = 8, kWave = 70, kRankWidth = 28;

    // What the page reads besides the protection state; the shared ones when left empty.
    struct Parts {
        ReferralDesk* referrals = nullptr;
        InviteDesk* invites = nullptr;
        StatsDesk* stats = nullptr;
        QuobiMemory* memory = nullptr;
        QuobiSoundPlayer* sound = nullptr;
        std::function<bool()> testEdition;
        std::function<bool()> walletRuns; // a usable server key is built in
        // The streak of the Today page's facts when empty.
        std::function<qint64()> streak;
    };

    FriendsPageView(GuardState& state, std::function<void()> close, QWidget* parent = nullptr);
    FriendsPageView(GuardState& state, std::function<void()> close, Parts parts, QWidget* parent = nullptr);
    ~FriendsPageView() override;

    FriendsPageModel model() const;
    std::optional<FriendsInvite> invite() const;
    qint64 streak() const;
    FriendsBoardView board() const { return m_board; }
    void setBoard(FriendsBoardView board);

    FriendsCoupleView* couple() const { return m_couple; }
    SceneStage& stage() const { return *m_stage; }
    SceneToastHost* toastHost() const { return m_toasts; }
    // The streak share sheet that Show off opened, while it lives.
    ShareStreakSheet* shareSheet() const;
    // The board lines as shown: rank, name and value, one text each.
    QStringList boardLines() const;

    void copyCode();
    void openShowOff();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void redraw();
    QWidget* inviteCard(const FriendsPageModel& model);
    QWidget* boardCard(const FriendsPageModel& model);

    GuardState& m_state;
    Parts m_parts;
    FriendsBoardView m_board = FriendsBoardView::week;
    SceneStage* m_stage;
    FriendsCoupleView* m_couple;
    SceneWordsText* m_sub;
    QVBoxLayout* m_inviteHost;
    QuobiSegmentedBar* m_switch;
    QVBoxLayout* m_boardHost;
    SceneToastHost* m_toasts;
    QPointer<ShareStreakSheet> m_sharing;
    std::optional<FriendsPageModel> m_drawn;
};

} // namespace nv
