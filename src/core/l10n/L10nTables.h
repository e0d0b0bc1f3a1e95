// The text tables every lookup reads: the main and beta catalogs, the extra
// table and the language registry. They are read once, on first use, from
// the resources folder and never change afterwards; what cannot be read is
// absent (or empty) for the life of the process.
#pragma once

#include "core/l10n/NVExtraStrings.h"
#include "core/l10n/QuobiLanguages.h"
#include "core/l10n/StringCatalog.h"

#include <QString>

#include <memory>
#include <optional>

namespace nv {

struct L10nTables {
    static constexpr const char* kMainCatalog = "Localizable_v3.xcstrings";
    static constexpr const char* kBetaCatalog = "Localizable_beta.xcstrings";
    static constexpr const char* kExtraTable = "Localizable_extra.json";
    static constexpr const char* kRegistry = "languages.json";
    // The main catalog as the build read it, beside its source; used while
    // it was read from exactly the source that stands there now.
    static constexpr const char* kPackedCatalog = "Localizable_v3.packed";
    // Resource files are small; a file past this size is not ours.
    static constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

    std::optional<QuobiStrings::Catalog> main;
    std::optional<QuobiStrings::Catalog> beta;
    NVExtraStrings::Table extra;
    std::optional<QuobiLanguages::Registry> registry;

    const QuobiStrings::Catalog* mainCatalog() const { return main ? &*main : nullptr; }
    const QuobiStrings::Catalog* betaCatalog() const { return beta ? &*beta : nullptr; }
    const QList<QuobiLanguages::Language>& registryLanguages() const;

    // Reads the four files from a folder.
    static L10nTables load(const QString& folder);

    // The packed file for a main catalog's bytes; empty when they are no catalog.
    static QByteArray packCatalog(const QByteArray& source);
    // The catalog a packed file holds, when it was packed from exactly
    // `source`; none when it is stale or damaged.
    static std::optional<QuobiStrings::Catalog> unpackCatalog(QByteArrayView packed, const QByteArray& source);

    // The process's tables, loaded from the resources folder at first use.
    static std::shared_ptr<const L10nTables> shared();
    // Starts that load on a worker thread, so start-up builds its window
    // meanwhile; a lookup that comes first waits for it instead of loading
    // a second time.
    static void prefetch();

    // Tests load the tables from a folder of their own, or drop them so the
    // next use reads the resources folder again.
    static void useFolder(const QString& folder);
    static void reset();
};

} // namespace nv
