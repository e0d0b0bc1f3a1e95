// The progress page's content: the header with the week's reclaimed or used
// time and its sentence, the mascot's streak and story tiles, the key-figure row, the minutes and streak cards
// and the focus and week cards in two splits that stack below 900 points,
// and the weekly report card. Every figure comes from ProgressFacts. While
// it is on screen it asks the statistics desk once a minute (the desk's own
// pace decides what goes to the engine); it redraws when the protection
// state, the summary or the language changes, and in a new minute.
#pragma once

#include <QTimer>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace nv {

class GuardState;
class ProgressFacts;
class ProgressStoryCard;
class StatsDesk;
class WeekReportDesk;
class WeeklyReportCard;

class ProgressContent : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRefreshMs = 60'000;
    static constexpr qreal kBreakpoint = 900, kSideWidth = 376, kGap = 20, kKPIGap = 28;

    ProgressContent(GuardState& state, StatsDesk& stats, WeekReportDesk& reports, QWidget* parent = nullptr);

    const QTimer& refreshTimer() const { return m_refresh; }
    WeeklyReportCard* reportCard() const { return m_report; }
    // What the header's share button does (the screen opens the week card sheet).
    void setOnShare(std::function<void()> onShare) { m_onShare = std::move(onShare); }
    ProgressStoryCard* storyCard() const { return m_story; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ask();
    void redrawSoon();
    void redraw();
    QWidget* minutesCard(const ProgressFacts& facts);
    QWidget* streakCard(const ProgressFacts& facts);
    QWidget* focusCard(const ProgressFacts& facts);
    QWidget* weekCard(const ProgressFacts& facts);
    QWidget* split(QWidget* main, QWidget* side, const QString& name);
    QWidget* shareButton(QWidget* parent);

    GuardState& m_state;
    StatsDesk& m_stats;
    QVBoxLayout* m_column;
    QWidget* m_drawn = nullptr; // everything above the report card
    WeeklyReportCard* m_report;
    ProgressStoryCard* m_story;
    QTimer m_refresh;
    bool m_soon = false;
    // The minute the page was last drawn in (seconds since the epoch / 60).
    qint64 m_drawnMinute = -1;
    std::function<void()> m_onShare;
};

} // namespace nv
