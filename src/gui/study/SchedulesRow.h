// The schedules row of the settings' focus page: it leads to the schedules
// page and says in its second line what the saved plan does now.
#pragma once

#include <QWidget>

namespace nv {

class GuardState;
class SettingsNavRow;
class StudyDesk;

class SchedulesRow : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kPadH = 16, kRadius = 14;

    SchedulesRow(GuardState& state, StudyDesk& desk, QWidget* parent = nullptr);
    SettingsNavRow* row() const { return m_row; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    GuardState& m_state;
    StudyDesk& m_desk;
    SettingsNavRow* m_row;
};

} // namespace nv
