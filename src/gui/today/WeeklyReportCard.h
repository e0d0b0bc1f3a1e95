// The progress page's card of the engine's weekly report: the week it shows,
// a stepper to older and newer weeks, the week's figures as rows, the best
// day, a line about the weekly e-mail and the how-we-count line. It holds
// no data: the report desk picks the week, fetches and paces; the card asks
// it to refresh when it comes on screen and whenever the shown week changes.
// Signed out it shows the sign-in line instead of the stepper and figures.
#pragma once

#include "core/todaydesks/WeekReportDesk.h"
#include "core/todaydesks/WeeklyReportRow.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace nv {

class GuardState;
class NVButton;
class StatsDesk;

class WeeklyReportCard : public QWidget {
    Q_OBJECT
public:
    using Row = WeeklyReportRow;

    WeeklyReportCard(GuardState& state, WeekReportDesk& desk, StatsDesk& stats, QWidget* parent = nullptr);

    NVButton* olderButton() const { return m_older; }
    NVButton* newerButton() const { return m_newer; }
    // The shown week, as last drawn.
    const QString& week() const { return m_week; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void redrawSoon();
    void redraw();
    void step(const std::optional<QString>& to);
    // Past the desk's pacing: a retry is never held back.
    void retry();
    void fill(const WeekReportDesk::Load& load, const QString& label);

    GuardState& m_state;
    WeekReportDesk& m_desk;
    QVBoxLayout* m_column;
    QWidget* m_title = nullptr;
    QWidget* m_stepper;
    NVButton* m_older;
    NVButton* m_newer;
    QWidget* m_body = nullptr;
    // What the title and body were last made from.
    struct Shown {
        bool linked = false;
        QString label;
        WeekReportDesk::Load load;
        QString language;
        int stepRoom = 0;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> m_shown;
    QWidget* m_note = nullptr;
    std::optional<bool> m_noteShared;
    // The tallest the body was since the person began stepping this showing.
    int m_stepRoom = 0;
    std::optional<QString> m_olderWeek, m_newerWeek;
    QString m_week;
    bool m_soon = false;
};

} // namespace nv
