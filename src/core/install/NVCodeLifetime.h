// The English words for how long a one-time sign-in code stays valid.
#pragma once

#include <QString>

#include <optional>

namespace nv::NVCodeLifetime {

enum class Unit { seconds, minutes, hours };

struct Parts {
    qint64 count = 0;
    Unit unit = Unit::seconds;
    bool operator==(const Parts&) const = default;
};

std::optional<Parts> parts(std::optional<double> seconds);
std::optional<QString> words(std::optional<double> seconds);
QString line(std::optional<double> expiresIn);

} // namespace nv::NVCodeLifetime
