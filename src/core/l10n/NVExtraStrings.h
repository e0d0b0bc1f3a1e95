// The second text table, "Localizable_extra.json": key → language code → text.
// It answers for keys the main catalog lacks in English.
#pragma once

#include "core/l10n/QuobiStrings.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

namespace nv::NVExtraStrings {

using Table = QHash<QString, QHash<QString, QString>>;

// The decoded file: empty when it is missing, not JSON, or holds anything
// but objects of texts.
Table parse(const QByteArray& bytes);

// The shared table, read once from the resources folder.
Table table();

// The key's text in the first candidate of the language that has one, filled.
std::optional<QString> text(const QString& key, const QuobiStrings::Args& args, const QString& language);
std::optional<QString> text(const Table& table, const QString& key, const QuobiStrings::Args& args,
                            const QString& language);

} // namespace nv::NVExtraStrings
