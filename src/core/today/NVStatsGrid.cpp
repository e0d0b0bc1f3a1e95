/*
 * Turns the grid array of a statistics reply into an ordered, capped list of day cells, and words
 * that list for speech and for a legend. fromJson establishes the order that the rest depends on:
 * unique days, ascending, with the cell in progress at the end. count skips that last cell, and
 * both spoken and legend take their figures from count, so the two texts agree on which statuses
 * occur.
 */
#include "core/today/NVStatsGrid.h"

#include "core/base/TextShape.h"
#include "core/engine/EFRead.h"

#include <QJsonArray>
#include <QSet>

#include <algorithm>

namespace nv {

namespace {

constexpr qsizetype kMaxDays = 30;

// Checks the shape and not the calendar. The fixed width, with year before month before day, is
// what lets the code below compare days as plain strings: "2025-06-09" < "2025-06-10".
std::optional<QString> dayKey(const QJsonValue& value)
{
    const auto text = EFRead::string(value);
    if (!text || !TextShape::fits(*text, QLatin1String("9999-99-99")))
        return std::nullopt;
    return text;
}

} // namespace

QString NVStatsGrid::rawValue(NVGridStatus status)
{
    switch (status) {
    case NVGridStatus::within:
        return QStringLiteral("within");
    case NVGridStatus::over:
        return QStringLiteral("over");
    case NVGridStatus::off:
        return QStringLiteral("off");
    case NVGridStatus::none:
        break;
    }
    return QStringLiteral("none");
}

std::optional<NVGridStatus> NVStatsGrid::statusFromRaw(const QString& raw)
{
    // Searches through rawValue, so each status has its spelling in one place; a new status must
    // be added to this list as well as to the switch.
    for (const NVGridStatus status : {NVGridStatus::within, NVGridStatus::over, NVGridStatus::off, NVGridStatus::none}) {
        if (rawValue(status) == raw)
            return status;
    }
    return std::nullopt;
}

std::optional<NVStatsGrid> NVStatsGrid::fromJson(const QJsonObject& reply)
{
    const QJsonValue inner = reply.value(QStringLiteral("summary"));
    // Accepts a wrapped reply or the summary itself; NVStatsSummary::fromJson passes in the object
    // it has already unwrapped.
    const QJsonObject summary = inner.isObject() ? inner.toObject() : reply;
    const QJsonValue grid = summary.value(QStringLiteral("grid"));
    if (!grid.isArray())
        return std::nullopt;

    NVStatsGrid out;
    QSet<QString> taken;
    for (const QJsonValue& element : grid.toArray()) {
        if (!element.isObject())
            continue;
        const QJsonObject cell = element.toObject();
        const auto day = dayKey(cell.value(QStringLiteral("day")));
        if (!day || taken.contains(*day))
            continue;
        // The first cell for a day wins, even if its status cannot be read; a later duplicate does
        // not replace it.
        taken.insert(*day);
        const auto status = statusFromRaw(EFRead::string(cell.value(QStringLiteral("status"))).value_or(QString()));
        // An unknown or missing status becomes none, so the day keeps its place in the grid.
        out.days << NVGridDay{*day, status.value_or(NVGridStatus::none)};
    }
    std::stable_sort(out.days.begin(), out.days.end(), [](const NVGridDay& a, const NVGridDay& b) { return a.day < b.day; });

    // Days after today go before the cap below is applied, otherwise they would take up places
    // that belong to past days.
    if (const auto today = dayKey(summary.value(QStringLiteral("day")))) {
        out.days.erase(std::remove_if(out.days.begin(), out.days.end(), [&](const NVGridDay& d) { return d.day > *today; }),
                       out.days.end());
        out.today = today;
    }
    if (out.days.isEmpty())
        return std::nullopt;
    // Without a readable day in the summary, the newest cell stands in as today.
    if (!out.today)
        out.today = out.days.last().day;
    // Keeps the newest days: of 35 cells the first 5 are dropped.
    if (out.days.size() > kMaxDays)
        out.days = out.days.mid(out.days.size() - kMaxDays);
    out.fromServer = true;
    return out;
}

qsizetype NVStatsGrid::count(NVGridStatus status) const
{
    // Stepping back from end() needs at least one cell. The last one is left out by its position,
    // without a look at its date.
    if (days.isEmpty())
        return 0;
    return std::count_if(days.begin(), days.end() - 1, [&](const NVGridDay& d) { return d.status == status; });
}

QString NVStatsGrid::spoken() const
{
    QStringList parts;
    parts << QString::number(count(NVGridStatus::within)) + QStringLiteral(" within the limit");
    // Within and over are named even at zero; the other two statuses are mentioned only if they
    // occur.
    parts << QString::number(count(NVGridStatus::over)) + QStringLiteral(" over");
    if (const qsizetype off = count(NVGridStatus::off); off > 0)
        parts << QString::number(off) + QStringLiteral(" with protection off");
    if (const qsizetype none = count(NVGridStatus::none); none > 0)
        parts << QString::number(none) + QStringLiteral(" with no record");
    // The number of days includes today's cell while the counts do not: 4 within and 2 over plus
    // today make "Last 7 days".
    return QStringLiteral("Last ") + QString::number(days.size()) + QStringLiteral(" days: ") + parts.join(QStringLiteral(", "))
        + (days.isEmpty() ? QStringLiteral(".") : QStringLiteral(", today in progress."));
}

QString NVStatsGrid::legend() const
{
    QStringList entries = {QStringLiteral("solid = within"), QStringLiteral("hatched = over")};
    if (count(NVGridStatus::off) > 0)
        entries << QStringLiteral("struck through = protection off");
    if (count(NVGridStatus::none) > 0)
        entries << QStringLiteral("faint = no record");
    entries << QStringLiteral("outlined = today");
    QString text = entries.join(QStringLiteral(" · "));
    // There is a first letter to raise because the list starts out with fixed entries.
    text[0] = text[0].toUpper();
    return text + u'.';
}

} // namespace nv
