#include "core/protection/HistoryFigures.h"

#include <QLocale>

#include <functional>

namespace nv {

namespace {

UsageHistory::Figures usageOf(const QJsonObject& history, const QDateTime& now, const QTimeZone& zone,
                              const LimitSet& limits, const std::optional<NVDayAdjust>& adjust)
{
    const auto budget = adjust ? std::function<double(double)>([a = *adjust](double s) { return a.budget(s); })
                               : std::function<double(double)>();
    return UsageHistory::figures(history, now, zone, limits, budget);
}

} // namespace

HistoryFigures::Figures HistoryFigures::fromScratch(const QJsonObject& history, const QDateTime& now,
                                                    const QTimeZone& zone, const LimitSet& limits,
                                                    const std::optional<NVDayAdjust>& adjust)
{
    return {usageOf(history, now, zone, limits, adjust), NVOnTrack::days(history)};
}

const HistoryFigures::Figures& HistoryFigures::of(const QJsonObject& history, const QDateTime& now,
                                                  const QTimeZone& zone, const LimitSet& limits,
                                                  const std::optional<NVDayAdjust>& adjust)
{
    Inputs inputs{now.toTimeZone(zone).date(), zone.id(), limits, adjust, QLocale().name()};
    // The same reading of the state file gives the same object, which
    // compares in one step; an equal history from a new reading is kept in
    // its place so the next pass compares in one step again.
    const bool sameHistory = m_history && *m_history == history;
    if (sameHistory)
        m_history = history;
    m_daysReadLast = 0;
    if (sameHistory && m_inputs == inputs)
        return m_figures;
    if (!sameHistory)
        followDays(history);
    m_figures.usage = usageOf(history, now, zone, limits, adjust);
    m_inputs = std::move(inputs);
    return m_figures;
}

void HistoryFigures::followDays(const QJsonObject& history)
{
    // Both sides are in key order: walk them together, reading again only the
    // entries that are new or differ from the last reading's.
    const QJsonObject old = m_history.value_or(QJsonObject());
    NVOnTrack::History& days = m_figures.days;
    auto was = old.constBegin();
    for (auto it = history.constBegin(); it != history.constEnd(); ++it) {
        const QString key = it.key();
        while (was != old.constEnd() && was.key() < key) {
            days.remove(was.key());
            ++was;
        }
        const bool known = was != old.constEnd() && was.key() == key;
        if (known && was.value() == it.value()) {
            ++was;
            continue;
        }
        if (known)
            ++was;
        ++m_daysReadLast;
        if (const auto day = NVOnTrack::day(it.value()))
            days.insert(key, *day);
        else
            days.remove(key);
    }
    for (; was != old.constEnd(); ++was)
        days.remove(was.key());
    m_history = history;
}

} // namespace nv
