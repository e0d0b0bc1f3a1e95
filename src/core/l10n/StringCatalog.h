// The String Catalog file format of the application's text catalogs, and its
// strict reader: one structural fault anywhere and the whole file counts as
// absent, so a damaged catalog never renders half-read texts.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace nv::QuobiStrings {

struct StringUnit {
    QString value;
    bool operator==(const StringUnit&) const = default;
};

struct Form {
    std::optional<StringUnit> stringUnit;
    bool operator==(const Form&) const = default;
};

// Category word ("one", "other", …) → variant. The small maps here are sorted
// maps: each holds one or a few items, and a hash's smallest table is many
// times larger than that across thousands of entries.
using PluralForms = QMap<QString, Form>;

struct Variations {
    std::optional<PluralForms> plural;
    bool operator==(const Variations&) const = default;
};

struct Substitution {
    qint64 argNum = 0;
    std::optional<Variations> variations;
    bool operator==(const Substitution&) const = default;
};

struct Localization {
    std::optional<StringUnit> stringUnit;
    std::optional<Variations> variations;
    std::optional<QMap<QString, Substitution>> substitutions;
    bool operator==(const Localization&) const = default;
};

struct Entry {
    std::optional<QMap<QString, Localization>> localizations; // by language code
    bool operator==(const Entry&) const = default;
};

struct Catalog {
    QString sourceLanguage;
    QHash<QString, Entry> strings;
    std::optional<QStringList> languages;

    // The entry's localization under exactly this code, or none.
    const Localization* localization(const QString& key, const QString& language) const;

    bool operator==(const Catalog&) const = default;
};

// Reads a catalog file's bytes; none on any fault of JSON or shape.
std::optional<Catalog> parseCatalog(const QByteArray& bytes);
std::optional<Catalog> parseCatalog(const QJsonObject& top);

} // namespace nv::QuobiStrings
