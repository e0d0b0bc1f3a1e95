// The question asked before "Adjust my limit to how my days go" is turned
// off: turning it off is a looser change that waits a random 3 to 4 days.
// Escape keeps it on; neither button is the default.
#pragma once

#include "gui/kit/NVFitSheet.h"

#include <functional>

namespace nv {

class NVButton;

class AdjustOffSheet : public NVFitSheet {
    Q_OBJECT
public:
    AdjustOffSheet(std::function<void()> onKeep, std::function<void()> onTurnOff, QWidget* parent = nullptr);

    NVButton* keepButton() const { return m_keep; }
    NVButton* turnOffButton() const { return m_turnOff; }

protected:
    void reject() override;

private:
    AdjustOffSheet(Parts parts, std::function<void()> onKeep, std::function<void()> onTurnOff, QWidget* parent);

    std::function<void()> m_onKeep;
    NVButton* m_keep;
    NVButton* m_turnOff;
};

} // namespace nv
