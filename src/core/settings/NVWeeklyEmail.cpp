/*
 * Turns JSON about the weekly e-mail into three value types and builds the sentence shown for it.
 * The account's setting is read field by field, so only an unreadable "enabled" loses the whole
 * answer, while the schedule takes nothing but exact JSON types for its switch and numbers. Both
 * pass their numbers through one range check. The report's part reuses the setting's reader, and
 * its sentence takes the day and hour from sendsAt.
 */
#include "core/settings/NVWeeklyEmail.h"

#include "core/engine/EFRead.h"
#include "core/engine/EFValue.h"

#include <cmath>

namespace nv {

namespace {

// Accepts the wrapped and the bare shape alike. A bare object comes back unchanged, which lets
// NVReportEmail::fromJson unwrap first and still hand the result to NVWeeklyEmail::fromJson, which
// unwraps again.
QJsonObject innerEmail(const QJsonObject& object)
{
    const QJsonValue inner = object.value(QStringLiteral("email"));
    return inner.isObject() ? inner.toObject() : object;
}

std::optional<qint64> inRange(std::optional<qint64> value, qint64 low, qint64 high)
{
    if (!value || *value < low || *value > high)
        return std::nullopt;
    return value;
}

// Lenient: numbers or their text, fractions cut.
std::optional<qint64> leniently(const QJsonValue& value, qint64 low, qint64 high)
{
    const auto number = EFRead::number(value);
    return inRange(number ? EFValue::whole(*number) : std::nullopt, low, high);
}

// Strict: a JSON number without a fraction.
std::optional<qint64> strictly(const QJsonValue& value, qint64 low, qint64 high)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // Infinity equals its own truncation, so the fraction test alone would let it through. 9.0
    // passes, 9.5 does not.
    if (!std::isfinite(number) || std::trunc(number) != number)
        return std::nullopt;
    return inRange(EFValue::whole(number), low, high);
}

} // namespace

std::optional<NVWeeklyEmail> NVWeeklyEmail::fromJson(const QJsonObject& object)
{
    const QJsonObject o = innerEmail(object);
    const auto enabled = EFRead::bool_(o.value(QStringLiteral("enabled")));
    if (!enabled)
        return std::nullopt;
    NVWeeklyEmail email;
    email.enabled = *enabled;
    email.hasEmail = EFRead::bool_(o.value(QStringLiteral("has_email")));
    // A bad weekday or hour costs just that field: weekday 8 becomes none and the rest of the
    // setting is kept.
    email.sendWeekday = leniently(o.value(QStringLiteral("send_weekday")), 1, 7);
    email.sendHour = leniently(o.value(QStringLiteral("send_hour")), 0, 23);
    email.timezone = EFRead::string(o.value(QStringLiteral("timezone")));
    return email;
}

std::optional<QString> NVWeeklyEmail::sendsAt(std::optional<qint64> weekday, std::optional<qint64> hour)
{
    static const char* const kDays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    // Has to come before the table lookup, which dereferences both values and uses the weekday as
    // an index.
    if (!inRange(weekday, 1, 7) || !inRange(hour, 0, 23))
        return std::nullopt;
    // Weekday 7 and hour 0 pick kDays[6] and pad the hour to two digits: "Sunday 00:00".
    return QString::fromLatin1(kDays[*weekday - 1]) + u' ' + QStringLiteral("%1:00").arg(*hour, 2, 10, QChar(u'0'));
}

std::optional<NVWeeklySchedule> NVWeeklySchedule::fromJson(const std::optional<QJsonObject>& object)
{
    if (!object)
        return std::nullopt;
    const QJsonValue enabled = object->value(QStringLiteral("enabled"));
    if (!enabled.isBool())
        return std::nullopt;
    NVWeeklySchedule schedule;
    schedule.sending = enabled.toBool();
    const auto weekday = strictly(object->value(QStringLiteral("send_weekday")), 1, 7);
    const auto hour = strictly(object->value(QStringLiteral("send_hour")), 0, 23);
    // Weekday 3 with hour 24 leaves both fields empty, because the hour failed its range.
    if (schedule.sending && weekday && hour) {
        schedule.sendWeekday = weekday;
        schedule.sendHour = hour;
    }
    schedule.timezone = EFRead::string(object->value(QStringLiteral("timezone")));
    return schedule;
}

std::optional<NVReportEmail> NVReportEmail::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    // Unwrapped here too because "sending" is read from the same inner object as the setting's own
    // fields.
    const QJsonObject o = innerEmail(value.toObject());
    const auto email = NVWeeklyEmail::fromJson(o);
    if (!email)
        return std::nullopt;
    return NVReportEmail{*email, EFRead::bool_(o.value(QStringLiteral("sending")))};
}

QString NVReportEmail::line() const
{
    const std::optional<QString> at = NVWeeklyEmail::sendsAt(email.sendWeekday, email.sendHour);
    const bool running = sending.value_or(true);
    // With the setting on, a pause outranks the time, so no day is promised while nothing is sent.
    if (email.enabled) {
        if (!running)
            return QStringLiteral("The weekly email is paused for everyone right now.");
        if (!at)
            return QStringLiteral("Your weekly email is on (Settings › Advanced › Weekly report).");
        return QStringLiteral("It also comes by email every ") + *at + QStringLiteral(", in your time zone.");
    }
    // With the setting off, a pause is not mentioned; it only drops the day and hour from the
    // invitation.
    if (running && at)
        return QStringLiteral("Get it by email every ") + *at + QStringLiteral(": Settings › Advanced › Weekly report.");
    return QStringLiteral("Get it by email too: Settings › Advanced › Weekly report.");
}

} // namespace nv
