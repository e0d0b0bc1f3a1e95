// The string-catalog reader and renderer: picks the language to use from a
// short chain of candidates, the plain text or the plural variant, expands
// named plural substitutions and fills positional placeholders.
#pragma once

#include "core/l10n/StringCatalog.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace nv::QuobiStrings {

// One lookup argument. Only numbers count for plural choice.
struct Arg {
    std::variant<QString, qint64> value;

    static Arg text(QString t) { return Arg{std::move(t)}; }
    static Arg number(qint64 n) { return Arg{n}; }

    bool isNumber() const { return value.index() == 1; }
    qint64 asNumber() const { return std::get<1>(value); }
    // The text that fills a placeholder: a number in plain decimal digits.
    QString display() const;

    bool operator==(const Arg&) const = default;
};
using Args = QList<Arg>;

// The CLDR category word ("zero" … "other") of a count in a language.
QString pluralCategory(const QString& language, qint64 count);

// The variant for the count's category, else "other", else none.
const Form* form(const PluralForms& plural, const QString& language, std::optional<qint64> count);

// Fills "%N$@", "%N$d", "%N$ld", "%N$lld" with argument N and "%%" with "%".
// Anything else that looks like a placeholder stays as written.
QString fill(const QString& templ, const Args& args);

// The languages to try for a code: itself, its part before the first "-", "en".
QStringList candidates(const QString& language);

// The base of a code: its first non-empty piece between "-"s (the whole code
// when there is none). Case is kept.
QString baseCode(const QString& language);

// Whether the main catalog has a localization for the key under exactly
// that code. The beta catalog is not asked.
bool has(const QString& key, const QString& language);

// The rendered text of the key in the language, or none.
std::optional<QString> render(const QString& key, const QString& language, const Args& args);

// The same over catalogs given by the caller (the shared ones are loaded
// once from the resources folder; the key check reads the committed files).
const Localization* localization(const Catalog* main, const Catalog* beta,
                                 const QString& key, const QString& language);
std::optional<QString> render(const Catalog* main, const Catalog* beta, const QString& key,
                              const QString& language, const Args& args);

} // namespace nv::QuobiStrings
