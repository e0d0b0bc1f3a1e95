/*
 * Decodes a two-level JSON table and answers text lookups from it. parse() builds the table that
 * L10nTables keeps; the short text() passes that shared table to the long one, which tries the
 * language's candidate codes in order and fills the arguments into the first hit.
 */
#include "core/l10n/NVExtraStrings.h"

#include "core/l10n/L10nTables.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace nv::NVExtraStrings {

Table parse(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return {};
    Table table;
    const QJsonObject top = doc.object();
    for (auto key = top.begin(); key != top.end(); ++key) {
        // One wrong value rejects the whole table, not just its entry, so callers never see a
        // half-read file.
        if (!key.value().isObject())
            return {};
        QHash<QString, QString> texts;
        const QJsonObject byLanguage = key.value().toObject();
        for (auto lang = byLanguage.begin(); lang != byLanguage.end(); ++lang) {
            if (!lang.value().isString())
                return {};
            texts.insert(lang.key(), lang.value().toString());
        }
        table.insert(key.key(), std::move(texts));
    }
    return table;
}

Table table()
{
    // Returned by value; QHash shares its data, so the copy is cheap and outlives a change of the
    // shared tables.
    return L10nTables::shared()->extra;
}

std::optional<QString> text(const Table& table, const QString& key, const QuobiStrings::Args& args,
                            const QString& language)
{
    const auto entry = table.constFind(key);
    if (entry == table.cend())
        return std::nullopt;
    for (const QString& candidate : QuobiStrings::candidates(language)) {
        const auto found = entry->constFind(candidate);
        if (found != entry->cend())
            return QuobiStrings::fill(*found, args);
    }
    return std::nullopt;
}

std::optional<QString> text(const QString& key, const QuobiStrings::Args& args, const QString& language)
{
    // The temporary shared pointer lives until the full expression ends, which keeps the table
    // reference valid during the lookup.
    return text(L10nTables::shared()->extra, key, args, language);
}

} // namespace nv::NVExtraStrings
