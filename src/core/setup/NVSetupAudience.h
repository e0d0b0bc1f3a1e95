// Whom a setup table is asked for: a country, a region of it, an age group
// and a gender, each optional. It is the cache key of the resolved tables and
// names the layers a table for it may combine.
#pragma once

#include "core/setup/NVSetupAge.h"
#include "core/setup/NVSetupGender.h"
#include "core/setup/NVSetupPlace.h"

#include <QHashFunctions>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace nv {

struct NVSetupAudience {
    std::optional<QString> country;
    std::optional<QString> region; // only with a country, and only one of its own
    std::optional<QString> age;    // an age group such as "18-24"
    std::optional<QString> gender; // "m", "f" or "x"

    // The region counts only when it belongs to the country; not-said answers leave fields out.
    static NVSetupAudience of(const std::optional<NVSetupGender>& gender, const std::optional<NVSetupAge>& age,
                              const NVSetupPlace& place);

    bool empty() const { return !country && !region && !age && !gender; }
    // ("country", …), ("region", …), ("age", …), ("gender", …), absent ones left out.
    QList<QPair<QString, QString>> params() const;
    // "global", then "country:…", "region:…", "age:…", "gender:…" as present.
    QStringList layerIDs() const;
    // A non-empty, in-order selection of layerIDs without repeats.
    bool layersOK(const QStringList& layers) const;

    bool operator==(const NVSetupAudience&) const = default;
};

size_t qHash(const NVSetupAudience& audience, size_t seed = 0);

} // namespace nv
