// The gender answer of the first-run setup. Only used to pick the starting
// slider levels; it is never sent to the engine.
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace nv {

enum class NVSetupGender { m, f, x, notSaid };

namespace NVSetupGenders {

inline constexpr std::array<NVSetupGender, 4> all{NVSetupGender::m, NVSetupGender::f, NVSetupGender::x,
                                                  NVSetupGender::notSaid};

// "m", "f", "x", "none".
QString rawValue(NVSetupGender gender);
std::optional<NVSetupGender> fromRawValue(const QString& raw);

} // namespace NVSetupGenders
} // namespace nv
