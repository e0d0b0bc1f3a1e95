// The Progress page of the main window: the progress content in the page
// container, painted in the mascot world the protection state calls for.
#pragma once

#include <QWidget>

namespace nv {

class GuardState;
class ProgressContent;
class StatsDesk;
class WeekReportDesk;

class ProgressScreen : public QWidget {
    Q_OBJECT
public:
    // The shared desks when none are given.
    explicit ProgressScreen(GuardState& state, StatsDesk* stats = nullptr, WeekReportDesk* reports = nullptr,
                            QWidget* parent = nullptr);

    ProgressContent* content() const { return m_content; }

private:
    void applyWorld();

    GuardState& m_state;
    ProgressContent* m_content;
};

} // namespace nv
