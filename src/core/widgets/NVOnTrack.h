// On-track days: whether a day stayed within the YouTube and Instagram limits
// (with a minute of grace), without paid time and with protection on; the
// streak walked back from today with its rest days; the verdicts on the last
// days; and the count of clean days since the first recorded one.
//
// Days travel as "yyyy-MM-dd" keys and compare as text, which is date order.
// Stepping a key by days uses the plain Gregorian calendar with no time zone,
// so a daylight-saving change never skips or repeats a key. Which day is today
// is the caller's choice.
#pragma once

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace nv::NVOnTrack {

enum class Status { onTrack, over, paid, off, rest, none };

QString rawValue(Status status);
std::optional<Status> statusFromRaw(const QString& raw);

// One recorded day.
struct Day {
    double yt = 0;
    double ig = 0;
    std::optional<double> limit;
    std::optional<double> ytLimit;
    std::optional<double> igLimit;
    double paidSeconds = 0;
    bool paidScroll = false;
    bool protectionOff = false;

    bool operator==(const Day&) const = default;
};

// Day key to recorded day; a key that is missing is an unrecorded day.
using History = QMap<QString, Day>;

struct DayStatus {
    QString day;
    Status status = Status::onTrack;
    bool operator==(const DayStatus&) const = default;
};

struct Result {
    int streak = 0;
    // On-track days among today and the six before it.
    int onTrack7 = 0;
    // Rest days the streak walk passed over, newest first.
    QStringList restDays;
    // Oldest first, today last.
    QList<DayStatus> days;
    bool operator==(const Result&) const = default;
};

// The verdict on one day: onTrack, over, paid or off. `limit` and `igLimit`
// stand in where the day carries no limit of its own.
Status status(const std::optional<Day>& day, double limit, double igLimit);

Result run(const History& days, const QString& firstDay, const QString& today, double limit, double igLimit, int span);

// The engine's per-day history ("history" of its state file) as days.
History days(const QJsonObject& history);
// One entry of that history; nothing when it is not an object.
std::optional<Day> day(const QJsonValue& entry);

// The key n days later (earlier for negative n); the key itself when it does
// not parse or the step leaves the calendar.
QString addDays(const QString& day, qint64 n);

// Clean days from firstDay up to, not including, today.
int daysAllTime(const History& days, const QString& firstDay, const QString& today, double limit, double igLimit);

} // namespace nv::NVOnTrack
