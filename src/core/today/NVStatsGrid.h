// The day-by-day grid of the engine's statistics summary: for each recent day
// whether the person stayed within the limit, went over, had protection off,
// or left no record. At most the last 30 days up to today; the last cell is
// today's, still in progress, and never counted.
#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace nv {

enum class NVGridStatus { within, over, off, none };

struct NVGridDay {
    QString day; // yyyy-MM-dd
    NVGridStatus status = NVGridStatus::none;
    bool operator==(const NVGridDay&) const = default;
};

struct NVStatsGrid {
    std::optional<QString> today;
    QList<NVGridDay> days; // ascending, unique, none after today
    bool fromServer = false;

    bool operator==(const NVStatsGrid&) const = default;

    // Reads an inner "summary" object when there is one; none without a usable day.
    static std::optional<NVStatsGrid> fromJson(const QJsonObject& reply);

    // Days with the status, today's cell left out.
    qsizetype count(NVGridStatus status) const;
    // "Last 7 days: 4 within the limit, 2 over, today in progress."
    QString spoken() const;
    // "Solid = within · hatched = over · outlined = today."
    QString legend() const;

    static QString rawValue(NVGridStatus status);
    static std::optional<NVGridStatus> statusFromRaw(const QString& raw);
};

} // namespace nv
