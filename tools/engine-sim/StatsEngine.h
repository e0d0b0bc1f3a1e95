// The stand-in's statistics: account ops "summary" and "weekly-report"
// (seven days of the week asked for, the current one when none, days older
// than its 396 days of history locked, with the weekly e-mail part when the
// e-mail setting is given), the summary
// day (the streak, the time won back this week against a first week of 420
// minutes, the last seven days' grid, the improvement figures and this
// machine's time zone), unless a test sets the whole answer. Engines below
// version 35 do not know the op ("unknown_operation"). One lock guards the
// state, since the server answers on its own thread.
//
// Every figure comes from the one story of days that the state file's history
// tells too (SimStory.h), with today's minutes what the day's use says so far.
#pragma once

#include "tools/engine-sim/EngineSim.h"

#include <QDate>
#include <QMutex>

#include <functional>
#include <optional>

namespace nv::sim {

// The story's days: since `firstDay` (none: 60 days before today), with `todayMinutes` for today.
struct StatsHistory {
    std::optional<QDate> firstDay;
    qint64 todayMinutes = 0;
};

class StatsEngine {
public:
    // `now`: the engine's clock in seconds since 1970 (the system's when empty).
    explicit StatsEngine(EngineSim& sim, std::function<qint64()> now = {});
    ~StatsEngine();

    // The summary object in place of the worked-out one; none goes back.
    void setSummary(const std::optional<QJsonObject>& summary);
    // The first day the engine counted; none: 60 days back.
    void setFirstDay(const std::optional<QDate>& day);
    // Today's minutes so far (the day's use); none counts none.
    void setTodayMinutes(std::function<qint64()> minutes);
    void refuse(const QString& code);
    // Where the report's e-mail part comes from (the weekly e-mail setting); none leaves it out.
    void setWeeklyEmail(std::function<QJsonObject()> email);
    void clearRefusals();
    int asked() const;

    using History = StatsHistory;
    // The summary of the day that holds `now`, in the system's time zone.
    static QJsonObject dayOf(qint64 now, const History& history = {});
    static constexpr int kHistoryDays = 396;
    static constexpr qint64 kLimitMinutes = 30;
    // The report of a week ("2025-W23"); days before the history kept back from `today` are locked.
    static QJsonObject weekOf(const QString& week, const QDate& today = {}, const History& history = {});

private:
    Answer summary();
    Answer weeklyReport(const Request& request);
    // Counts the ask; the answer of an old engine or a refusal a test asked for. Wants the lock held.
    std::optional<Answer> refusalHeld(const QString& op);

    EngineSim& m_sim;
    std::function<qint64()> m_now;
    mutable QMutex m_lock;
    History historyHeld() const;

    std::optional<QJsonObject> m_summary;
    std::optional<QDate> m_firstDay;
    std::function<qint64()> m_todayMinutes;
    Refusals m_refusals;
    std::function<QJsonObject()> m_email;
    int m_asked = 0;
};

} // namespace nv::sim
