// The study plan: weekly blocking windows and an optional exam day, with the
// strict readers that turn untrusted JSON (the editor's, the engine's stored
// state, signed device payloads) into a plan or a refusal naming one field.
// What the readers accept is exactly what Plan::json writes.
#pragma once

#include "core/base/NVStudy.h"
#include "core/base/Result.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <optional>

namespace nv::NVStudy {

struct Slot {
    QList<int> days; // 1 = Monday … 7 = Sunday, ascending, no repeats
    QString start;   // HH:MM
    QString end;     // HH:MM or "24:00"; before start: over midnight
    bool yt = false;
    bool ig = false;
    bool pack = false;

    QJsonObject json() const;
    bool operator==(const Slot&) const = default;
};

struct Plan {
    QList<Slot> slots;
    std::optional<QString> examDay; // YYYY-MM-DD

    static const Plan& empty();
    QJsonObject json() const;
    bool operator==(const Plan&) const = default;
};

constexpr int kMaxSlots = 14;

// An operation's refusal: a snake-case code and details for the reply.
struct Refusal {
    QString error;
    QJsonObject output;
    bool operator==(const Refusal&) const = default;
};

// A plan reader's complaint: the path of the bad value and why.
struct PlanProblem {
    QString field;
    QString reason;
    bool operator==(const PlanProblem&) const = default;
};

template <typename T>
using PlanRead = Result<T, PlanProblem>;
template <typename T>
using Refused = Result<T, Refusal>;

bool isBool(const QJsonValue& v);
// Minutes after midnight of a checked time text; "24:00" is 1440.
int minutesOf(const QString& time);
bool isTime(const QString& text);
bool isDay(const QString& text);
// The text of a minute of the day, "HH:MM"; 1440 is "24:00", the end of a day.
QString timeOf(int minutes);
// The date of a day text "yyyy-MM-dd"; none when the text is no such day.
std::optional<QDate> dateOf(const QString& day);

PlanRead<Plan> readPlanShape(const QJsonValue& value, const QString& at = QStringLiteral("plan"));
PlanRead<Slot> readSlot(const QJsonValue& value, const QString& path);
// The first key, in text order, outside `allowed`.
std::optional<PlanProblem> onlyKeys(const QJsonObject& object, const QStringList& allowed, const QString& path);
// A submitted plan: the shape, and an exam day from today to today + 366 in tz.
// Refuses with "bad_plan" and {"field", "reason"}.
Refused<Plan> readPlanInput(const QJsonValue& value, qint64 now, const QTimeZone& tz);

} // namespace nv::NVStudy
