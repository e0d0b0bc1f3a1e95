// The decisions of the study rule engine: a plan at least as strict as the
// one in force applies at once; a looser one waits 3 to 4 days as a pending
// plan while its stricter part applies now; nothing loosens while an exam
// day lies ahead. `run` answers one operation over the stored document and
// never fails: a refusal is the decision "refuse" with its code and output.
#pragma once

#include "core/study/NVStudyStatus.h"

namespace nv::NVStudy {

struct Result {
    QString decision;
    std::optional<QString> error;
    QJsonObject output;
    QJsonObject state; // the stored document after the operation
};

struct Step {
    QString decision; // "noop", "allow" or "schedule"
    State state;
    QJsonObject output;
};

constexpr qint64 kMinDelay = 259200; // 3 days
constexpr qint64 kMaxDelay = 345600; // 4 days

const QStringList& loosenKinds();

Result run(const QString& op, const QJsonObject& state, qint64 now, const QJsonValue& tz, const QJsonObject& args);
Refused<Step> set(const State& state, const QJsonObject& args, qint64 now, const QTimeZone& tz);
// Ends a passed exam day and applies a pending plan whose time has come.
QStringList advance(State& state, qint64 now, const QTimeZone& tz);
bool atLeastAsStrict(const Plan& a, const Plan& b, const QTimeZone& tz);
bool sameStrictness(const Plan& a, const Plan& b, const QTimeZone& tz);
Plan unionPlan(const Plan& a, const Plan& b, const QTimeZone& tz);

} // namespace nv::NVStudy
