// Draws the top-up sheet from what its flow holds: the loading view while the
// wallet or the prices are missing, the top-up form (state card, amount card,
// pays-for card, the lines, the waits, the problem card, the buttons) or the
// money-added view. It keeps no state between redraws; every action is one
// callback. Escape closes it from the loading view and the form; Return closes
// the money-added view; the pay button has no key.
#pragma once

#include "core/money/RechargeAdded.h"
#include "core/money/RechargeData.h"
#include "core/money/RechargeStatePick.h"
#include "core/kit/NVWaitStep.h"
#include "core/wallet/TopupProblem.h"
#include "gui/kit/NVFitSheet.h"

#include <QElapsedTimer>

#include <functional>
#include <optional>

namespace nv {

class NVMenuField;
class QuobiButton;
class QuobiWait;

struct RechargeSheetInputs {
    std::optional<RechargeData> data;
    bool busy = false;
    bool opened = false;
    QString status;
    std::optional<RechargeAdded> added;
    std::optional<RechargeStatePick> statePick;
    std::optional<TopupProblem> problem;
    bool copied = false;

    bool operator==(const RechargeSheetInputs&) const = default;
};

struct RechargeSheetActions {
    std::function<void(const QString&)> onPickState;
    std::function<void()> onPay;
    std::function<void()> onClose;
    std::function<void()> onCheckAgain; // optional
    std::function<void(const TopupProblem::Action&)> onProblemAction;
};

class RechargeSheetView : public NVFitSheet {
    Q_OBJECT
public:
    static constexpr qreal kWidth = 520, kInset = 24, kSpacing = 12;
    static constexpr qreal kMascot = 96, kJar = 120, kCoin = 72, kAmountCoin = 44, kLineIcon = 28, kLineRadius = 8;
    static constexpr qreal kProblemArt = 52, kCardRadius = 18, kCardInset = 16, kTintInset = 12;

    enum class Shown { loading, form, added };

    RechargeSheetView(RechargeSheetActions actions, bool whole = false, OnMeasure onMeasure = {},
                      QWidget* parent = nullptr);

    void setActions(RechargeSheetActions actions) { m_actions = std::move(actions); }
    // Closes the sheet for good (its buttons call onClose, whose owner calls this).
    void dismiss();
    bool dismissing() const { return m_dismissing; }

    // Draws these inputs, keeping the keyboard focus on the control of the same name.
    void setInputs(const RechargeSheetInputs& inputs);
    const RechargeSheetInputs& inputs() const { return m_inputs; }
    Shown shown() const;
    static Shown shownFor(const RechargeSheetInputs& inputs);

    // The controls of what is drawn now; none where the view has no such control.
    QuobiButton* payButton() const { return m_pay; }
    QuobiButton* cancelButton() const { return m_cancel; }
    QuobiButton* problemButton() const { return m_problemButton; }
    NVMenuField* stateMenu() const { return m_stateMenu; }
    QuobiWait* wait() const { return m_wait; }

public Q_SLOTS:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    RechargeSheetView(RechargeSheetActions actions, bool whole, OnMeasure onMeasure, QWidget* parent, Parts parts);
    void rebuild();
    void buildLoading();
    void buildAdded();
    void buildForm();
    QWidget* problemCard(const TopupProblem& problem, QWidget* parent);
    QWidget* stateCard(const RechargeStatePick& pick, QWidget* parent);
    QuobiWait* waitFor(NVWaitStep step, bool compact, bool retries, QWidget* parent);

    RechargeSheetActions m_actions;
    RechargeSheetInputs m_inputs;
    QuobiButton* m_pay = nullptr;
    QuobiButton* m_cancel = nullptr;
    QuobiButton* m_problemButton = nullptr;
    NVMenuField* m_stateMenu = nullptr;
    QuobiWait* m_wait = nullptr;
    // The wait drawn now and in the drawing before, and since when it is shown.
    std::optional<NVWaitStep> m_waitStep, m_stepBefore;
    QElapsedTimer m_waitClock;
    bool m_dismissing = false;
};

} // namespace nv
