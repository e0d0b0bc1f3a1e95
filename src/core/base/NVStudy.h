// The strict JSON scalar readers of the study schedules, shared with the other
// readers of signed documents: a boolean only from a JSON boolean, an integer
// only from a finite JSON number without a fraction below 9e15 in magnitude.
#pragma once

#include <QJsonValue>

#include <optional>

namespace nv::NVStudy {

std::optional<bool> bool_(const QJsonValue& v);
std::optional<qint64> int_(const QJsonValue& v);

} // namespace nv::NVStudy
