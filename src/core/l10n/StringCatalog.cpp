#include "core/l10n/StringCatalog.h"

#include "core/base/JSONRead.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QMutex>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace nv::QuobiStrings {

namespace {

// An optional member may be missing or null; anything else must have its type.
bool absent(const QJsonValue& v)
{
    return v.isUndefined() || v.isNull();
}

// Each reader answers false on a structural fault; the caller then drops
// the whole file.

bool readStringUnit(const QJsonValue& v, std::optional<StringUnit>& out)
{
    if (absent(v))
        return true;
    if (!v.isObject())
        return false;
    const QJsonValue value = v.toObject().value(QLatin1String("value"));
    if (!value.isString())
        return false;
    out = StringUnit{value.toString()};
    return true;
}

bool readVariations(const QJsonValue& v, std::optional<Variations>& out)
{
    if (absent(v))
        return true;
    if (!v.isObject())
        return false;
    Variations variations;
    const QJsonValue plural = v.toObject().value(QLatin1String("plural"));
    if (!absent(plural)) {
        if (!plural.isObject())
            return false;
        PluralForms forms;
        const QJsonObject obj = plural.toObject();
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            if (!it.value().isObject())
                return false;
            Form form;
            if (!readStringUnit(it.value().toObject().value(QLatin1String("stringUnit")), form.stringUnit))
                return false;
            forms.insert(it.key(), form);
        }
        variations.plural = std::move(forms);
    }
    out = std::move(variations);
    return true;
}

// A JSON integer: a number with no fraction that fits a signed 64-bit value.
bool readInteger(const QJsonValue& v, qint64& out)
{
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    if (!std::isfinite(d) || d != std::trunc(d) || d < -9.2e18 || d > 9.2e18)
        return false;
    out = qint64(d);
    return true;
}

bool readSubstitutions(const QJsonValue& v, std::optional<QMap<QString, Substitution>>& out)
{
    if (absent(v))
        return true;
    if (!v.isObject())
        return false;
    QMap<QString, Substitution> subs;
    const QJsonObject obj = v.toObject();
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        if (!it.value().isObject())
            return false;
        const QJsonObject s = it.value().toObject();
        Substitution sub;
        if (!readInteger(s.value(QLatin1String("argNum")), sub.argNum))
            return false;
        if (!readVariations(s.value(QLatin1String("variations")), sub.variations))
            return false;
        subs.insert(it.key(), std::move(sub));
    }
    out = std::move(subs);
    return true;
}

bool readLocalization(const QJsonValue& v, Localization& out)
{
    if (!v.isObject())
        return false;
    const QJsonObject obj = v.toObject();
    return readStringUnit(obj.value(QLatin1String("stringUnit")), out.stringUnit)
        && readVariations(obj.value(QLatin1String("variations")), out.variations)
        && readSubstitutions(obj.value(QLatin1String("substitutions")), out.substitutions);
}

bool readEntry(const QJsonValue& v, Entry& out)
{
    if (!v.isObject())
        return false;
    const QJsonValue locs = v.toObject().value(QLatin1String("localizations"));
    if (absent(locs))
        return true;
    if (!locs.isObject())
        return false;
    QMap<QString, Localization> map;
    const QJsonObject obj = locs.toObject();
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        Localization loc;
        if (!readLocalization(it.value(), loc))
            return false;
        map.insert(it.key(), std::move(loc));
    }
    out.localizations = std::move(map);
    return true;
}

// The compact form of an entry, in UTF-16 like the texts it gives back. An
// entry that holds only plain texts keeps each text after its language code,
// each piece after its length; any other entry keeps its JSON, for the full
// reader when a lookup asks.
constexpr char16_t kPlain = u'P';
constexpr char16_t kJson = u'J';

void appendPiece(QString& out, QStringView piece)
{
    const auto size = quint32(piece.size());
    out += QChar(char16_t(size & 0xffff));
    out += QChar(char16_t(size >> 16));
    out += piece;
}

QStringView takePiece(QStringView& rest)
{
    const quint32 size = quint32(rest.at(0).unicode()) | (quint32(rest.at(1).unicode()) << 16);
    const QStringView piece = rest.sliced(2, size);
    rest = rest.sliced(2 + size);
    return piece;
}

// Whether every localization of the entry is a plain text and nothing more.
bool plainOnly(const Entry& entry)
{
    return entry.localizations && std::all_of(entry.localizations->cbegin(), entry.localizations->cend(), [](const Localization& loc) {
        return loc.stringUnit && !loc.variations && !loc.substitutions;
    });
}

// Answers false on a structural fault, as the reader does.
bool compactEntry(const QJsonValue& v, QString& out)
{
    Entry entry;
    if (!readEntry(v, entry))
        return false;
    if (!plainOnly(entry)) {
        out = QChar(kJson) + QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
        return true;
    }
    out = QChar(kPlain);
    for (auto it = entry.localizations->cbegin(); it != entry.localizations->cend(); ++it) {
        appendPiece(out, it.key());
        appendPiece(out, it->stringUnit->value);
    }
    return true;
}

