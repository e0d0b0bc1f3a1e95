// Where the engine or the maker's server guesses this machine is: a country
// and a region of it, either of which may be unknown.
#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace nv {

struct NVSetupLocation {
    std::optional<QString> country;
    std::optional<QString> region;

    // Nothing unless "ok" reads true. The country is trimmed and upper-cased
    // and kept only when it is a real country; the region is upper-cased (not
    // trimmed) and kept only when it belongs to that country.
    static std::optional<NVSetupLocation> fromJson(const QJsonObject& json);

    bool operator==(const NVSetupLocation&) const = default;
};

} // namespace nv
