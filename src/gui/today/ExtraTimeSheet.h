// The sheet of a resting site: its sector card with the two doors (the one
// being asked for shown as busy), the wallet and sign-in ways; once a door is
// chosen, the request steps in the same sheet. Every close of the steps
// closes the whole sheet; when the steps end by themselves the card returns.
// The sheet is as tall as what it shows, up to its cap, so the card's doors
// and each step's buttons are on its first face.
#pragma once

#include "core/display/NVDoorStatus.h"
#include "gui/kit/NVFitSheet.h"

#include <functional>
#include <optional>

namespace nv {

class DoorDesk;
class FreeStepView;
class GuardState;

class ExtraTimeSheet : public NVFitSheet {
    Q_OBJECT
public:
    static constexpr int kWidth = 600;
    static constexpr int kMaxHeight = 600;

    struct Actions {
        std::function<void(const QString& target)> onUseWallet;
        std::function<void()> onSignIn;
    };

    // `ask`: a door chosen before the sheet opened goes straight to its confirmation.
    ExtraTimeSheet(QString target, GuardState& state, DoorDesk& doors, Actions actions,
                   std::optional<NVDoorKind> ask = std::nullopt, QWidget* parent = nullptr);

    QString target() const { return m_target; }
    FreeStepView* steps() const { return m_steps; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuildCard();

    ExtraTimeSheet(QString target, GuardState& state, DoorDesk& doors, Actions actions, std::optional<NVDoorKind> ask,
                   QWidget* body, QWidget* foot, QWidget* parent);

    QString m_target;
    GuardState& m_state;
    DoorDesk& m_doors;
    Actions m_actions;
    std::optional<NVDoorKind> m_ask;
    QWidget* m_cardHolder = nullptr;
    FreeStepView* m_steps = nullptr;
    QWidget* m_foot = nullptr;
};

} // namespace nv
