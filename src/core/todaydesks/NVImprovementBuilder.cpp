#include "core/todaydesks/NVImprovementBuilder.h"

#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"
#include "core/protection/GuardState.h"
#include "core/protection/UsageHistory.h"
#include "core/todaydesks/NVWidgetMoods.h"

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace nv {

namespace NVImprovementBuilder {

namespace {

using Improvement = NVWidgetSnapshot::Improvement;
using Mark = Improvement::Day::Mark;

double total(const DayUsage& d)
{
    return d.yt + d.ig + d.vert;
}

// The day's weekday in UTC, whatever the machine's zone; the key itself when it is no date.
QString weekday(const QString& key, QLocale::FormatType format, const QString& language)
{
    const QDate date = QDate::fromString(key, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return key;
    const QLocale locale(language == QLatin1String("hi") ? QStringLiteral("hi_IN") : QStringLiteral("en_GB"));
    return locale.dayName(date.dayOfWeek(), format);
}

QList<DayUsage> pastDays(const NVImprovementInput& in)
{
    QList<DayUsage> past;
    for (qsizetype i = 0; i + 1 < in.week.size(); ++i)
        if (in.fromFirstDay(in.week[i]))
            past.append(in.week[i]);
    return past;
}

qint64 roundedHalfAway(double value)
{
    return qint64(std::round(value));
}

} // namespace

QString duration(double seconds, const QString& language)
{
    // A day's worth of minutes is far below any limit; the cap only keeps the cast defined.
    const double rounded = std::isfinite(seconds) ? std::round(seconds / 60.0) : 0;
    const qint64 m = rounded > 0 ? qint64(std::min(rounded, 1e15)) : 0;
    const auto text = [](qint64 n) { return QString::number(n); };
    if (m < 60)
        return tr(QStringLiteral("widget2.duration.m"), text(m), inLanguage(language));
    if (m % 60 == 0)
        return tr(QStringLiteral("widget2.duration.h"), text(m / 60), inLanguage(language));
    return tr(QStringLiteral("widget2.duration.hm"), text(m / 60), text(m % 60), inLanguage(language));
}

qint64 daysOnTrack(const NVImprovementInput& in)
{
    if (in.daysOnTrackTotal)
        return std::max<qint64>(*in.daysOnTrackTotal, 0);
    qint64 good = in.signedIn && in.serverGoodDays ? *in.serverGoodDays : in.localGoodDays;
    good = std::max<qint64>(good, 0);
    const bool todayCounts = !in.week.isEmpty() && in.fromFirstDay(in.week.last()) && in.within(in.week.last());
    const qint64 rest = good - (todayCounts ? 1 : 0);
    if (rest < 0)
        return 0;
    return std::min<qint64>(rest, pastDays(in).size());
}

QString spoken(const Improvement::Words& w)
{
    QStringList parts;
    const auto add = [&](const std::optional<QString>& text) {
        if (text)
            parts << *text;
    };
    add(w.start ? w.start : std::optional<QString>(w.main));
    add(w.streak);
    add(w.better ? w.better : w.firstWeek);
    add(w.wonBack);
    add(w.wonBackToday);
    add(w.best);
    add(w.todayWithin);
    return parts.join(QStringLiteral(". "));
}

Improvement make(const NVImprovementInput& in)
{
    const auto t = [&](const QString& key, const QStringList& args = {}) {
        QuobiStrings::Args list;
        for (const QString& a : args)
            list.append(QuobiStrings::Arg::text(a));
        return trArgs(key, list, in.language);
    };
    const auto digits = [](qint64 n) { return QString::number(n); };
    Improvement b;
    const qsizetype n = in.week.size();
    for (qsizetype i = 0; i < n; ++i) {
        const DayUsage& d = in.week[i];
        Mark mark = Mark::none;
        if (in.fromFirstDay(d))
            mark = !in.within(d) ? Mark::off : i == n - 1 ? Mark::today : Mark::on;
        b.days.append({d.id, weekday(d.id, QLocale::NarrowFormat, in.language), mark});
    }
    const std::optional<DayUsage> today = n ? std::optional<DayUsage>(in.week.last()) : std::nullopt;
    b.todayWithin = today && in.fromFirstDay(*today) && in.within(*today);
    const qint64 d = daysOnTrack(in);
    b.daysOnTrack7 = d;
    if (in.reclaimed) {
        const qint64 s = in.reclaimed->reclaimedMinutes * 60;
        if (s >= 60)
            b.wonBackWeekSeconds = double(s);
    }
    b.thisWeekSeconds = UsageHistory::total(in.week);
    if (!in.reclaimed && in.firstDay && n) {
        const auto first = std::find_if(in.week.begin(), in.week.end(), [&](const DayUsage& day) { return in.fromFirstDay(day); });
        if (first != in.week.end() && !(*in.firstDay < in.week.first().id))
            b.firstWeekDay = n - (first - in.week.begin());
    }
    if (in.firstDay && !in.lastWeek.isEmpty() && !b.firstWeekDay && in.fromFirstDay(in.lastWeek.first()))
        b.lastWeekSeconds = UsageHistory::total(in.lastWeek);
    const QList<DayUsage> past = pastDays(in);
    if (past.size() >= 2) {
        const DayUsage* best = &past.first();
        for (const DayUsage& day : past)
            if (total(day) < total(*best))
                best = &day;
        b.bestDay = best->id;
        b.bestDayMinutes = roundedHalfAway(total(*best) / 60.0);
    }
    const bool startCase = !in.firstDay || (today && today->id == *in.firstDay);
    b.streak = in.streak;
    b.streakMore = in.streakMore;
    b.signedIn = in.signedIn;

    Improvement::Words& w = b.words;
    w.language = in.language;
    w.eyebrow = t(in.daysOnTrackTotal ? QStringLiteral("mac.widget.eyebrowAll") : QStringLiteral("widget2.eyebrow"));
    w.unit = t(d == 1 ? QStringLiteral("widget2.unit.one") : QStringLiteral("widget2.unit.other"));
    w.main = t(d == 1 ? QStringLiteral("widget2.onTrack.one") : QStringLiteral("widget2.onTrack.other"), {digits(d)});
    if (startCase)
        w.start = t(QStringLiteral("widget2.start"));
    else if (d == 0)
        w.start = t(QStringLiteral("widget2.fresh"));
    if (in.streak >= 2)
        w.streak = t(QStringLiteral("widget2.streak"), {digits(in.streak) + (in.streakMore ? QStringLiteral("+") : QString())});
    if (b.wonBackWeekSeconds)
        w.wonBack = t(QStringLiteral("widget2.wonBack"), {duration(*b.wonBackWeekSeconds, in.language)});
    if (b.bestDay)
        w.best = t(QStringLiteral("widget2.best"), {weekday(*b.bestDay, QLocale::LongFormat, in.language)});
    if (b.firstWeekDay)
        w.firstWeek = t(QStringLiteral("widget2.firstWeek"), {digits(*b.firstWeekDay)});
    if (b.lastWeekSeconds && *b.lastWeekSeconds > 0 && *b.lastWeekSeconds > b.thisWeekSeconds) {
        const qint64 p = roundedHalfAway((*b.lastWeekSeconds - b.thisWeekSeconds) / *b.lastWeekSeconds * 100);
        if (p >= 1)
            w.better = t(QStringLiteral("widget2.better"), {digits(p)});
    }
    w.thisWeek = t(QStringLiteral("widget2.thisWeek"), {duration(b.thisWeekSeconds, in.language)});
    w.thisWeekLabel = t(QStringLiteral("widget2.thisWeekLabel"));
    w.thisWeekValue = duration(b.thisWeekSeconds, in.language);
    w.lastWeekLabel = t(QStringLiteral("widget2.lastWeekLabel"));
    if (b.lastWeekSeconds)
        w.lastWeekValue = duration(*b.lastWeekSeconds, in.language);
    if (b.todayWithin && !startCase)
        w.todayWithin = t(QStringLiteral("widget2.todayWithin"));
    if (!in.signedIn)
        w.signIn = t(QStringLiteral("widget2.signIn"));
    w.open = t(QStringLiteral("widget2.open"));
    w.notAnswering = t(QStringLiteral("widget2.notAnswering"));
    w.notSetUp = t(QStringLiteral("widget2.notSetUp"));
    w.notSetUpHint = t(QStringLiteral("widget2.notSetUpHint"));
    if (in.wonBackTodaySeconds && *in.wonBackTodaySeconds >= 60)
        w.wonBackToday = t(QStringLiteral("mac.today.wonBackToday"), {duration(double(*in.wonBackTodaySeconds), in.language)});
    w.spoken = spoken(w);

    if (!in.deepPresets.isEmpty()) {
        const auto q = [&](const QString& key, const QuobiStrings::Args& args) {
            return QuobiLocale::text(key, args, in.language);
        };
        w.deepTitle = q(QStringLiteral("focus.mode.deep"), {});
        QList<Improvement::DeepPreset> presets;
        for (const int m : in.deepPresets)
            presets.append({m, q(QStringLiteral("focus.min"), {QuobiStrings::Arg::text(digits(m))}),
                            q(QStringLiteral("focus2.presetA11y"), {QuobiStrings::Arg::number(m)})});
        w.deepPresets = presets;
    }

    // The widget program makes a timeline entry at each time an area opens again.
    for (const auto& [app, until] : in.resting)
        b.resting.append({t(QStringLiteral("today2.restingNow"), {app, NVFormat::clockOn(until, in.now)}), until});

    const auto [values, numbers] = NVWidgetMoods::signalsOf(in, in.now, in.focusRunning);
    const QString dayKey = today ? today->id : GuardState::dayKey(in.now);
    const int hour = in.now.toLocalTime().time().hour();
    if (const auto pick = NVWidgetMoods::pick(values, dayKey, hour, in.language, in.cheekyOn, numbers, NVWidgetMoods::table()))
        b.mood = Improvement::Mood{pick->id, pick->image, pick->line, pick->shortLine, pick->lock};
    return b;
}

} // namespace NVImprovementBuilder

} // namespace nv