Entry readCompact(QStringView compact)
{
    Entry entry;
    QStringView rest = compact.sliced(1);
    if (compact.front() == kJson) {
        // The reader took this entry when the catalog was built; it reads the same again.
        readEntry(QJsonDocument::fromJson(rest.toUtf8()).object(), entry);
        return entry;
    }
    QMap<QString, Localization> languages;
    while (!rest.isEmpty()) {
        const QStringView code = takePiece(rest);
        Localization loc;
        loc.stringUnit = StringUnit{takePiece(rest).toString()};
        languages.insert(code.toString(), std::move(loc));
    }
    entry.localizations = std::move(languages);
    return entry;
}

} // namespace

struct Catalog::Store {
    struct Row {
        quint32 key = 0;
        quint32 keySize = 0;
        quint32 entry = 0;
        quint32 entrySize = 0;
    };
    // Every key and compact entry, back to back; rows sorted by key.
    QString text;
    QList<Row> rows;

    QStringView key(const Row& r) const { return QStringView(text).sliced(r.key, r.keySize); }

    QMutex lock;
    // Entries read so far, one place per row; never dropped, so a record stays put.
    std::vector<std::unique_ptr<const Entry>> read;
};

qsizetype Catalog::row(const QString& key) const
{
    if (!m_store)
        return -1;
    const Store& store = *m_store;
    const auto it = std::lower_bound(store.rows.cbegin(), store.rows.cend(), QStringView(key),
                                     [&store](const Store::Row& r, QStringView k) { return store.key(r) < k; });
    if (it == store.rows.cend() || store.key(*it) != key)
        return -1;
    return it - store.rows.cbegin();
}

const Entry* Catalog::entry(const QString& key) const
{
    const qsizetype at = row(key);
    if (at < 0)
        return nullptr;
    QMutexLocker locker(&m_store->lock);
    std::unique_ptr<const Entry>& slot = m_store->read[size_t(at)];
    if (!slot) {
        const Store::Row& r = m_store->rows.at(at);
        slot = std::make_unique<const Entry>(readCompact(QStringView(m_store->text).sliced(r.entry, r.entrySize)));
    }
    return slot.get();
}

const Localization* Catalog::localization(const QString& key, const QString& language) const
{
    const Entry* found = entry(key);
    if (!found || !found->localizations)
        return nullptr;
    const auto loc = found->localizations->constFind(language);
    return loc == found->localizations->cend() ? nullptr : &*loc;
}

bool Catalog::contains(const QString& key) const
{
    return row(key) >= 0;
}

qsizetype Catalog::size() const
{
    return m_store ? m_store->rows.size() : 0;
}

std::optional<Catalog> parseCatalog(const QJsonObject& top)
{
    Catalog catalog;
    const QJsonValue source = top.value(QLatin1String("sourceLanguage"));
    if (!source.isString())
        return std::nullopt;
    catalog.sourceLanguage = source.toString();

    const QJsonValue strings = top.value(QLatin1String("strings"));
    if (!strings.isObject())
        return std::nullopt;
    const QJsonObject obj = strings.toObject();
    std::vector<std::pair<QString, QString>> entries;
    entries.reserve(size_t(obj.size()));
    qsizetype total = 0;
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        QString compact;
        if (!compactEntry(it.value(), compact))
            return std::nullopt;
        entries.emplace_back(it.key(), std::move(compact));
        total += entries.back().first.size() + entries.back().second.size();
    }
    // Offsets are 32-bit; a catalog is a few hundred kilobytes.
    if (total > std::numeric_limits<qint32>::max())
        return std::nullopt;
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return QStringView(a.first) < QStringView(b.first); });
    auto store = std::make_shared<Catalog::Store>();
    store->text.reserve(total);
    store->rows.reserve(qsizetype(entries.size()));
    for (const auto& [key, compact] : entries) {
        Catalog::Store::Row r;
        r.key = quint32(store->text.size());
        r.keySize = quint32(key.size());
        store->text += key;
        r.entry = quint32(store->text.size());
        r.entrySize = quint32(compact.size());
        store->text += compact;
        store->rows.append(r);
    }
    store->read.resize(entries.size());
    catalog.m_store = std::move(store);

    const QJsonValue languages = top.value(QLatin1String("languages"));
    if (!absent(languages)) {
        auto codes = JSONRead::strings(languages);
        if (!codes)
            return std::nullopt;
        catalog.languages = std::move(codes);
    }
    return catalog;
}

std::optional<Catalog> parseCatalog(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return parseCatalog(doc.object());
}

} // namespace nv::QuobiStrings
