// The regions (states, provinces, nations) of one country, as the engine or
// the maker's server lists them, read leniently and bounded.
#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace nv {

struct NVSetupRegion {
    QString code; // the country code, "-" and the subdivision, upper case
    QString name;
    bool operator==(const NVSetupRegion&) const = default;
};

struct NVSetupRegions {
    static constexpr qsizetype kMaxEntries = 100, kMaxCode = 6, kMaxName = 80;

    QString country;
    QList<NVSetupRegion> regions; // sorted by name

    // Nothing when the reply is refused, has no list or names another country;
    // of the first 100 entries, those with a code of this country, a usable
    // name and no earlier twin are kept.
    static std::optional<NVSetupRegions> fromJson(const QJsonObject& json, const QString& asked);

    bool operator==(const NVSetupRegions&) const = default;
};

} // namespace nv
