// This week and last week from the engine's usage history, and the figures
// drawn from them: the on-track streak (and whether it may reach back beyond
// the loaded fortnight), this week's good days and the change against last
// week. Days are calendar days in the given time zone, so a daylight-saving
// change never skips or repeats one.
#pragma once

#include "core/protection/DayUsage.h"
#include "core/protection/LimitSet.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QTimeZone>

#include <functional>
#include <optional>

namespace nv::UsageHistory {

// One record per day from `from` days ago down to `to` days ago, oldest first.
QList<DayUsage> days(const QJsonObject& history, int from, int to, const QDateTime& now,
                     const QTimeZone& zone = QTimeZone::systemTimeZone());

// Today's row with the day's adjusted limits where the engine recorded none.
// `budget` is the day's adjustment applied to a daily limit; none without one.
QList<DayUsage> withTodaysBudgets(QList<DayUsage> days, const std::function<double(double)>& budget,
                                  const LimitSet& limits, const QString& today);

// The seconds of a list of days, all sectors together.
double total(const QList<DayUsage>& days);

// The smallest day key of the history.
std::optional<QString> firstDay(const QJsonObject& history);

struct Streak {
    int days = 0;
    // The streak covers every loaded day, so it may go on before them.
    bool more = false;
    bool operator==(const Streak&) const = default;
};

Streak streak(const QList<DayUsage>& week, const QList<DayUsage>& lastWeek, const std::optional<QString>& firstDay,
              double daily, std::optional<double> igDaily);

struct Progress {
    int streak = 0;
    int good = 0;
    // This week's use against last week's, in percent.
    double delta = 0;
    bool operator==(const Progress&) const = default;
};

Progress progress(const QList<DayUsage>& week, const QList<DayUsage>& lastWeek,
                  const std::optional<QString>& firstDay, double daily, std::optional<double> igDaily);

// Everything one look at the history gives: this week (the last seven days,
// today's row with the day's adjusted limits), last week (the seven before),
// the first day of use, the streak and week figures, and the blocked openings
// today and over this week's seven days. Without a state file, pass an empty
// history and no budget.
struct Figures {
    QList<DayUsage> week;
    QList<DayUsage> lastWeek;
    std::optional<QString> firstDay;
    Progress progress;
    qint64 blockedToday = 0;
    qint64 blockedWeek = 0;
    bool operator==(const Figures&) const = default;
};

Figures figures(const QJsonObject& history, const QDateTime& now, const QTimeZone& zone, const LimitSet& limits,
                const std::function<double(double)>& budget);

} // namespace nv::UsageHistory
