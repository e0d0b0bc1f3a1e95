// The streak page's chart of the last seven days: the minutes of YouTube,
// Instagram and their short videos each day, whether the day went over its
// limits, today's mark, the narrow weekday under each bar, and the daily
// limit the dashed line stands at.
#pragma once

#include "core/l10n/QuobiWords.h"
#include "core/protection/DayUsage.h"
#include "core/protection/LimitSet.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace nv {

struct StreakChartModel {
    struct Bar {
        QString id;
        int minutes = 0;
        bool isToday = false;
        bool over = false;
        QString weekday;
        bool operator==(const Bar&) const = default;
    };

    QList<Bar> bars;
    int limitMinutes = 0;

    StreakChartModel(const QList<DayUsage>& week, const LimitSet& limits, const QDateTime& today, const QString& language);

    // The scale's top in minutes: the limit or the highest day, never below 1.
    int top() const;
    // The dashed line's caption: both daily limits added up, as the bars add up both sites.
    QuobiWords limitWords() const;
    // "Tue: 12 min", or today's name for today.
    static QString spoken(const Bar& bar, const QString& language);

    bool operator==(const StreakChartModel&) const = default;
};

} // namespace nv
