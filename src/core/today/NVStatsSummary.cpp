/*
 * Reads the statistics reply into optional fields and derives the wording for the time won back.
 * NVStatsSummary::fromJson first settles which object holds the figures, then reads them one by
 * one, handing the nested parts to NVReclaimed, NVStatsGrid and NVImprovement, so a bad value
 * costs its own field or part. Week keys and labels come from NVReportWeeks. zoneOf turns the
 * stored zone name back into a time zone, with the system's as fallback.
 */
#include "core/today/NVStatsSummary.h"

#include "core/base/TextShape.h"
#include "core/engine/EFRead.h"
#include "core/today/NVReportWeeks.h"

#include <algorithm>

namespace nv {

namespace {

// Negative reads as absent; beyond that only a number that does not fit a
// whole number is absent.
std::optional<qint64> counted(const QJsonValue& v)
{
    const std::optional<qint64> n = EFRead::whole(v);
    return n && *n >= 0 ? n : std::nullopt;
}

// Accepts a key by its shape and a week of 1 to 53. A week 53 that its year does not have still
// passes here; later NVReportWeeks::days gives an empty list for it and label gives the key back.
std::optional<QString> weekKey(const QJsonValue& v)
{
    const std::optional<QString> text = EFRead::string(v);
    return text && NVReportWeeks::parse(*text) ? text : std::nullopt;
}

// One of these keys is enough for an object to count as a summary. The time zone is not among
// them, so an object with nothing but a zone gives no summary.
const char* const kSummaryKeys[] = {"day", "grid", "time_reclaimed_week", "streak", "focus_score", "good_days",
                                    "money_month", "improvement"};

} // namespace

std::optional<NVImprovement> NVImprovement::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    auto read = [&o](const char* key) { return counted(o.value(QLatin1String(key))); };
    NVImprovement i;
    i.streak = read("streak");
    i.daysOnTrack7 = read("days_on_track_7");
    i.wonBackWeekSeconds = read("won_back_week_seconds");
    i.thisWeekSeconds = read("this_week_seconds");
    i.lastWeekSeconds = read("last_week_seconds");
    i.firstWeekDay = read("first_week_day");
    // A day outside 1 to 7 clears this one field and leaves the other figures standing.
    if (i.firstWeekDay && (*i.firstWeekDay < 1 || *i.firstWeekDay > 7))
        i.firstWeekDay.reset();
    i.wonBackTodaySeconds = read("won_back_today_seconds");
    i.daysOnTrackTotal = read("days_on_track_total");
    return i;
}

std::optional<NVReclaimed> NVReclaimed::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    const auto minutes = [&o](const char* key) { return counted(o.value(QLatin1String(key))); };
    const std::optional<qint64> reclaimed = minutes("reclaimed_minutes");
    const std::optional<qint64> baseline = minutes("baseline_minutes");
    // The figure is shown as seconds: minutes beyond what those hold are no reading.
    if (!reclaimed || *reclaimed > kMostReclaimedMinutes || !baseline)
        return std::nullopt;
    NVReclaimed r;
    r.reclaimedMinutes = *reclaimed;
    r.baselineMinutes = *baseline;
    r.week = weekKey(o.value(QLatin1String("week")));
    r.baselineWeek = weekKey(o.value(QLatin1String("baseline_week")));
    // Without an expected figure the whole baseline is used, which makes period treat the week as
    // finished.
    r.expectedMinutes = minutes("expected_minutes").value_or(*baseline);
    r.weekMinutes = minutes("week_minutes");
    return r;
}

std::optional<QString> NVReclaimed::since(const QDateTime& now, const QTimeZone& tz) const
{
    // Falls back to the current week in the given zone when the reply named none. The first of the
    // days is the Monday, and the list is empty for a week that does not exist.
    const QList<NVReportWeeks::Day> days = NVReportWeeks::days(week.value_or(NVReportWeeks::week(now, tz)), tz);
    if (days.isEmpty())
        return std::nullopt;
    return NVReportWeeks::dayLabel(days.first().key);
}

QString NVReclaimed::period(const QDateTime& now, const QTimeZone& tz) const
{
    // An expected figure below the baseline is the sign that the week is still running: with a
    // baseline of 1200 minutes and 500 expected, the text is "this week so far". At 1200 expected,
    // the week's label is used.
    if (expectedMinutes < baselineMinutes) {
        QString text = QStringLiteral("this week so far");
        if (const std::optional<QString> monday = since(now, tz))
            text += QStringLiteral(", since ") + *monday;
        return text;
    }
    return NVReportWeeks::label(week.value_or(NVReportWeeks::week(now, tz)), tz, now);
}

std::optional<NVStatsSummary> NVStatsSummary::fromJson(const QJsonObject& reply)
{
    QJsonObject o;
    // The inner object has priority. A reply that carries "ok" but no such object is an envelope
    // without a summary, so its own fields are not read as figures.
    if (reply.value(QLatin1String("summary")).isObject())
        o = reply.value(QLatin1String("summary")).toObject();
    else if (reply.contains(QLatin1String("ok")))
        return std::nullopt;
    else
        o = reply;
    // Looks at whether a key is present, not at its value: an object with just an unreadable
    // streak still gives a summary, with that field absent.
    const bool any = std::any_of(std::begin(kSummaryKeys), std::end(kSummaryKeys),
                                 [&o](const char* key) { return o.contains(QLatin1String(key)); });
    if (!any)
        return std::nullopt;

    NVStatsSummary s;
    if (const std::optional<QString> day = EFRead::string(o.value(QLatin1String("day")));
        day && TextShape::fits(*day, QLatin1String("9999-99-99")))
        s.day = day;
    // The name is tried out as a zone before it is stored, so one this system does not know is
    // treated as absent and zoneOf falls back.
    if (const std::optional<QString> zone = EFRead::string(o.value(QLatin1String("timezone")));
        zone && QTimeZone(zone->toUtf8()).isValid())
        s.timezone = zone;
    s.streak = counted(o.value(QLatin1String("streak")));
    s.goodDays = counted(o.value(QLatin1String("good_days")));
    // A score outside 0 to 100 is dropped, not clamped: 120 reads as no score, not as 100.
    if (const std::optional<qint64> score = EFRead::whole(o.value(QLatin1String("focus_score"))); score && *score >= 0 && *score <= 100)
        s.focusScore = score;
    // Kept apart from the parsed value so that a figure which was sent but could not be read can
    // be told from one that was not sent.
    s.saysReclaimed = o.contains(QLatin1String("time_reclaimed_week"));
    s.reclaimed = NVReclaimed::fromJson(o.value(QLatin1String("time_reclaimed_week")));
    s.grid = NVStatsGrid::fromJson(o);
    if (const QJsonValue money = o.value(QLatin1String("money_month")); money.isObject())
        s.moneyMonth = EFRead::string(money.toObject().value(QLatin1String("display")));
    s.improvement = NVImprovement::fromJson(o.value(QLatin1String("improvement")));
    return s;
}

QTimeZone NVStatsSummary::zoneOf(const std::optional<NVStatsSummary>& summary)
{
    if (summary && summary->timezone) {
        // Checked again because the field is public and may have been set without going through
        // fromJson.
        const QTimeZone zone(summary->timezone->toUtf8());
        if (zone.isValid())
            return zone;
    }
    return QTimeZone::systemTimeZone();
}

} // namespace nv
