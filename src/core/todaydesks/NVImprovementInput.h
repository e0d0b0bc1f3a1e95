// Everything the progress block is worked out from: this week's and last
// week's use, the limits, the streak, the good-day counts, the time won
// back, sign-in, the language and the moment. Filled from the protection
// state for one build of the block.
#pragma once

#include "core/protection/DayUsage.h"
#include "core/today/NVStatsSummary.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace nv {

struct NVImprovementInput {
    QList<DayUsage> week;     // in date order; the last entry is today
    QList<DayUsage> lastWeek; // in date order
    std::optional<QString> firstDay;
    double daily = 900;
    std::optional<double> igDaily;
    qint64 streak = 0;
    std::optional<qint64> daysOnTrackTotal;
    bool streakMore = false;
    QList<int> deepPresets;
    qint64 localGoodDays = 0;
    std::optional<qint64> serverGoodDays;
    std::optional<NVReclaimed> reclaimed;
    std::optional<qint64> wonBackTodaySeconds;
    bool signedIn = false;
    QList<QPair<QString, QDateTime>> resting;
    QString language = QStringLiteral("en");
    QDateTime now;
    bool focusRunning = false;
    bool cheekyOn = false;

    // The day is on or after the user's first day (never without one).
    bool fromFirstDay(const DayUsage& day) const { return firstDay && !(day.id < *firstDay); }
    bool within(const DayUsage& day) const { return day.within(daily, igDaily); }
};

} // namespace nv
