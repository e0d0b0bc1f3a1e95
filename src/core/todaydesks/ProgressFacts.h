// The progress page's figures, chart rows and sentences, derived from the
// day records of the last two weeks, the engine's statistics summary while
// it is fresh, the clock and the interface language. Nothing is stored:
// each member is worked out when read, so the page shows the moment it is
// drawn. Without a summary every member falls back to the local records.
//
// Two weeks meet here. The week the protection state keeps, its seven day
// records ending today, is the week of the minutes chart and the week card
// (its span, days within, best day and the comparison with the seven days
// before). The engine counts its reclaimed time over the calendar week from
// Monday; while the summary has that figure, the header names that week and
// its sentence counts that week's days.
#pragma once

#include "core/display/NVWeekRow.h"
#include "core/protection/DayUsage.h"
#include "core/protection/LimitSet.h"
#include "core/today/NVStatsGrid.h"
#include "core/today/NVStatsSummary.h"
#include "core/todaydesks/TodayFacts.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>
#include <utility>

namespace nv {

class GuardState;

class ProgressFacts {
public:
    // What the facts read of the protection state.
    struct Source {
        QList<DayUsage> week;     // the last seven days, oldest first, today last
        QList<DayUsage> lastWeek; // the seven before
        std::optional<QString> firstDay;
        LimitSet limits;
        double weekTotal = 0;     // over `week`
        double lastWeekTotal = 0; // over `lastWeek`
        qint64 blockedWeek = 0;   // over `week`
        bool linked = false;
        bool sharedBudget = false;
        TodayFacts::Streak streak;

        // The streak is taken at the clock's time, as the Today page counts it.
        static Source of(const GuardState& state, const std::optional<NVStatsSummary>& summary);
    };
    struct Run {
        QString text;
        bool strong = false;
        bool operator==(const Run&) const = default;
    };
    struct Title {
        QString plain;
        QString italic;
        bool operator==(const Title&) const = default;
    };
    struct WeekDay {
        QString key;
        QString name;
        std::optional<DayUsage> usage;
    };
    struct Within {
        qint64 within = 0;
        qint64 counted = 0;
        bool operator==(const Within&) const = default;
    };

    ProgressFacts(Source source, std::optional<NVStatsSummary> summary, QDateTime now, QString language);
    // The application's state and the statistics desk's summary while it is fresh.
    static ProgressFacts of(const GuardState& state, const QDateTime& now, const QString& language);

    const Source& source() const { return m_source; }
    const QDateTime& now() const { return m_now; }
    const QString& language() const { return m_language; }

    QTimeZone timeZone() const;
    // The day keys of the `count` calendar days that end with the one holding `now`, oldest first.
    static QStringList lastDays(const QDateTime& now, int count, const QTimeZone& zone = QTimeZone::systemTimeZone());
    std::optional<QString> reclaimedWeek() const;
    // The span of the seven days kept ("8 – 14 Dec").
    QString weekRange() const;
    QString eyebrow() const;
    Title title() const;
    QList<Run> sentence() const;
    QList<WeekDay> days(const QString& weekKey) const;
    // The seven days kept that stayed within the limit, of those counted.
    Within withinThisWeek() const;
    QList<NVWeekRow> weekRows() const;
    NVStatsGrid grid() const;
    QList<NVStreakDay> streakDays() const;
    QString streakSummary() const;
    // Empty when the three daily limits add up to nothing: no score has a meaning then.
    QList<qint64> focusByDay() const;
    QString focusSummary() const;
    std::optional<QString> bestDay() const;
    QString weekVersusLast() const;
    bool sharedNote() const { return m_source.linked && m_source.sharedBudget; }

    static Within within(const QList<DayUsage>& records, const std::optional<QString>& firstDay, double daily,
                         double igDaily);
    static QString verdict(Within within, const QString& language);
    static QList<Run> sentenceParts(const std::optional<NVReclaimed>& reclaimed, const std::optional<QString>& since,
                                    const QString& verdict, const QString& language);
    static QString legend(const NVStatsGrid& grid, const QString& language);
    static Title titleInDigits(double seconds, const QString& language);
    static Title inWords(double seconds);
    // English words below 100, digits from there.
    static QString number(qint64 n);

private:
    struct LabelParts {
        QString weekday;
        qint64 day = 0;
        QString month;
    };
    static LabelParts parts(const DayUsage& record);
    static bool counted(const DayUsage& record, const std::optional<QString>& firstDay);
    QString say(const QString& key, const QString& english, const QStringList& args = {}) const;
    // Both weeks by day key, this week's record winning.
    QHash<QString, DayUsage> byDay() const;
    qint64 allowanceSeconds() const;

    Source m_source;
    std::optional<NVStatsSummary> m_summary;
    QDateTime m_now;
    QString m_language;
};

} // namespace nv
