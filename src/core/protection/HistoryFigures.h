// The figures of the usage history as the refresh pass shows them, worked out
// again only when the history, the day, the time zone, the limits, the day's
// adjustment or the language changed. The pass runs every 5 seconds and the
// history holds every day the engine kept; most passes find it unchanged.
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
    };

    const Figures& of(const QJsonObject& history, const QDateTime& now, const QTimeZone& zone,
                      const LimitSet& limits, const std::optional<NVDayAdjust>& adjust);

private:
    struct Key {
        QJsonObject history;
        QDate today;
        QByteArray zone;
        LimitSet limits;
        std::optional<NVDayAdjust> adjust;
        QString locale;
        bool operator==(const Key&) const = default;
    };
    std::optional<Key> m_key;
    Figures m_figures;
};

} // namespace nv
