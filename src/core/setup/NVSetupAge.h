// The age band of the about-you answers.
#pragma once

#include <QString>

#include <optional>

namespace nv {

enum class NVSetupAge { a18to24, a25to34, a35to44, a45plus, notSaid };

namespace NVSetupAges {

// "18-24", "25-34", "35-44", "45+", "none".
QString rawValue(NVSetupAge age);
std::optional<NVSetupAge> fromRawValue(const QString& raw);
// The group label; nothing for notSaid.
std::optional<QString> group(NVSetupAge age);

} // namespace NVSetupAges
} // namespace nv
