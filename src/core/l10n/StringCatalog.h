// The String Catalog file format of the application's text catalogs, and its
// strict reader: one structural fault anywhere and the whole file counts as
// absent, so a damaged catalog never renders half-read texts.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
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

// A read catalog. Its entries wait in a compact form (each key with its
// entry's texts, or its JSON for a richer entry, in one block of text) and
// are read into records the first time a lookup asks for them: the
// application shows a small part of its thousands of texts, and records for
// all of them took many times the memory. Copies share the entries; lookups
// may come from any thread.
class Catalog {
public:
    QString sourceLanguage;
    std::optional<QStringList> languages;

    // The entry's localization under exactly this code, or none. The record
    // stays as long as the catalog or a copy of it.
    const Localization* localization(const QString& key, const QString& language) const;
    // The key's entry, or none when the catalog lacks the key.
    const Entry* entry(const QString& key) const;
    bool contains(const QString& key) const;
    qsizetype size() const;

    // The catalog as read, in a form that reads back without parsing JSON:
    // what a build keeps beside the catalog file, so a start need not parse
    // it. fromPacked checks every length and offset and answers none on any
    // fault, as the JSON reader does.
    QByteArray packed() const;
    static std::optional<Catalog> fromPacked(QByteArrayView bytes);

private:
    struct Store;
    std::shared_ptr<Store> m_store;

    // Where the key's entry lies in the store, or -1.
    qsizetype row(const QString& key) const;

    friend std::optional<Catalog> parseCatalog(const QJsonObject& top);
};

// Reads a catalog file's bytes; none on any fault of JSON or shape.
std::optional<Catalog> parseCatalog(const QByteArray& bytes);
std::optional<Catalog> parseCatalog(const QJsonObject& top);

} // namespace nv::QuobiStrings
