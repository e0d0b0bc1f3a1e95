/*
 * Converts between moments, ISO week keys and the labels shown for them. Keys are checked in two
 * stages: parse looks at the shape and the week number, and monday then finds the date and rejects
 * a week its year does not have. The functions that take a week key build on that Monday, and
 * moments are moved into the given time zone before their date is taken. available puts the pieces
 * together, stepping back with shift and measuring each week's end.
 */
#include "core/today/NVReportWeeks.h"

#include "core/base/TextShape.h"

#include <QLocale>

#include <algorithm>

namespace nv::NVReportWeeks {

namespace {

const QString kDayFormat = QStringLiteral("yyyy-MM-dd");

QString weekKeyOf(const QDate& date)
{
    int year = 0;
    // The year comes from weekNumber, not from the date, because the two differ around New Year:
    // 2024-12-30 belongs to 2025-W01.
    const int number = date.weekNumber(&year);
    return QString::asprintf("%04d-W%02d", year, number);
}

// The Monday of a week key, when the week exists.
std::optional<QDate> monday(const QString& key)
{
    const std::optional<YearWeek> yw = parse(key);
    if (!yw)
        return std::nullopt;
    // 4 January lies in week 1 of its ISO year. For 2025-W23 it is a Saturday, so going back 5
    // days gives Monday 2024-12-30, and 22 weeks on is 2025-06-02. Year 0000 fits the key's shape
    // but is stopped here, since QDate has no year 0.
    const QDate jan4(yw->year, 1, 4);
    if (!jan4.isValid())
        return std::nullopt;
    const QDate first = jan4.addDays(1 - jan4.dayOfWeek());
    const QDate date = first.addDays(qint64(yw->week - 1) * 7);
    // Week 53 of a year with 52 weeks lands in the next year's week 1.
    if (!date.isValid() || weekKeyOf(date) != key)
        return std::nullopt;
    return date;
}

QString formatted(const QDate& date, const QString& format)
{
    return labelLocale().toString(date, format);
}

} // namespace

QLocale labelLocale()
{
    return QLocale(QStringLiteral("en_GB"));
}

std::optional<YearWeek> parse(const QString& key)
{
    if (!TextShape::fits(key, QLatin1String("9999-W99")))
        return std::nullopt;
    const int year = key.left(4).toInt();
    const int number = key.right(2).toInt();
    // Week 53 is let through for any year; whether the year has one is settled in monday.
    if (number < 1 || number > 53)
        return std::nullopt;
    return YearWeek{year, number};
}

QString week(const QDateTime& date, const QTimeZone& tz)
{
    // The zone is applied before the date is taken: 23:30 UTC on Sunday 2025-06-01 is already
    // Monday in a zone two hours ahead, so the key is 2025-W23 there and 2025-W22 in UTC.
    return weekKeyOf(date.toTimeZone(tz).date());
}

std::optional<QDateTime> start(const QString& key, const QTimeZone& tz)
{
    const std::optional<QDate> date = monday(key);
    if (!date)
        return std::nullopt;
    // startOfDay gives the first moment that exists on that day, which is later than 00:00 where a
    // clock change skips midnight.
    const QDateTime midnight = date->startOfDay(tz);
    if (!midnight.isValid())
        return std::nullopt;
    return midnight;
}

std::optional<QString> shift(const QString& key, int weeks, const QTimeZone& tz)
{
    // A start implies a Monday, so this check is what allows monday(key) to be dereferenced below;
    // days and range rely on the same rule.
    if (!start(key, tz))
        return std::nullopt;
    // The target week's Thursday always lies in its own week-numbering year.
    const QDate thursday = monday(key)->addDays(qint64(weeks) * 7 + 3);
    if (!thursday.isValid())
        return std::nullopt;
    // Shifting 2025-W01 by -1 goes from Monday 2024-12-30 to Thursday 2024-12-26, which gives
    // 2024-W52.
    return weekKeyOf(thursday);
}

QList<Day> days(const QString& key, const QTimeZone& tz)
{
    QList<Day> out;
    if (!start(key, tz))
        return out;
    const QDate first = *monday(key);
    for (int i = 0; i < 7; ++i) {
        const QDate date = first.addDays(i);
        if (date.isValid())
            out.append({date.toString(kDayFormat), formatted(date, QStringLiteral("ddd"))});
    }
    return out;
}

QString dayKey(const QDateTime& date, const QTimeZone& tz)
{
    return date.toTimeZone(tz).date().toString(kDayFormat);
}

QString dayLabel(const QString& key)
{
    const QDate date = QDate::fromString(key, kDayFormat);
    if (!date.isValid())
        return key;
    return formatted(date, QStringLiteral("ddd d MMM"));
}

std::optional<QString> range(const QString& key, const QTimeZone& tz, const QDateTime& now)
{
    if (!start(key, tz))
        return std::nullopt;
    const QDate s = *monday(key);
    const QDate e = s.addDays(6);
    if (!e.isValid())
        return std::nullopt;
    const QString separator = QStringLiteral(" \u2013 ");
    // A week across New Year shows the year on both ends: 2025-W01 reads "30 Dec 24 – 5 Jan 25".
    if (s.year() != e.year())
        return formatted(s, QStringLiteral("d MMM yy")) + separator + formatted(e, QStringLiteral("d MMM yy"));
    // The first day drops its month when both ends share it: "2 – 8 Jun", but "30 Jun – 6 Jul".
    // The year follows only if it is not the current one in the given zone.
    QString text = s.month() == e.month() ? formatted(s, QStringLiteral("d")) : formatted(s, QStringLiteral("d MMM"));
    text += separator + formatted(e, QStringLiteral("d MMM"));
    if (s.year() != now.toTimeZone(tz).date().year())
        text += u' ' + QString::number(s.year());
    return text;
}

QString label(const QString& key, const QTimeZone& tz, const QDateTime& now)
{
    const std::optional<YearWeek> yw = parse(key);
    const std::optional<QString> span = range(key, tz, now);
    if (!yw || !span)
        return key;
    return QStringLiteral("Week ") + QString::number(yw->week) + QStringLiteral(" \u00b7 ") + *span;
}

QStringList available(const QDateTime& now, const QTimeZone& tz, qint64 historyDays)
{
    QStringList weeks{week(now, tz)};
    // Far more than the list can hold, and small enough to stay a valid date.
    const qint64 window = std::clamp<qint64>(historyDays, 7, 100'000);
    const QDateTime oldest = now.addSecs(-window * 86'400);
    while (weeks.size() < kMaxWeeks) {
        const std::optional<QString> previous = shift(weeks.last(), -1, tz);
        if (!previous)
            break;
        const std::optional<QDateTime> begins = start(*previous, tz);
        if (!begins)
            break;
        // A week ends where the next Monday begins. With 7 days of history at noon on Wednesday
        // 2025-06-11, the limit is noon on 4 June: 2025-W23 ends on 9 June and is listed, 2025-W22
        // ended on 2 June and stops the loop. A week ending exactly at the limit is left out.
        const QDateTime ends = monday(*previous)->addDays(7).startOfDay(tz);
        if (!ends.isValid() || !(ends > oldest))
            break;
        weeks.append(*previous);
    }
    return weeks;
}

} // namespace nv::NVReportWeeks
