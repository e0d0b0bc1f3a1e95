// The weekly report e-mail: the account's setting (read and switched through
// the engine), the sending schedule that the legal-terms answer tells, and the
// e-mail part of a weekly report answer. The server counts weekday and hour in
// its own time zone, which is carried and never interpreted here.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace nv {

struct NVWeeklyEmail {
    bool enabled = false;
    std::optional<bool> hasEmail;
    std::optional<qint64> sendWeekday; // 1 = Monday ... 7 = Sunday
    std::optional<qint64> sendHour;    // 0 to 23
    std::optional<QString> timezone;

    bool operator==(const NVWeeklyEmail&) const = default;

    // Reads an inner "email" object when there is one; none without "enabled".
    static std::optional<NVWeeklyEmail> fromJson(const QJsonObject& object);
    // "Monday 09:00"; none when either is missing or out of range.
    static std::optional<QString> sendsAt(std::optional<qint64> weekday, std::optional<qint64> hour);
};

struct NVWeeklySchedule {
    bool sending = false;
    std::optional<qint64> sendWeekday; // both or neither, only while sending
    std::optional<qint64> sendHour;
    std::optional<QString> timezone;

    bool operator==(const NVWeeklySchedule&) const = default;

    // Strict: "enabled" must be a JSON boolean and the numbers whole JSON numbers.
    static std::optional<NVWeeklySchedule> fromJson(const std::optional<QJsonObject>& object);
};

struct NVReportEmail {
    NVWeeklyEmail email;
    std::optional<bool> sending;

    bool operator==(const NVReportEmail&) const = default;

    static std::optional<NVReportEmail> fromJson(const QJsonValue& value);
    // The report card's sentence about the weekly e-mail (English only). An
    // unstated `sending` counts as sending.
    QString line() const;
};

} // namespace nv
