/*
 * Turns one weekly report into the card's rows, in a fixed order. A figure the report lacks leaves
 * its row out, except for the refused attempts, whose row then says they were not counted. The
 * last value of a row is true only for the paid one.
 */
#include "core/todaydesks/WeeklyReportRow.h"

#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"
#include "core/today/NVReportWeeks.h"

#include <algorithm>

namespace nv {

QList<WeeklyReportRow> WeeklyReportRow::rows(const NVWeeklyReport& report)
{
    QList<WeeklyReportRow> out;
    // The report counts in minutes and NVFormat takes seconds: 90 becomes 5400.
    const auto duration = [](qint64 minutes) { return NVFormat::duration(double(minutes) * 60); };
    const auto words = [](qint64 minutes) { return NVFormat::durationWords(double(minutes) * 60); };

    if (report.totalMinutes)
        out.append({tr(report.complete ? QStringLiteral("mac.weekly.timeUsed") : QStringLiteral("mac.weekly.timeUsedSoFar")),
                    duration(*report.totalMinutes), words(*report.totalMinutes), false});

    if (report.daysWithinLimit && report.daysCounted) {
        const qint64 within = *report.daysWithinLimit, counted = *report.daysCounted;
        // With no day counted, a text of its own replaces "0 of 0".
        if (counted == 0)
            out.append({tr(QStringLiteral("mac.weekly.daysWithin")), tr(QStringLiteral("mac.weekly.noDay")), std::nullopt, false});
        else
            out.append({tr(QStringLiteral("mac.weekly.daysWithin")), tr(QStringLiteral("mac.weekly.xOfY"), within, counted),
                        tr(QStringLiteral("mac.weekly.xOfYDays"), within, counted), false});
    }

    // A reported count of 0 shows as 0, which stays distinct from a count that was not reported.
    if (report.stoppedReported && report.stoppedAttempts)
        out.append({tr(QStringLiteral("mac.weekly.refused")), QString::number(*report.stoppedAttempts),
                    tr(QStringLiteral("mac.weekly.refusedSpoken"), *report.stoppedAttempts), false});
    else
        out.append({tr(QStringLiteral("mac.weekly.refused")), tr(QStringLiteral("mac.weekly.notCounted")),
                    tr(QStringLiteral("mac.weekly.notCountedSpoken")), false});

    if (report.reclaimed)
        out.append({tr(QStringLiteral("mac.weekly.reclaimed")), duration(report.reclaimed->reclaimedMinutes),
                    words(report.reclaimed->reclaimedMinutes), false});

    // The row appears once either figure is present, even if it is empty or zero; with nothing
    // left to show, the value reads as 0 minutes. Money together with 0 wallet minutes shows the
    // money alone.
    if (report.moneySpent || report.walletMinutes) {
        QStringList parts;
        if (report.moneySpent && !report.moneySpent->isEmpty())
            parts << *report.moneySpent;
        if (report.walletMinutes && *report.walletMinutes > 0)
            parts << tr(QStringLiteral("mac.unit.min"), *report.walletMinutes);
        const QString value = parts.isEmpty() ? tr(QStringLiteral("mac.unit.min"), QStringLiteral("0")) : parts.join(u" · ");
        out.append({tr(QStringLiteral("mac.weekly.paid")), value, std::nullopt, true});
    }

    if (report.bestDay)
        out.append({tr(QStringLiteral("mac.weekly.bestDay")),
                    NVReportWeeks::dayLabel(report.bestDay->day) + u" · " + duration(report.bestDay->totalMinutes),
                    std::nullopt, false});

    // A week without locked days gets no row. The label falls back to 7 days when the report gives
    // no historyDays, and a single locked day has its own singular text.
    const qint64 locked = std::count_if(report.days.cbegin(), report.days.cend(), [](const auto& d) { return d.locked; });
    if (locked > 0)
        out.append({tr(QStringLiteral("mac.weekly.olderDays"), QString::number(report.historyDays.value_or(7))),
                    locked == 1 ? tr(QStringLiteral("mac.weekly.oneHidden")) : tr(QStringLiteral("mac.weekly.nHidden"), locked),
                    std::nullopt, false});
    return out;
}

} // namespace nv
