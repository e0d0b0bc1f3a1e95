// The steps of one door request for one target: the confirmation, a short
// wait while the engine is asked (through the door desk), then a live
// countdown until the site opens or closes again, or the reason of a refusal
// with the one button that gets the person further. While a granted door
// counts down, its title moves every second; the buttons stay, so the
// keyboard focus stays on them.
#pragma once

#include "core/display/NVSector.h"
#include "core/todaydesks/FreeStep.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

namespace nv {

class DoorDesk;
class GuardState;

class FreeStepView : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> onClose;
        std::function<void()> onSignIn;
        std::function<void()> onUseWallet;
        // The step changed (none included), or a granted door's face did; the
        // surrounding sheet follows it.
        std::function<void(const std::optional<FreeStep>&)> stepChanged;
    };

    FreeStepView(QString target, GuardState& state, DoorDesk& doors, Actions actions, QWidget* parent = nullptr);

    const std::optional<FreeStep>& step() const { return m_step; }
    void setStep(const std::optional<FreeStep>& step);
    // The go button and the ask-again fix.
    void ask(NVDoorKind kind);
    // The surrounding sheet's title, true of the site as it stands: open until
    // the end of a granted door (or of the sector's door or paid time), else closed.
    QString sheetTitle(const std::optional<NVSector>& sector) const;

private:
    void build();
    void tick();
    // A granted door as it stands now, and its title.
    FreeLive liveNow() const;
    QString doneTitle(const FreeLive& live) const;
    QWidget* header(const QString& picture, const QString& title, const std::optional<QString>& line);
    bool walletUsable() const;
    QString name() const;

    QString m_target;
    GuardState& m_state;
    DoorDesk& m_doors;
    Actions m_actions;
    std::optional<FreeStep> m_step;
    std::optional<FreeLive> m_shownLive;
    QPointer<QWidget> m_doneHeader;
    QTimer m_tick;
};

} // namespace nv
