// The advanced limits section: the switch that keeps YouTube's and
// Instagram's limits apart, and the adjust-my-limit block.
#pragma once

#include <QWidget>

namespace nv {

class AdjustDesk;
class DailyLimitsDesk;
class GuardState;
class NVRowSwitch;

class LimitsAdvancedSwitches : public QWidget {
    Q_OBJECT
public:
    LimitsAdvancedSwitches(GuardState& state, DailyLimitsDesk& desk, AdjustDesk& adjust, QWidget* parent = nullptr);

    NVRowSwitch* different() const { return m_different; }

private:
    NVRowSwitch* m_different;
};

} // namespace nv
