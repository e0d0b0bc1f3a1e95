#include "core/protection/HistoryFigures.h"

#include <QLocale>

namespace nv {

const HistoryFigures::Figures& HistoryFigures::of(const QJsonObject& history, const QDateTime& now,
                                                  const QTimeZone& zone, const LimitSet& limits,
                                                  const std::optional<NVDayAdjust>& adjust)
{
    // The same file read twice gives the same object, so the history compares
    // in one step while it is unchanged.
    Key key{history, now.toTimeZone(zone).date(), zone.id(), limits, adjust, QLocale().name()};
    if (m_key && *m_key == key)
        return m_figures;
    const auto budget = adjust ? std::function<double(double)>([a = *adjust](double s) { return a.budget(s); })
                               : std::function<double(double)>();
    m_figures.usage = UsageHistory::figures(history, now, zone, limits, budget);
    m_figures.days = NVOnTrack::days(history);
    m_key = std::move(key);
    return m_figures;
}

} // namespace nv
