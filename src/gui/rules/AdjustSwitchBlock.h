// "Adjust my limit to how my days go" inside the daily limits: the switch
// with its one-line rule, a turn-off that waits with its "Keep it on"
// button, the desk's status line, and the link to how days count. Signed
// out it only explains why it cannot be used. It reads the switch when shown
// and again when the account's link changes, and asks before turning off.
#pragma once

#include "core/rules/AdjustDesk.h"
#include "core/setup/NVAdjustCopy.h"
#include "core/setup/NVAdjustSwitch.h"
#include "gui/kit/NVFitSheet.h"
#include "gui/rules/AdjustOffSheet.h"

#include <QPointer>
#include <QWidget>

namespace nv {

class GuardState;
class NVRowSwitch;

class AdjustSwitchBlock : public QWidget {
    Q_OBJECT
public:
    static const QString kTitle;

    AdjustSwitchBlock(GuardState& state, AdjustDesk& desk, bool demoAsking = false, QWidget* parent = nullptr);

    NVRowSwitch* toggle() const { return m_switch; }
    AdjustOffSheet* offSheet() const { return m_offSheet; }
    NVFitSheet* daysSheet() const { return m_daysSheet; }
    void openExplanation();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    void followAsking();

    QPointer<GuardState> m_state;
    AdjustDesk& m_desk;
    bool m_demoAsking;
    bool m_linked = false;
    // What the block was last drawn from.
    struct Shown {
        bool linked = false;
        std::optional<NVAdjustSwitch> sw;
        bool busy = false;
        AdjustDesk::Load load{};
        std::optional<QString> status;
        NVAdjustNumbers numbers;
        std::optional<QString> offDay;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> m_shown;
    QWidget* m_body = nullptr;
    NVRowSwitch* m_switch = nullptr;
    QPointer<AdjustOffSheet> m_offSheet;
    QPointer<NVFitSheet> m_daysSheet;
};

} // namespace nv
