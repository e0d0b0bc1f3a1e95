// The engine's statistics summary: its day and time zone, the streak, good
// days, today's focus score, the time won back this week against the first
// week, the day grid, the money spent this month and the improvement
// figures. Read leniently from the "summary" reply: an unreadable field is
// absent, never the whole summary.
#pragma once

#include "core/today/NVStatsGrid.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QTimeZone>
#include <QtGlobal>

#include <limits>
#include <optional>

namespace nv {

struct NVImprovement {
    std::optional<qint64> streak;
    std::optional<qint64> daysOnTrack7;
    std::optional<qint64> wonBackWeekSeconds;
    std::optional<qint64> thisWeekSeconds;
    std::optional<qint64> lastWeekSeconds;
    std::optional<qint64> firstWeekDay; // 1 to 7
    std::optional<qint64> wonBackTodaySeconds;
    std::optional<qint64> daysOnTrackTotal;
    bool operator==(const NVImprovement&) const = default;

    // None unless an object; an empty object gives every figure absent.
    static std::optional<NVImprovement> fromJson(const QJsonValue& value);
};

struct NVReclaimed {
    std::optional<QString> week;         // week key
    std::optional<QString> baselineWeek; // the first week, compared against
    qint64 baselineMinutes = 0;
    // The baseline's minutes for the part of the week gone by; the whole
    // baseline once the week is over.
    qint64 expectedMinutes = 0;
    std::optional<qint64> weekMinutes;
    qint64 reclaimedMinutes = 0; // at most kMostReclaimedMinutes
    bool operator==(const NVReclaimed&) const = default;

    // The most reclaimed minutes whose seconds still fit a whole number.
    static constexpr qint64 kMostReclaimedMinutes = std::numeric_limits<qint64>::max() / 60;

    // None unless an object with both "reclaimed_minutes" and "baseline_minutes",
    // the reclaimed ones not beyond kMostReclaimedMinutes.
    static std::optional<NVReclaimed> fromJson(const QJsonValue& value);

    // The label of the week's Monday ("Mon 2 Jun"), counted in `tz`.
    std::optional<QString> since(const QDateTime& now, const QTimeZone& tz) const;
    // "this week so far, since Mon 2 Jun" while the week runs, else its label.
    QString period(const QDateTime& now, const QTimeZone& tz) const;
};

struct NVStatsSummary {
    std::optional<QString> day;
    std::optional<QString> timezone; // a zone this system knows
    std::optional<qint64> streak;
    std::optional<qint64> goodDays;
    std::optional<qint64> focusScore; // 0 to 100
    std::optional<NVReclaimed> reclaimed;
    // The reply named the reclaimed figure at all, readable or not.
    bool saysReclaimed = false;
    std::optional<NVStatsGrid> grid;
    std::optional<QString> moneyMonth; // formatted by the engine
    std::optional<NVImprovement> improvement;
    bool operator==(const NVStatsSummary&) const = default;

    // The reply object, or its inner "summary"; none when it holds no figure.
    static std::optional<NVStatsSummary> fromJson(const QJsonObject& reply);

    // The summary's zone when it names one, else this computer's.
    static QTimeZone zoneOf(const std::optional<NVStatsSummary>& summary);
};

} // namespace nv
