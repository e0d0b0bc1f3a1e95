#include "core/scene/StreakChartModel.h"

#include "core/l10n/QuobiVoice.h"

#include <QLocale>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace nv {

namespace {

// Whole minutes of a count of seconds, halves away from zero; what is not a
// number reads as 0, and what no day holds stops at a day's worth of weeks.
int chartMinutes(double seconds)
{
    if (!std::isfinite(seconds))
        return 0;
    return int(std::lround(std::clamp(seconds / 60, -1e7, 1e7)));
}

double chartCap(double value)
{
    return std::isfinite(value) ? value : 0;
}

} // namespace

StreakChartModel::StreakChartModel(const QList<DayUsage>& week, const LimitSet& limits, const QDateTime& today,
                                   const QString& language)
{
    const double ytDaily = chartCap(limits.yt.daily), igDaily = chartCap(limits.ig.daily);
    limitMinutes = chartMinutes(ytDaily + igDaily);
    const QLocale names = language == QLatin1String("hi") ? QLocale(QStringLiteral("hi_IN")) : QLocale(QStringLiteral("en_GB"));
    const QString todayKey = today.toTimeZone(QTimeZone::systemTimeZone()).date().toString(QStringLiteral("yyyy-MM-dd"));
    const QList<DayUsage> last = week.size() > 7 ? week.mid(week.size() - 7) : week;
    for (const DayUsage& d : last) {
        Bar bar;
        bar.id = d.id;
        bar.minutes = chartMinutes(chartCap(d.yt) + chartCap(d.ig) + chartCap(d.vert));
        bar.isToday = d.id == todayKey;
        bar.over = !d.within(ytDaily, igDaily);
        const QDate date = QDate::fromString(d.id, QStringLiteral("yyyy-MM-dd"));
        if (date.isValid()) {
            // The narrow symbol, with Latin digits for Hindi as everywhere on these pages.
            bar.weekday = names.standaloneDayName(date.dayOfWeek(), QLocale::NarrowFormat);
        }
        bars.append(bar);
    }
}

int StreakChartModel::top() const
{
    int m = limitMinutes;
    for (const Bar& b : bars)
        m = std::max(m, b.minutes);
    return m >= 2 ? m : 1;
}

QuobiWords StreakChartModel::limitWords() const
{
    return {QStringLiteral("chart.limit"), {QuobiWords::Arg::string(QString::number(limitMinutes))}};
}

QString StreakChartModel::spoken(const Bar& bar, const QString& language)
{
    const QString day = bar.isToday ? QuobiVoice::say({QStringLiteral("chart.today"), {}}, language) : bar.weekday;
    return day + QStringLiteral(": ") + QString::number(bar.minutes) + QLatin1Char(' ')
           + QuobiVoice::say({QStringLiteral("unit.min"), {QuobiWords::Arg::integer(bar.minutes)}}, language);
}

} // namespace nv
