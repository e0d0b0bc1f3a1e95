// The sheet of a resting site: its sector card with the two doors (the one
// being asked for shown as busy), the wallet and sign-in ways; once a door is
// chosen, the request steps in the same sheet. Every close of the steps
// closes the whole sheet; when the steps end by themselves the card returns.
#pragma once

#include "core/display/NVDoorStatus.h"

#include <QDialog>

#include <functional>
#include <optional>

class QPushButton;

namespace nv {

class DoorDesk;
class FreeStepView;
class GuardState;
class NVButton;

class ExtraTimeSheet : public QDialog {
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

    QString m_target;
    GuardState& m_state;
    DoorDesk& m_doors;
    Actions m_actions;
    std::optional<NVDoorKind> m_ask;
    QWidget* m_cardHolder = nullptr;
    FreeStepView* m_steps = nullptr;
    NVButton* m_close = nullptr;
};

} // namespace nv
