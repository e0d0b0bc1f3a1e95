/*
 * Turns the engine's weekly reply into a typed report, and the reply as a whole into an outcome
 * the screen can switch on. The small readers at the top return nothing for a value of the wrong
 * type, so a bad field costs that field, or its list entry, and not the report.
 * NVWeeklyReportOutcome::read calls fromJson only for a successful reply, and otherwise sorts the
 * failure by its code.
 */
#include "core/todaydesks/NVWeeklyReport.h"

#include "core/account/AccountError.h"
#include "core/engine/EFRead.h"
#include "core/today/NVReportWeeks.h"

#include <QJsonArray>
#include <QTimeZone>

namespace nv {

namespace {

// The engine's days of the week asked for; a list past this is no week.
constexpr qsizetype kMaxDays = 400;

std::optional<qint64> wholeAt(const QJsonObject& o, const char* key)
{
    return EFRead::whole(o.value(QLatin1String(key)));
}

// No range of its own: only a number that does not fit a whole number reads as absent.
std::optional<qint64> countAt(const QJsonObject& o, const char* key)
{
    return EFRead::whole(o.value(QLatin1String(key)));
}

std::optional<QString> textAt(const QJsonObject& o, const char* key)
{
    return EFRead::string(o.value(QLatin1String(key)));
}

std::optional<NVWeeklyReport::Day> dayOf(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    const std::optional<QString> day = textAt(o, "day");
    const std::optional<qint64> weekday = wholeAt(o, "weekday");
    // A day without a date or with a weekday such as 0 or 8 is dropped by itself; the days around
    // it are still read.
    if (!day || !weekday || *weekday < 1 || *weekday > 7)
        return std::nullopt;
    NVWeeklyReport::Day d;
    d.day = *day;
    d.weekday = *weekday;
    // A missing or unreadable flag counts as unlocked, so the figures are then read.
    d.locked = EFRead::bool_(o.value(QLatin1String("locked"))).value_or(false);
    // A locked day's figures are withheld, whatever the object holds.
    if (!d.locked) {
        d.totalMinutes = countAt(o, "total_minutes");
        d.withinLimit = EFRead::bool_(o.value(QLatin1String("within_limit")));
    }
    return d;
}

} // namespace

std::optional<NVWeeklyReport> NVWeeklyReport::fromJson(const QJsonObject& reply)
{
    const QJsonValue inner = reply.value(QLatin1String("report"));
    // Everything below reads from this object, so the fields may sit under "report" or at the top
    // level.
    const QJsonObject o = inner.isObject() ? inner.toObject() : reply;
    const std::optional<QString> week = textAt(o, "week");
    if (!week || !NVReportWeeks::parse(*week))
        return std::nullopt;
    NVWeeklyReport r;
    r.week = *week;
    // The zone is kept only if Qt can build a time zone from it; otherwise the field stays empty
    // and the report is still returned.
    if (const std::optional<QString> zone = textAt(o, "timezone"); zone && QTimeZone(zone->toUtf8()).isValid())
        r.timezone = zone;
    r.startDay = textAt(o, "start_day");
    r.endDay = textAt(o, "end_day");
    r.complete = EFRead::bool_(o.value(QLatin1String("complete"))).value_or(false);
    r.limitMinutes = countAt(o, "limit_minutes");
    // Every day the engine gives, in its order.
    for (const QJsonValue& v : o.value(QLatin1String("days")).toArray())
        if (const std::optional<Day> d = dayOf(v); d && r.days.size() < kMaxDays)
            r.days.append(*d);
    if (const QJsonValue totals = o.value(QLatin1String("totals")); totals.isObject())
        r.totalMinutes = countAt(totals.toObject(), "total_minutes");
    r.daysWithinLimit = countAt(o, "days_within_limit");
    r.daysCounted = countAt(o, "days_counted");
    r.stoppedAttempts = countAt(o, "stopped_attempts");
    // An explicit flag wins, even over a positive count. Without one the count decides: 3 attempts
    // give true, while 0 or no count gives false.
    r.stoppedReported = EFRead::bool_(o.value(QLatin1String("stopped_reported")))
                            .value_or(r.stoppedAttempts.value_or(0) > 0);
    if (const QJsonValue wallet = o.value(QLatin1String("wallet")); wallet.isObject()) {
        const QJsonObject w = wallet.toObject();
        r.walletMinutes = countAt(w, "minutes_spent");
        if (const QJsonValue money = w.value(QLatin1String("money_spent")); money.isObject())
            r.moneySpent = textAt(money.toObject(), "display");
    }
    r.reclaimed = NVReclaimed::fromJson(o.value(QLatin1String("time_reclaimed")));
    // Set only when both the date and the minutes read, so a best day never carries made-up zero
    // minutes.
    if (const QJsonValue best = o.value(QLatin1String("best_day")); best.isObject()) {
        const std::optional<QString> day = textAt(best.toObject(), "day");
        const std::optional<qint64> minutes = countAt(best.toObject(), "total_minutes");
        if (day && minutes)
            r.bestDay = BestDay{*day, *minutes};
    }
    r.historyDays = countAt(o, "history_days");
    return r;
}

NVWeeklyReportOutcome NVWeeklyReportOutcome::read(const ControlReply& reply)
{
    NVWeeklyReportOutcome out;
    if (reply.ok()) {
        out.report = NVWeeklyReport::fromJson(reply.json);
        // A successful reply whose week cannot be read still ends as a failure, with a fixed
        // sentence in place of the engine's.
        if (!out.report) {
            out.kind = Kind::failed;
            out.message = QStringLiteral("The weekly report was incomplete. Try again.");
            return out;
        }
        out.kind = Kind::report;
        // Taken from the reply itself, beside "report" and not inside it.
        out.email = NVReportEmail::fromJson(reply.json.value(QLatin1String("email")));
        return out;
    }
    const AccountError failure = reply.failure(false);
    // These two codes leave the outcome as constructed: its kind is already needsEngine and the
    // message stays empty.
    if (failure.code == u"unknown_operation" || failure.code == u"engine_outdated")
        return out; // needsEngine
    out.kind = Kind::failed;
    out.message = failure.message;
    return out;
}

} // namespace nv
