// The in-code second table of the screens' lookups: English and Hindi texts
// for keys the catalog lacks. Both maps are empty today; the lookup stays so
// a text can be added here without touching the callers.
#pragma once

#include "core/l10n/QuobiStrings.h"

#include <QHash>
#include <QString>

#include <optional>

namespace nv::QuobiExtraStrings {

struct Entry {
    QString en;
    QString hi;
    bool operator==(const Entry&) const = default;
};

using Map = QHash<QString, Entry>;

const Map& base();
const Map& more();
// base and more merged; base wins a key both hold.
const Map& entries();
Map merged(const Map& base, const Map& more);

// The Hindi text for a code whose base is "hi", else the English one, filled.
std::optional<QString> text(const QString& key, const QuobiStrings::Args& args, const QString& language);
std::optional<QString> text(const Map& entries, const QString& key, const QuobiStrings::Args& args,
                            const QString& language);

} // namespace nv::QuobiExtraStrings
