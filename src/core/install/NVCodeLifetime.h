// The words for how long a one-time sign-in code stays valid: the English
// line, and the same told in another interface language.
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
// The line in a language: the English line for "en", else the catalog's
// unit words wrapped in its line.
QString spoken(std::optional<double> expiresIn, const QString& language);

} // namespace nv::NVCodeLifetime
