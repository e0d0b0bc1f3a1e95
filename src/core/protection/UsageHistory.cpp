/*
 * Builds day rows from the engine's usage history and computes the streak, the good days and the
 * weekly change from them. figures ties it together: it loads both weeks with the same time and
 * zone, fills in today's limits, and only then computes the progress, so the good days see the
 * adjusted rows. The lists must run oldest first, because the last row is taken as the newest day.
 */
#include "core/protection/UsageHistory.h"

#include "core/protection/DayKey.h"
#include "core/protection/EngineTime.h"
#include "core/widgets/NVOnTrack.h"

#include <QDate>
#include <QLocale>
#include <QSet>

namespace nv::UsageHistory {

QList<DayUsage> days(const QJsonObject& history, int from, int to, const QDateTime& now, const QTimeZone& zone)
{
    QList<DayUsage> out;
    // The calendar date in the zone, stepped by calendar days: never ±86,400 s.
    const QDate today = now.toTimeZone(zone).date();
    // Counts down to and including `to`, so 6 and 0 give seven rows. A day without a record still
    // gets a row, made from an empty object; `from` below `to` gives an empty list.
    for (int n = from; n >= to; --n) {
        const QDate date = today.addDays(-n);
        const QString id = DayKey::of(date);
        const QString label = QLocale().toString(date, QStringLiteral("ddd d MMM"));
        out.append(DayUsage::from(id, label, history.value(id).toObject()));
    }
    return out;
}

QList<DayUsage> withTodaysBudgets(QList<DayUsage> days, const std::function<double(double)>& budget,
                                  const LimitSet& limits, const QString& today)
{
    // Only a last row that really is today is filled in; a list that ends on another day comes
    // back unchanged.
    if (!budget || days.isEmpty() || days.last().id != today)
        return days;
    DayUsage& last = days.last();
    if (!last.ytLimit)
        last.ytLimit = budget(limits.yt.daily);
    if (!last.igLimit)
        last.igLimit = budget(limits.ig.daily);
    return days;
}

double total(const QList<DayUsage>& days)
{
    double sum = 0;
    for (const DayUsage& d : days)
        sum += d.yt + d.ig + d.vert;
    return sum;
}

std::optional<QString> firstDay(const QJsonObject& history)
{
    // QJsonObject keeps its keys sorted.
    if (history.isEmpty())
        return std::nullopt;
    return history.constBegin().key();
}

Streak streak(const QList<DayUsage>& week, const QList<DayUsage>& lastWeek, const std::optional<QString>& firstDay,
              double daily, std::optional<double> igDaily)
{
    if (!firstDay)
        return {};
    // With no rows for this week, the last row of the week before stands in as today.
    const QList<DayUsage>& newest = week.isEmpty() ? lastWeek : week;
    if (newest.isEmpty())
        return {};
    const QString today = newest.last().id;

    const QList<DayUsage> all = lastWeek + week;
    NVOnTrack::History map;
    QSet<QString> ids;
    for (const DayUsage& d : all) {
        map.insert(d.id, d.onTrackDay());
        ids.insert(d.id);
    }
    const QString earliest = all.first().id;
    // The run starts at the later of the first recorded day and the first loaded day, so days
    // before the first use are left out.
    const QString start = *firstDay < earliest ? earliest : *firstDay;

    const NVOnTrack::Result r = NVOnTrack::run(map, start, today, daily, igDaily.value_or(daily), 7);
    Streak s{r.streak, false};
    // The history begins inside the loaded days, so no earlier day could lengthen the streak.
    if (earliest == *firstDay || *firstDay > earliest)
        return s;
    // A today that is not on track yet is added as one day of its own, or it would spoil the
    // comparison. With 14 loaded days, a streak of 11, 2 rest days and such a today make 14, so
    // `more` is set.
    const int unfinishedToday = r.days.isEmpty() || r.days.last().status != NVOnTrack::Status::onTrack ? 1 : 0;
    s.more = r.streak > 0 && int(r.restDays.size()) + r.streak + unfinishedToday >= int(ids.size());
    return s;
}

Progress progress(const QList<DayUsage>& week, const QList<DayUsage>& lastWeek,
                  const std::optional<QString>& firstDay, double daily, std::optional<double> igDaily)
{
    Progress p;
    p.streak = streak(week, lastWeek, firstDay, daily, igDaily).days;
    double thisWeek = 0;
    for (const DayUsage& d : week) {
        // Days before the first use never count as good, and without a first day none do; their
        // seconds still enter the weekly sum.
        if (firstDay && !(d.id < *firstDay) && d.within(daily, igDaily))
            ++p.good;
        thisWeek += d.yt + d.ig + d.vert;
    }
    double last = 0;
    for (const DayUsage& d : lastWeek)
        last += d.yt + d.ig + d.vert;
    // 5400 seconds after 3600 give 50. After a week without use there is nothing to divide by, so
    // any use counts as 100 and none leaves 0.
    if (last > 0)
        p.delta = (thisWeek - last) / last * 100;
    else if (thisWeek > 0)
        p.delta = 100;
    return p;
}

Figures figures(const QJsonObject& history, const QDateTime& now, const QTimeZone& zone, const LimitSet& limits,
                const std::function<double(double)>& budget)
{
    Figures f;
    // The key must come from the same `now` and zone as the rows, or today's row would not be
    // recognised.
    f.week = withTodaysBudgets(days(history, 6, 0, now, zone), budget, limits, DayKey::of(now, zone));
    f.lastWeek = days(history, 13, 7, now, zone);
    // Taken from the whole history, not the fortnight, so that streak can tell whether use began
    // before the loaded days.
    f.firstDay = firstDay(history);
    f.progress = progress(f.week, f.lastWeek, f.firstDay, limits.yt.daily, limits.ig.daily);
    f.blockedToday = f.week.isEmpty() ? 0 : f.week.last().blocked;
    for (const DayUsage& d : f.week)
        f.blockedWeek = EngineTime::saturatingAdd(f.blockedWeek, d.blocked);
    return f;
}

} // namespace nv::UsageHistory
