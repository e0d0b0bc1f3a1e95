// The usage history's figures as the refresh pass shows them, kept between
// passes. The history holds every day the engine kept and the pass runs every
// 5 seconds: an unchanged history costs nothing, and a changed one costs the
// days that changed (usually today, or a new day appended). The week figures
// are worked out again only when the history, the day, the time zone, the
// limits, the day's adjustment or the language changed.
#pragma once

#include "core/protection/LimitSet.h"
#include "core/protection/UsageHistory.h"
#include "core/setup/NVDayAdjust.h"
#include "core/widgets/NVOnTrack.h"

#include <QDate>
#include <QJsonObject>
#include <QTimeZone>

#include <optional>

namespace nv {

class HistoryFigures {
public:
    struct Figures {
        UsageHistory::Figures usage;
        NVOnTrack::History days; // every recorded day, for the all-time count
        bool operator==(const Figures&) const = default;
    };

    const Figures& of(const QJsonObject& history, const QDateTime& now, const QTimeZone& zone,
                      const LimitSet& limits, const std::optional<NVDayAdjust>& adjust);

    // What `of` gives, worked out from nothing.
    static Figures fromScratch(const QJsonObject& history, const QDateTime& now, const QTimeZone& zone,
                               const LimitSet& limits, const std::optional<NVDayAdjust>& adjust);

    // Days whose entry was read again by the last `of` (for tests and the bench).
    int daysReadLast() const { return m_daysReadLast; }

private:
    struct Inputs {
        QDate today;
        QByteArray zone;
        LimitSet limits;
        std::optional<NVDayAdjust> adjust;
        QString locale;
        bool operator==(const Inputs&) const = default;
    };
    void followDays(const QJsonObject& history);

    std::optional<QJsonObject> m_history; // what the figures were worked out from
    std::optional<Inputs> m_inputs;
    Figures m_figures;
    int m_daysReadLast = 0;
};

} // namespace nv
