// The third-generation screens' text lookup in one language: the catalog
// when it has the key in English, else the second table
// (V3ExtraStrings, the project's one extra table), else the key itself.
#pragma once

#include "core/l10n/NVExtraStrings.h"
#include "core/l10n/QuobiStrings.h"

#include <QString>

namespace nv {

struct V3Words {
    QString lang = QStringLiteral("en");

    QString t(const QString& key, const QuobiStrings::Args& args = {}) const;

    bool operator==(const V3Words&) const = default;
};

// The second table of V3Words: the same table and walk as every other lookup's.
namespace V3ExtraStrings {
inline NVExtraStrings::Table table() { return NVExtraStrings::table(); }
inline std::optional<QString> text(const QString& key, const QuobiStrings::Args& args, const QString& language)
{
    return NVExtraStrings::text(key, args, language);
}
} // namespace V3ExtraStrings

} // namespace nv
