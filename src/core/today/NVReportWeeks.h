// The week arithmetic of the engine's statistics: ISO 8601 week keys
// ("2025-W23") and day keys ("2025-06-03") counted in the statistics time
// zone, steps between weeks, the weeks the weekly report may page through,
// and the short English labels ("Week 23 · 2 – 8 Jun", "Tue 3 Jun").
// No state; nothing fails loudly: an unreadable key gives nothing, an empty
// list or the key itself.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <optional>

namespace nv::NVReportWeeks {

struct YearWeek {
    int year = 0;
    int week = 0;
    bool operator==(const YearWeek&) const = default;
};

struct Day {
    QString key;  // yyyy-MM-dd
    QString name; // Mon ... Sun
    bool operator==(const Day&) const = default;
};

// The most weeks `available` ever lists.
inline constexpr int kMaxWeeks = 80;

// Exactly "dddd-Wdd" with the week in 1...53.
std::optional<YearWeek> parse(const QString& key);
QString week(const QDateTime& date, const QTimeZone& tz);
// Local midnight of the week's Monday; none for a week the year does not have.
std::optional<QDateTime> start(const QString& key, const QTimeZone& tz);
std::optional<QString> shift(const QString& key, int weeks, const QTimeZone& tz);
QList<Day> days(const QString& key, const QTimeZone& tz);
QString dayKey(const QDateTime& date, const QTimeZone& tz);
// Counted in UTC, so it never depends on the person's zone; an unreadable key comes back as it is.
QString dayLabel(const QString& key);
std::optional<QString> range(const QString& key, const QTimeZone& tz, const QDateTime& now);
QString label(const QString& key, const QTimeZone& tz, const QDateTime& now);
// Newest first: this week, then every earlier week that still reaches into
// the last `historyDays` days (never fewer than 7), at most kMaxWeeks.
QStringList available(const QDateTime& now, const QTimeZone& tz, qint64 historyDays);

// The British English locale of every label.
QLocale labelLocale();

} // namespace nv::NVReportWeeks
