// The built-in table of well-known apps per setup category and country, which
// the first-run setup names under each chosen category when it has no setup
// pack from the server at hand. App names are shown as written, never
// translated.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace nv {

struct NVAppChip {
    QString category;
    QStringList apps;
    bool operator==(const NVAppChip&) const = default;
};

namespace NVAppPack {

// The chips of the country's list (any case; the global list when absent or
// unknown) whose category is asked for, in the list's order.
QList<NVAppChip> chips(const std::optional<QString>& country, const QStringList& categories);

} // namespace NVAppPack
} // namespace nv
