/*
 * Turns a streak and a best run into the finished texts, figures and milestone marks of one page,
 * and lays out a month as day cells. The constructor limits both numbers first and builds the rest
 * from the limited values, so the texts agree with each other. The calendar and the weekday names
 * are static and work apart from an instance; both start the week on Monday, so their columns line
 * up.
 */
#include "core/scene/StreakPageModel.h"

#include "core/scene/StoryBook.h"

#include <QLocale>

#include <algorithm>

namespace nv {

namespace {

QuobiWords streakWords(const char* key, QList<QuobiWords::Arg> args = {})
{
    return {QLatin1String(key), std::move(args)};
}

// Limiting happens in 64 bits, before the narrowing to int, so a huge count becomes 1,000,000
// instead of wrapping and a negative one becomes 0.
int streakDays(qint64 n)
{
    return int(std::clamp<qint64>(n, 0, 1'000'000));
}

} // namespace

// The constructor repeats these day counts when it looks for the next goal. Change both together,
// or no milestone may be marked as next.
const QList<std::pair<int, QString>>& StreakPageModel::milestoneDays()
{
    static const QList<std::pair<int, QString>> table = {
        {3, QStringLiteral("prop_05_golden_feather_streak")},
        {7, QStringLiteral("prop_09_crown")},
        {14, QStringLiteral("couple_03_snuggled_on_branch")},
        {30, QStringLiteral("couple_01_cheek_to_cheek")},
        {100, QStringLiteral("prop_06_golden_wing_trophy")},
    };
    return table;
}

StreakPageModel::StreakPageModel(qint64 streakIn, qint64 bestIn, const QSet<QString>& found, bool walletRuns)
    : secrets(found, walletRuns)
{
    using A = QuobiWords::Arg;
    const int s = streakDays(streakIn);
    // A stored best can lag behind the running streak; with a streak of 9 and a best of 7 the page
    // shows 9 for both.
    const int b = std::max(streakDays(bestIn), s);
    int next = 100;
    // Takes the first goal still ahead: a streak of 10 gives 14, and 7 gives 14 too, as a goal
    // reached is done. From 30 on it stays 100.
    for (int d : {3, 7, 14, 30})
        if (d > s) {
            next = d;
            break;
        }
    streak = s;
    best = b;
    title = streakWords("streak.title");
    sub = streakWords("streak.sub");
    daysFree = streakWords("streak.daysFree", {A::integer(s)});
    bestLine = streakWords("streak.best", {A::integer(b), A::integer(next)});
    storyTitle = streakWords("storyPage.title");
    storyCount = streakWords("streak.storyCount", {A::string(QString::number(StoryBook::openCount(s, b))),
                                                   A::string(QString::number(StoryBook::chapters().size()))});
    journeyTitle = streakWords("streak.journey");
    journeyText = streakWords("streak.journeyText");
    // With a streak of 10, days 3 and 7 are done and 14 is next. From 100 on, the test s < next
    // keeps the last milestone from being both done and next.
    for (const auto& [d, image] : milestoneDays())
        milestones.append({d, image, streakWords("streak.msDays", {A::integer(d)}), s >= d, d == next && s < next});
    share = streakWords("share.title");
    preview = streakWords("streak.preview");
    friends = streakWords("friends.title");
    skyImage = streakIn >= 14 ? QStringLiteral("couple_02_flying_together") : QStringLiteral("quobi_08_flying_free");
    skyLabel = streakWords("streak.a11y.quobi");
}

QList<StreakDayCell> StreakPageModel::calendar(qint64 streakIn, const QDateTime& today, const QTimeZone& timeZone)
{
    // The time zone decides which day is today, so the same moment can fall in different months
    // for two zones.
    const QDate date = today.toTimeZone(timeZone).date();
    if (!date.isValid())
        return {};
    const QDate first(date.year(), date.month(), 1);
    if (!first.isValid())
        return {};
    QList<StreakDayCell> cells;
    // Qt counts Monday as 1, so the blanks before a Monday are none and before a Sunday six.
    for (int i = 1; i < first.dayOfWeek(); ++i)
        cells.append(StreakDayCell{});
    // Limited on both sides so that the subtractions below can't overflow.
    const qint64 streak = std::clamp<qint64>(streakIn, -1'000'000, 1'000'000);
    const qint64 t = date.day();
    // The run counts today: a streak of 5 on the 10th gives f = 6 and m = 5, so 6 to 9 are free
    // and 5 is missed. A run older than the month puts m below 1, and no cell is missed.
    const qint64 f = t - std::max<qint64>(streak - 1, 0);
    const qint64 m = t - streak;
    for (int d = 1; d <= first.daysInMonth(); ++d) {
        StreakDayCell cell;
        cell.day = d;
        if (d == t)
            cell.kind = StreakDayCell::Kind::today;
        else if (d < t && d >= f) {
            cell.kind = StreakDayCell::Kind::free;
            cell.label = streakWords("streak.a11y.day", {QuobiWords::Arg::string(QString::number(d))});
        } else if (streak > 0 && d == m)
            cell.kind = StreakDayCell::Kind::missed;
        else
            cell.kind = StreakDayCell::Kind::plain;
        cells.append(cell);
    }
    return cells;
}

QStringList StreakPageModel::weekdays(const QString& language)
{
    const QLocale locale(language);
    QStringList names;
    for (int d = 1; d <= 7; ++d) {
        QString name = locale.standaloneDayName(d, QLocale::ShortFormat);
        if (name.isEmpty())
            name = locale.dayName(d, QLocale::ShortFormat);
        // One missing name empties the whole list, so a caller gets seven names or none and no
        // header slips under the wrong column.
        if (name.isEmpty())
            return {};
        names.append(name);
    }
    return names;
}

} // namespace nv
