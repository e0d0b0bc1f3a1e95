// The advanced limits section: the switch that keeps YouTube's and
// Instagram's limits apart (on, and fixed, while the two limits differ), and
// the adjust-my-limit block.
#pragma once

#include <QWidget>

namespace nv {

class AdjustDesk;
class DailyLimitsDesk;
class GuardState;
class NVRowSwitch;
class NVSettingsRow;

class LimitsAdvancedSwitches : public QWidget {
    Q_OBJECT
public:
    LimitsAdvancedSwitches(GuardState& state, DailyLimitsDesk& desk, AdjustDesk& adjust, QWidget* parent = nullptr);

    NVRowSwitch* different() const { return m_different; }

private:
    void follow();

    GuardState& m_state;
    DailyLimitsDesk& m_desk;
    NVRowSwitch* m_different;
    NVSettingsRow* m_row;
    bool m_following = false;
};

} // namespace nv
