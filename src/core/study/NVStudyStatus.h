// What a stored study state does at an instant: whether a window runs, what it
// blocks, when it ends or the next starts, when anything next changes, whether
// an exam day locks the plan, and, for one target, whether a grant opens it.
#pragma once

#include "core/study/NVStudyState.h"

#include <QTimeZone>

namespace nv::NVStudy {

struct Grant {
    QString typ; // "paid" opens any target but pack, "scroll" only vert
    QString tgt;
    qint64 at = 0;
    qint64 until = 0; // the first second no longer open
    bool operator==(const Grant&) const = default;
};

// "yt", "ig", "vert", "pack".
const QStringList& targets();

// `target` absent: no "target" member; anything but a target name refuses with "bad_args".
Refused<QJsonObject> status(const State& state, const QList<Grant>& grants, qint64 now, const QTimeZone& tz,
                            const QJsonValue& target = QJsonValue(QJsonValue::Undefined));
QJsonObject view(const State& state, qint64 now, const QTimeZone& tz);
// Well-formed grants in their order; the others are skipped.
QList<Grant> grants(const QJsonValue& value);
// The exam day of the plan in force while its local day has not ended, with that end.
std::optional<std::pair<QString, qint64>> examOn(const Plan& plan, qint64 now, const QTimeZone& tz);

} // namespace nv::NVStudy
