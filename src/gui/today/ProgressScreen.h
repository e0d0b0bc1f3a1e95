// The Progress page of the main window: the progress content in the page
// container, painted in the mascot world the protection state calls for,
// and the week card sheet its share button opens.
#pragma once

#include <QPointer>
#include <QWidget>

namespace nv {

class GuardState;
class ProgressContent;
class StatsDesk;
class WeekCardSheet;
class WeekReportDesk;

class ProgressScreen : public QWidget {
    Q_OBJECT
public:
    // The shared desks when none are given.
    explicit ProgressScreen(GuardState& state, StatsDesk* stats = nullptr, WeekReportDesk* reports = nullptr,
                            QWidget* parent = nullptr);

    ProgressContent* content() const { return m_content; }
    // The week card sheet the share button opened, while it is open.
    WeekCardSheet* weekCard() const;
    void openWeekCard();

private:
    void applyWorld();

    GuardState& m_state;
    ProgressContent* m_content;
    QPointer<WeekCardSheet> m_weekCard;
};

} // namespace nv
