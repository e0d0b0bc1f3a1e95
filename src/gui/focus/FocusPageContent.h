// The body of the focus page: the sleeping scene, then either the running
// Deep Focus session or the chooser (Focus Lock or Deep Focus, a length, and
// what Deep Focus puts at stake or what Focus Lock closes), the rules card
// with Deep Focus, and the start block. It keeps no state of its own: its
// host hands it the page's model and fields with `setInput` and carries out
// what it reports through the actions. Pinned, the title row and the start
// block are separate parts for a fitted sheet's head and foot; otherwise
// everything stands in one column. Parts that did not change are kept, so
// the keyboard stays where it was and the rules card stays open.
#pragma once

#include "core/accountdesks/SignInFlow.h"
#include "core/focus/FocusPageModel.h"
#include "core/focus/V3DeepState.h"
#include "core/focus/V3Pricing.h"
#include "gui/focus/DeepOfflineCard.h"
#include "gui/focus/DeepRulesCard.h"
#include "gui/focus/DeepSignInInline.h"
#include "gui/kit/V3Button.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace nv {

class FocusChoiceCard;
class FocusText;

struct FocusPageInput {
    FocusPageModel model;
    FocusPageModel::Mode mode = FocusPageModel::Mode::traps;
    std::optional<qint64> picked;
    bool locking = false;
    std::optional<QString> failure;
    V3DeepState deep;
    std::optional<V3Pricing> pricing;
    bool liveClock = true;
    std::optional<QString> note;
};

struct FocusPageActions {
    std::function<void(FocusPageModel::Mode)> setMode;
    std::function<void(qint64 minutes)> setPicked;
    std::function<void()> onStart;
    std::function<void()> onClose;
    std::function<void()> onSignedIn;
    std::function<void()> onRetryOnline;
    // The inline sign-in's requests, whether an account shows now, and the
    // sheet that continues a sign-in that needs one more step.
    SignInFlow::Backend signIn;
    std::function<bool()> linked;
    std::function<QDialog*(const SignInResume&, QWidget* over)> resumeSheet;
};

class FocusPageContent : public QWidget {
    Q_OBJECT
public:
    // What stands in for a running session: the active session card, when a
    // part of the application gives one; else a card with the session's end.
    using ActiveCard = std::function<QWidget*(const FocusPageInput& input, QWidget* parent)>;
    static void setActiveCard(ActiveCard card);

    FocusPageContent(bool pinned, FocusPageActions actions, QWidget* parent = nullptr);

    void setActions(FocusPageActions actions) { m_actions = std::move(actions); }
    void setInput(const FocusPageInput& input);
    const FocusPageInput& input() const { return m_input; }

    // Pinned: the title row and the start block, for the sheet's head and foot.
    QWidget* titleRow() const { return m_title; }
    // The heading in the title row, which names the sheet.
    QString titleText() const;
    QWidget* startBlock() const { return m_start; }

    QList<FocusChoiceCard*> modeCards() const { return m_modeCards; }
    QList<FocusChoiceCard*> lengthButtons() const { return m_lengths; }
    QWidget* chooser() const { return m_chooser; }
    QWidget* lockedCard() const { return m_locked; }
    QWidget* activeCard() const { return m_active; }
    DeepRulesCard* rulesCard() const { return m_rules; }
    V3Button* startButton() const { return m_startButton; }
    V3Button* closeButton() const { return m_close; }
    QWidget* stakePart() const { return m_stake; }
    // What stands in place of the start button for Deep Focus: the sign-in
    // or the offline card; none while the button shows.
    DeepSignInInline* signInCard() const { return m_signIn; }
    DeepOfflineCard* offlineCard() const { return m_offline; }

private:
    void buildTitle();
    void showTop();
    void showModes();
    void showLengths();
    void showStake();
    void showRules();
    void showStart();
    void showGate();

    bool m_pinned;
    FocusPageActions m_actions;
    FocusPageInput m_input;
    bool m_first = true;

    QWidget* m_title = nullptr;
    QWidget* m_start = nullptr;
    QVBoxLayout* m_middle = nullptr;
    QVBoxLayout* m_chooserColumn = nullptr;
    QWidget* m_chooser = nullptr;
    QWidget* m_grid = nullptr;
    QPointer<QWidget> m_locked;
    QPointer<QWidget> m_active;
    QPointer<QWidget> m_stake;
    QPointer<DeepRulesCard> m_rules;
    QList<FocusChoiceCard*> m_modeCards;
    QList<FocusChoiceCard*> m_lengths;
    QList<qint64> m_lengthMinutes;
    std::optional<QString> m_topKey;
    std::optional<QString> m_stakeKey;
    FocusText* m_noteLine = nullptr;
    FocusText* m_blockerLine = nullptr;
    FocusText* m_failureLine = nullptr;
    QPointer<V3Button> m_startButton;
    std::optional<bool> m_startViolet;
    V3Button* m_close = nullptr;
    QVBoxLayout* m_startColumn = nullptr;
    QPointer<DeepSignInInline> m_signIn;
    QPointer<DeepOfflineCard> m_offline;
};

} // namespace nv
