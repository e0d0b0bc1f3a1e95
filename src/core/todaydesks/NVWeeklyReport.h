// One ISO week's report from the engine: the minutes of each day and which
// stayed within the limit, the week's totals, the attempts protection stopped,
// the wallet's part, the time won back and the best day; and the outcome of
// asking for it (the report with the weekly e-mail's part, a sentence for the
// person, or an engine too old to give one). Read leniently: only an
// unreadable week fails the whole report.
#pragma once

#include "core/engine/ControlReply.h"
#include "core/settings/NVWeeklyEmail.h"
#include "core/today/NVStatsSummary.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace nv {

struct NVWeeklyReport {
    struct Day {
        QString day;
        qint64 weekday = 1; // 1 = Monday ... 7 = Sunday
        std::optional<qint64> totalMinutes;
        std::optional<bool> withinLimit;
        bool locked = false; // older than the history the engine keeps: no figures
        bool operator==(const Day&) const = default;
    };
    struct BestDay {
        QString day;
        qint64 totalMinutes = 0;
        bool operator==(const BestDay&) const = default;
    };

    QString week;
    std::optional<QString> timezone;
    std::optional<QString> startDay;
    std::optional<QString> endDay;
    bool complete = false;
    std::optional<qint64> limitMinutes;
    QList<Day> days;
    std::optional<qint64> totalMinutes;
    std::optional<qint64> daysWithinLimit;
    std::optional<qint64> daysCounted;
    std::optional<qint64> stoppedAttempts;
    bool stoppedReported = false;
    std::optional<qint64> walletMinutes;
    std::optional<QString> moneySpent;
    std::optional<NVReclaimed> reclaimed;
    std::optional<BestDay> bestDay;
    std::optional<qint64> historyDays;

    bool operator==(const NVWeeklyReport&) const = default;

    // The reply's "report" object, else the reply itself; none without a readable week.
    static std::optional<NVWeeklyReport> fromJson(const QJsonObject& reply);
};

struct NVWeeklyReportOutcome {
    enum class Kind { report, failed, needsEngine };
    Kind kind = Kind::needsEngine;
    std::optional<NVWeeklyReport> report;
    std::optional<NVReportEmail> email;
    QString message; // failed: a sentence for the person

    bool operator==(const NVWeeklyReportOutcome&) const = default;

    static NVWeeklyReportOutcome read(const ControlReply& reply);
};

} // namespace nv
