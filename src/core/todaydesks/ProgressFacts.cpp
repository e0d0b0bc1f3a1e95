/*
 * Computes the figures and sentences of the progress page from a copy of the protection state and
 * the engine's optional summary. Where the summary carries reclaimed time or a grid, those lead;
 * otherwise the text and the grid come from the day records of this week and last. The header,
 * title and sentence turn on the same question, whether reclaimed time is there, so they speak of
 * the same span. Day lists run from oldest to newest with today last, and several methods rely on
 * that order. Days before the first counted day are left out of verdicts, scores and the best day.
 */
#include "core/todaydesks/ProgressFacts.h"

#include "core/l10n/NVFormat.h"
#include "core/l10n/QuobiLocale.h"
#include "core/protection/DayKey.h"
#include "core/protection/GuardState.h"
#include "core/today/NVReportWeeks.h"
#include "core/today/ProgressWords.h"
#include "core/todaydesks/StatsDesk.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>

namespace nv {

namespace {

// Cells in the locally built grid. Only the newest kColouredDays of them can get a status from the
// records; the older ones stay without one.
constexpr int kGridDays = 30;
constexpr int kColouredDays = 14;
constexpr int kAverageDays = 7;

qint64 nearest(double value)
{
    // Halves round away from zero, so 2.5 gives 3. Infinity and NaN give 0, because casting them
    // to an integer is undefined.
    return std::isfinite(value) ? qint64(std::round(value)) : 0;
}

double used(const DayUsage& d)
{
    return d.yt + d.ig + d.vert;
}

QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

using ProgressWords::texts;

} // namespace

// Gathers the figures in one go, so that the methods work on one fixed picture and don't go back
// to the state between two sentences.
ProgressFacts::Source ProgressFacts::Source::of(const GuardState& state, const std::optional<NVStatsSummary>& summary)
{
    Source s;
    s.week = state.week();
    s.lastWeek = state.lastWeek();
    s.firstDay = state.firstDay();
    s.limits = state.limits();
    s.weekTotal = state.weekTotal();
    s.lastWeekTotal = state.lastWeekTotal();
    s.blockedWeek = state.blockedWeek();
    s.linked = state.account().linked;
    s.sharedBudget = state.sharedBudget();
    s.streak = TodayFacts(state, QDateTime::currentDateTime(), summary).streak();
    return s;
}

ProgressFacts::ProgressFacts(Source source, std::optional<NVStatsSummary> summary, QDateTime now, QString language)
    : m_source(std::move(source)), m_summary(std::move(summary)), m_now(std::move(now)), m_language(std::move(language))
{
}

ProgressFacts ProgressFacts::of(const GuardState& state, const QDateTime& now, const QString& language)
{
    // Fetched once and used twice, so the streak and the other figures rest on the same summary.
    const std::optional<NVStatsSummary> summary = StatsDesk::shared().summary();
    return ProgressFacts(Source::of(state, summary), summary, now, language);
}

QString ProgressFacts::say(const QString& key, const QString& english, const QStringList& args) const
{
    return ProgressWords::say(key, texts(args), english, m_language);
}

ProgressFacts::LabelParts ProgressFacts::parts(const DayUsage& record)
{
    // "Tue 6 Jan" gives "Tue", 6 and "Jan". Missing pieces don't fail: "Tue" alone gives day 0 and
    // an empty month.
    const QStringList pieces = record.label.split(u' ', Qt::SkipEmptyParts);
    LabelParts p;
    p.weekday = pieces.value(0);
    bool ok = false;
    const qint64 day = pieces.value(1).toLongLong(&ok);
    p.day = ok ? day : 0;
    p.month = pieces.value(2);
    return p;
}

bool ProgressFacts::counted(const DayUsage& record, const std::optional<QString>& firstDay)
{
    // Compares the day keys as text, which works because a year-month-day key sorts like its date.
    // Without a first day no record counts.
    return firstDay && record.id >= *firstDay;
}

QTimeZone ProgressFacts::timeZone() const
{
    return NVStatsSummary::zoneOf(m_summary);
}

QStringList ProgressFacts::lastDays(const QDateTime& now, int count, const QTimeZone& zone)
{
    // Calendar days, not 24-hour steps: a clock change skips or repeats no day.
    const QDate today = now.toTimeZone(zone).date();
    QStringList keys;
    // Oldest first, today last: a count of 3 on 2 March 2026 gives the keys of 28 February, 1
    // March and 2 March.
    for (int back = count - 1; back >= 0; --back)
        keys << DayKey::of(today.addDays(-back));
    return keys;
}

// Empty means there is no reclaimed time, and the callers then fall back to the seven days kept.
// Reclaimed time that names no week is taken to belong to the current one.
std::optional<QString> ProgressFacts::reclaimedWeek() const
{
    if (!m_summary || !m_summary->reclaimed)
        return std::nullopt;
    return m_summary->reclaimed->week.value_or(NVReportWeeks::week(m_now, timeZone()));
}

QString ProgressFacts::weekRange() const
{
    if (m_source.week.isEmpty())
        return {};
    const LabelParts a = parts(m_source.week.first()), b = parts(m_source.week.last());
    // The month is printed once when both ends share it: "5 – 11 Jan", but "29 Dec – 4 Jan". The
    // check above keeps first() and last() off an empty list.
    const QString start = a.month == b.month ? QString::number(a.day) : QString::number(a.day) + u' ' + a.month;
    return ProgressWords::dayLabel(start + u" – " + QString::number(b.day) + u' ' + b.month, m_language);
}

QString ProgressFacts::eyebrow() const
{
    const QString key = QStringLiteral("mac.prog.eyebrow"), english = QStringLiteral("Progress · Week %1$@ · %2$@");
    // The engine's reclaimed time is counted over its calendar week, so the
    // header names that week; without it, this week's number over the seven days kept.
    if (const std::optional<QString> week = reclaimedWeek()) {
        const auto parsed = NVReportWeeks::parse(*week);
        // The range is asked for only when the key parses, so a span also guarantees `parsed`. A
        // key that gives no span is shown as it stands.
        const auto span = parsed ? NVReportWeeks::range(*week, timeZone(), m_now) : std::nullopt;
        if (!span)
            return QStringLiteral("Progress · ") + *week;
        return say(key, english, {QString::number(parsed->week), ProgressWords::dayLabel(*span, m_language)});
    }
    // QDate counts ISO weeks, so the first days of January can belong to week 52 or 53 of the year
    // before.
    const int isoWeek = m_now.toTimeZone(QTimeZone::systemTimeZone()).date().weekNumber();
    return say(key, english, {QString::number(isoWeek), weekRange()});
}

ProgressFacts::Title ProgressFacts::title() const
{
    // Reclaimed minutes are turned into seconds so that both sources take the same path. A
    // reclaimed time of 0 still wins over the week's total; what counts is that it is there.
    const double seconds = m_summary && m_summary->reclaimed ? double(m_summary->reclaimed->reclaimedMinutes) * 60
                                                             : m_source.weekTotal;
    return m_language == u"en" ? inWords(seconds) : titleInDigits(seconds, m_language);
}

QString ProgressFacts::number(qint64 n)
{
    static const std::array<const char*, 20> ones{"zero",    "one",     "two",       "three",    "four",
                                                  "five",    "six",     "seven",     "eight",    "nine",
                                                  "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                                  "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static const std::array<const char*, 10> tens{"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy",
                                                  "eighty", "ninety"};
    if (n < 0)
        return QStringLiteral("zero");
    if (n < 20)
        return QString::fromLatin1(ones[size_t(n)]);
    if (n < 100) {
        // 42 gives "forty" and "-two", 40 just "forty". The two empty entries of `tens` aren't
        // read, since numbers below 20 have returned already.
        QString word = QString::fromLatin1(tens[size_t(n / 10)]);
        if (n % 10 != 0)
            word += u'-' + QString::fromLatin1(ones[size_t(n % 10)]);
        return word;
    }
    // From 100 on the number is written in digits.
    return QString::number(n);
}

ProgressFacts::Title ProgressFacts::inWords(double seconds)
{
    // Rounded to whole minutes before it is split, so 3,570 seconds (59.5 minutes) become 60 and
    // read "One hour." and not "Sixty minutes." Negative time counts as 0 and gives "Zero
    // minutes."
    const qint64 m = std::max<qint64>(0, nearest(seconds / 60));
    const QString hours = m >= 60 && m < 120 ? QStringLiteral("one hour") : number(m / 60) + QStringLiteral(" hours");
    const QString minutes = m % 60 == 1 ? QStringLiteral("one minute") : number(m % 60) + QStringLiteral(" minutes");
    if (m <= 59)
        return {{}, capitalised(minutes) + u'.'};
    if (m % 60 == 0)
        return {{}, capitalised(hours) + u'.'};
    // Only a mix of hours and minutes fills the first part: 7,500 seconds are 125 minutes, so "Two
    // hours, " and "five minutes." The shorter forms leave it empty and put their text in the
    // second.
    return {capitalised(hours) + QStringLiteral(", "), minutes + u'.'};
}

ProgressFacts::Title ProgressFacts::titleInDigits(double seconds, const QString& language)
{
    const qint64 m = std::max<qint64>(0, nearest(seconds / 60));
    // Full hours keep their zero minutes here: 120 minutes pass on 2 and 0, where the wording in
    // English would drop the minutes.
    if (m > 59)
        return {{}, QuobiLocale::text(QStringLiteral("time.hm"), texts({QString::number(m / 60), QString::number(m % 60)}),
                                      language)};
    return {{}, QuobiLocale::text(QStringLiteral("time.m"), texts({QString::number(m)}), language)};
}

QHash<QString, DayUsage> ProgressFacts::byDay() const
{
    QHash<QString, DayUsage> out;
    // This week goes in last, and insert() replaces, so its record wins for a day found in both
    // lists.
    for (const QList<DayUsage>* list : {&m_source.lastWeek, &m_source.week})
        for (const DayUsage& d : *list)
            out.insert(d.id, d);
    return out;
}

QList<ProgressFacts::WeekDay> ProgressFacts::days(const QString& weekKey) const
{
    const QHash<QString, DayUsage> records = byDay();
    QList<WeekDay> out;
    for (const NVReportWeeks::Day& d : NVReportWeeks::days(weekKey, timeZone())) {
        const auto found = records.constFind(d.key);
        // A day without a record stays in the list with no usage, so that a caller can tell it
        // from a day with zero use.
        out.append({d.key, d.name, found == records.constEnd() ? std::nullopt : std::optional<DayUsage>(*found)});
    }
    return out;
}

ProgressFacts::Within ProgressFacts::within(const QList<DayUsage>& records, const std::optional<QString>& firstDay,
                                            double daily, double igDaily)
{
    Within w;
    for (const DayUsage& d : records) {
        // Skipped before either count, so days before the first one neither help nor harm the
        // verdict.
        if (!counted(d, firstDay))
            continue;
        ++w.counted;
        if (d.within(daily, igDaily))
            ++w.within;
    }
    return w;
}

ProgressFacts::Within ProgressFacts::withinThisWeek() const
{
    return within(m_source.week, m_source.firstDay, m_source.limits.yt.daily, m_source.limits.ig.daily);
}

QString ProgressFacts::verdict(Within within, const QString& language)
{
    // Has to be asked first: with no counted days 0 equals 0, and the next test would praise an
    // empty week.
    if (within.counted == 0)
        return ProgressWords::say(QStringLiteral("mac.prog.verdict.empty"), {},
                                  QStringLiteral("Your week fills in from tonight."), language);
    if (within.within == within.counted)
        return ProgressWords::say(QStringLiteral("mac.prog.verdict.all"), {},
                                  QStringLiteral("Every day so far is within the limit."), language);
    return ProgressWords::say(QStringLiteral("mac.prog.verdict.some"),
                              texts({QString::number(within.within), QString::number(within.counted)}),
                              QStringLiteral("%1$@ of %2$@ days within the limit."), language);
}

QList<ProgressFacts::Run> ProgressFacts::sentenceParts(const std::optional<NVReclaimed>& reclaimed,
                                                       const std::optional<QString>& since, const QString& verdict,
                                                       const QString& language)
{
    const auto w = [&](const char* key, const char* english, const QStringList& args = {}) {
        return ProgressWords::say(QString::fromLatin1(key), texts(args), QString::fromUtf8(english), language);
    };
    // The runs carry their own spaces and brackets and are meant to be joined without a separator.
    // The flag is true just for the duration between lead and ending, and the verdict closes the
    // last run in each form.
    if (!reclaimed)
        return {{w("mac.prog.used", "Used this week, all sectors, the last 7 days. ") + verdict, false}};
    const auto duration = [&](qint64 minutes) { return ProgressWords::duration(double(minutes) * 60, language); };
    // An expected time below the baseline means only part of the first week is compared. With 300
    // expected and 700 in the baseline, 300 stands as the flagged duration and 700 goes into the
    // text after it; with both at 700, the shorter form below names 700 once.
    if (reclaimed->expectedMinutes < reclaimed->baselineMinutes) {
        const QString lead =
            since ? w("mac.prog.soFar.since",
                      "Reclaimed this week so far, since %1$@, against the same part of your first week (", {*since})
                  : w("mac.prog.soFar", "Reclaimed this week so far, against the same part of your first week (");
        return {{lead, false},
                {duration(reclaimed->expectedMinutes), true},
                {w("mac.prog.soFar.after", " of its %1$@). ", {duration(reclaimed->baselineMinutes)}) + verdict, false}};
    }
    return {{w("mac.prog.reclaimed", "Reclaimed this week, against your first week ("), false},
            {duration(reclaimed->baselineMinutes), true},
            {w("mac.prog.reclaimed.after", "). ") + verdict, false}};
}

QList<ProgressFacts::Run> ProgressFacts::sentence() const
{
    // Beside the engine's reclaimed time, the days of its week; else the seven days kept.
    Within w;
    if (const std::optional<QString> week = reclaimedWeek()) {
        // Days of the engine's week without a record are left out, so days still to come don't
        // count as over the limit.
        QList<DayUsage> records;
        for (const WeekDay& d : days(*week))
            if (d.usage)
                records << *d.usage;
        w = within(records, m_source.firstDay, m_source.limits.yt.daily, m_source.limits.ig.daily);
    } else {
        w = withinThisWeek();
    }
    const std::optional<NVReclaimed> reclaimed = m_summary ? m_summary->reclaimed : std::nullopt;
    std::optional<QString> since;
    if (reclaimed)
        if (const auto s = reclaimed->since(m_now, timeZone()))
            since = ProgressWords::dayLabel(*s, m_language);
    return sentenceParts(reclaimed, since, verdict(w, m_language), m_language);
}

QList<NVWeekRow> ProgressFacts::weekRows() const
{
    struct Sector {
        const char* key;
        QString name;
        NVIconKind glyph;
        double limit;
        // A pointer to a member lets the one loop below read a different area's seconds from the
        // same record for each row.
        double DayUsage::* seconds;
    };
    const Sector sectors[] = {
        {"yt", QStringLiteral("YouTube"), NVIconKind::youtube, m_source.limits.yt.daily, &DayUsage::yt},
        {"ig", QStringLiteral("Instagram"), NVIconKind::instagram, m_source.limits.ig.daily, &DayUsage::ig},
        {"vert", say(QStringLiteral("mac.prog.sector.vert"), QStringLiteral("Shorts & Reels")), NVIconKind::verticals,
         m_source.limits.verticals, &DayUsage::vert},
    };
    QList<NVWeekRow> rows;
    for (const Sector& s : sectors) {
        NVWeekRow row;
        row.key = QString::fromLatin1(s.key);
        row.name = s.name;
        row.glyph = s.glyph;
        // The limit is cut to whole minutes while the use is rounded: a limit of 1,530 seconds
        // gives 25, a use of 90 seconds gives 2. A limit that isn't finite becomes 0.
        row.limitMinutes = std::isfinite(s.limit) ? qint64(s.limit / 60) : 0;
        row.language = m_language;
        for (qsizetype i = 0; i < m_source.week.size(); ++i) {
            const DayUsage& d = m_source.week[i];
            const LabelParts p = parts(d);
            // The last record is marked as today by its position alone, so the week has to arrive
            // oldest first.
            row.days.append({ProgressWords::dayLabel(p.weekday, m_language), p.day, nearest(d.*s.seconds / 60),
                             i == m_source.week.size() - 1, std::nullopt});
        }
        rows << row;
    }
    return rows;
}

NVStatsGrid ProgressFacts::grid() const
{
    // The engine's grid is taken whole and not mixed with local records.
    if (m_summary && m_summary->grid)
        return *m_summary->grid;
    const QHash<QString, DayUsage> records = byDay();
    NVStatsGrid g;
    g.today = GuardState::dayKey(m_now);
    const QStringList keys = lastDays(m_now, kGridDays);
    for (int back = kGridDays - 1; back >= 0; --back) {
        // `back` counts days before today while `keys` starts with the oldest: 29 reads keys[0], 0
        // reads keys[29], today.
        NVGridDay cell{keys[kGridDays - 1 - back], NVGridStatus::none};
        const auto found = records.constFind(cell.day);
        if (back < kColouredDays && found != records.constEnd() && counted(*found, m_source.firstDay)) {
            // Asked before the protection flag, so a day with protection off still shows as within
            // when its use stayed under the limits; "off" marks only days that went over.
            if (found->within(m_source.limits.yt.daily, m_source.limits.ig.daily))
                cell.status = NVGridStatus::within;
            else
                cell.status = found->protectionOff ? NVGridStatus::off : NVGridStatus::over;
        }
        g.days << cell;
    }
    return g;
}

QList<NVStreakDay> ProgressFacts::streakDays() const
{
    const NVStatsGrid g = grid();
    QList<NVStreakDay> out;
    for (qsizetype i = 0; i < g.days.size(); ++i) {
        // The last cell is today whatever its status says, as the day isn't over. An empty grid
        // gives an empty list.
        if (i == g.days.size() - 1) {
            out << NVStreakDay::today;
            continue;
        }
        switch (g.days[i].status) {
        case NVGridStatus::within: out << NVStreakDay::within; break;
        case NVGridStatus::over: out << NVStreakDay::over; break;
        case NVGridStatus::off: out << NVStreakDay::off; break;
        case NVGridStatus::none: out << NVStreakDay::none; break;
        }
    }
    return out;
}

QString ProgressFacts::legend(const NVStatsGrid& grid, const QString& language)
{
    if (language == u"en")
        return grid.legend();
    const auto w = [&](const char* key, const char* english) {
        return ProgressWords::say(QString::fromLatin1(key), {}, QString::fromUtf8(english), language);
    };
    const auto anyBeforeToday = [&](NVGridStatus status) {
        // Leaves today's cell out, so its status alone doesn't bring in a legend entry. Taking off
        // at most the list's size keeps the range valid for an empty grid.
        return std::any_of(grid.days.cbegin(), grid.days.cend() - std::min<qsizetype>(1, grid.days.size()),
                           [&](const NVGridDay& d) { return d.status == status; });
    };
    // Within, over and today are explained in any case; the other two marks only when an earlier
    // day shows them.
    QStringList pieces{w("mac.prog.legend.within", "solid = within"), w("mac.prog.legend.over", "hatched = over")};
    if (anyBeforeToday(NVGridStatus::off))
        pieces << w("mac.prog.legend.off", "struck through = protection off");
    if (anyBeforeToday(NVGridStatus::none))
        pieces << w("mac.prog.legend.none", "faint = no record");
    pieces << w("mac.prog.legend.today", "outlined = today");
    // The closing stop is looked up like the words, since languages differ in it; Hindi, for one,
    // ends a sentence with a danda.
    return pieces.join(u" · ") + w("mac.prog.stop", ".");
}

QString ProgressFacts::streakSummary() const
{
    const TodayFacts::Streak s = m_source.streak;
    const QString days = QString::number(s.days);
    QString line;
    // An open-ended count goes first, so it reads "or more" whatever its number. Zero takes the
    // plural form, "0 days in a row".
    if (s.more)
        line = say(QStringLiteral("mac.prog.streak.more"),
                   QStringLiteral("%1$@ or more days in a row within the limit, today included."), {days});
    else if (s.days == 1)
        line = say(QStringLiteral("mac.prog.streak.one"), QStringLiteral("1 day in a row within the limit, today included."));
    else
        line = say(QStringLiteral("mac.prog.streak.other"),
                   QStringLiteral("%1$@ days in a row within the limit, today included."), {days});
    // The legend is made from grid(), the same source as streakDays(), so the marks explained are
    // those of the cells drawn.
    return line + u' ' + legend(grid(), m_language);
}

qint64 ProgressFacts::allowanceSeconds() const
{
    const double total = m_source.limits.yt.daily + m_source.limits.ig.daily + m_source.limits.verticals;
    return std::isfinite(total) ? qint64(total) : 0;
}

QList<qint64> ProgressFacts::focusByDay() const
{
    const double total = m_source.limits.yt.daily + m_source.limits.ig.daily + m_source.limits.verticals;
    QList<qint64> scores;
    // Written as a negation so that NaN is caught as well as zero. The empty list guards the
    // division below and makes focusSummary() print its waiting text.
    if (!(total > 0) || !std::isfinite(total))
        return scores;
    for (const QList<DayUsage>* list : {&m_source.lastWeek, &m_source.week})
        for (const DayUsage& d : *list)
            if (counted(d, m_source.firstDay))
                scores << std::clamp<qint64>(nearest((1 - used(d) / total) * 100), 0, 100);
    return scores;
}

QString ProgressFacts::focusSummary() const
{
    const QList<qint64> scores = focusByDay();
    if (scores.isEmpty())
        return say(QStringLiteral("mac.prog.focus.empty"), QStringLiteral("Your scores fill in from tonight."));
    // Takes the newest seven scores, or as many as there are: 14 scores start at index 7, 3 scores
    // at index 0. The sum is divided by the number taken, so 80, 60 and 70 average 70 and missing
    // days don't pull it down.
    const QList<qint64> recent = scores.mid(std::max<qsizetype>(0, scores.size() - kAverageDays));
    double sum = 0;
    for (qint64 s : recent)
        sum += double(s);
    return say(QStringLiteral("mac.prog.focus.line"),
               QStringLiteral("Score = 100 × (1 − minutes today ÷ %1$@). Today: %2$@ · this week's average: %3$@."),
               {QString::number(allowanceSeconds() / 60), QString::number(scores.last()),
                QString::number(nearest(sum / double(recent.size())))});
}

std::optional<QString> ProgressFacts::bestDay() const
{
    // Today is never the best: it is not over.
    const DayUsage* best = nullptr;
    // Stops one short of the end, which is today; a week of one record or none thus has no best
    // day.
    for (qsizetype i = 0; i + 1 < m_source.week.size(); ++i) {
        const DayUsage& d = m_source.week[i];
        // The strict comparison keeps the earlier day when two are equal. A counted day with no
        // use at all qualifies and can't be beaten.
        if (counted(d, m_source.firstDay) && (!best || used(d) < used(*best)))
            best = &d;
    }
    if (!best)
        return std::nullopt;
    const LabelParts p = parts(*best);
    const QString label = QStringList{p.weekday, QString::number(p.day), p.month}.join(u' ');
    return ProgressWords::dayLabel(label, m_language) + u" · " + ProgressWords::duration(used(*best), m_language);
}

QString ProgressFacts::weekVersusLast() const
{
    const QString thisWeek = ProgressWords::duration(m_source.weekTotal, m_language);
    // No data covers a total of zero, and the negated test also catches NaN; either would spoil
    // the division below.
    if (!(m_source.lastWeekTotal > 0))
        return say(QStringLiteral("mac.prog.vsLast.noData"), QStringLiteral("%1$@ · last week has no data"), {thisWeek});
    // 5,400 seconds against 7,200 are -25 percent; a change of 0.4 percent rounds to 0 and is
    // printed without a sign.
    const qint64 change =
        nearest((m_source.weekTotal - m_source.lastWeekTotal) / m_source.lastWeekTotal * 100);
    // A fall is printed with the true minus sign, U+2212, before the positive number, since
    // QString::number() would write a hyphen.
    const QString changeText = change >= 1   ? u'+' + QString::number(change)
                               : change == 0 ? QStringLiteral("0")
                                             : QString(QChar(0x2212)) + QString::number(-change);
    return say(QStringLiteral("mac.prog.vsLast"), QStringLiteral("%1$@ against %2$@ · %3$@ %%"),
               {thisWeek, ProgressWords::duration(m_source.lastWeekTotal, m_language), changeText});
}

} // namespace nv
