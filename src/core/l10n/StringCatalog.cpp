#include "core/l10n/StringCatalog.h"

#include "core/base/JSONRead.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QMutex>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <unordered_map>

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

// What the compact form keeps of an entry the reader took: the members it
// reads. A plain text's "state" and an entry's comment are left out.
QByteArray compactEntry(const QJsonObject& entry)
{
    QJsonObject kept;
    const QJsonValue locs = entry.value(QLatin1String("localizations"));
    if (locs.isObject()) {
        QJsonObject languages = locs.toObject();
        for (auto it = languages.begin(); it != languages.end(); ++it) {
            QJsonObject loc = it.value().toObject();
            const QJsonValue unit = loc.value(QLatin1String("stringUnit"));
            if (unit.isObject())
                loc.insert(QLatin1String("stringUnit"),
                           QJsonObject{{QLatin1String("value"), unit.toObject().value(QLatin1String("value"))}});
            it.value() = loc;
        }
        kept.insert(QLatin1String("localizations"), languages);
    }
    return QJsonDocument(kept).toJson(QJsonDocument::Compact);
}

std::string_view view(const QByteArray& bytes, quint32 at, quint32 size)
{
    return std::string_view(bytes.constData() + at, size);
}

} // namespace

struct Catalog::Store {
    struct Row {
        quint32 key = 0;
        quint32 keySize = 0;
        quint32 entry = 0;
        quint32 entrySize = 0;
    };
    // Every key (UTF-8) and entry (compact JSON), back to back; rows sorted by key.
    QByteArray bytes;
    QList<Row> rows;

    QMutex lock;
    // Entries read so far, by row; never dropped, so a record stays put.
    std::unordered_map<qsizetype, std::unique_ptr<const Entry>> read;
};

qsizetype Catalog::row(const QString& key) const
{
    if (!m_store)
        return -1;
    const QByteArray wanted = key.toUtf8();
    const std::string_view sought(wanted.constData(), size_t(wanted.size()));
    const QByteArray& bytes = m_store->bytes;
    const auto& rows = m_store->rows;
    const auto it = std::lower_bound(rows.cbegin(), rows.cend(), sought, [&bytes](const Store::Row& r, std::string_view k) {
        return view(bytes, r.key, r.keySize) < k;
    });
    if (it == rows.cend() || view(bytes, it->key, it->keySize) != sought)
        return -1;
    return it - rows.cbegin();
}

const Entry* Catalog::entry(const QString& key) const
{
    const qsizetype at = row(key);
    if (at < 0)
        return nullptr;
    QMutexLocker locker(&m_store->lock);
    std::unique_ptr<const Entry>& slot = m_store->read[at];
    if (!slot) {
        const Store::Row& r = m_store->rows.at(at);
        const QJsonDocument doc = QJsonDocument::fromJson(m_store->bytes.sliced(r.entry, r.entrySize));
        auto entry = std::make_unique<Entry>();
        // The reader took this entry when the catalog was built; it reads the same again.
        readEntry(doc.object(), *entry);
        slot = std::move(entry);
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
    std::vector<std::pair<QByteArray, QByteArray>> entries;
    entries.reserve(size_t(obj.size()));
    qsizetype total = 0;
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        Entry entry;
        if (!readEntry(it.value(), entry))
            return std::nullopt;
        entries.emplace_back(it.key().toUtf8(), compactEntry(it.value().toObject()));
        total += entries.back().first.size() + entries.back().second.size();
    }
    // Offsets are 32-bit; a catalog is a few hundred kilobytes.
    if (total > std::numeric_limits<qint32>::max())
        return std::nullopt;
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return std::string_view(a.first.constData(), size_t(a.first.size()))
            < std::string_view(b.first.constData(), size_t(b.first.size()));
    });
    auto store = std::make_shared<Catalog::Store>();
    store->bytes.reserve(total);
    store->rows.reserve(qsizetype(entries.size()));
    for (const auto& [key, json] : entries) {
        Catalog::Store::Row r;
        r.key = quint32(store->bytes.size());
        r.keySize = quint32(key.size());
        store->bytes += key;
        r.entry = quint32(store->bytes.size());
        r.entrySize = quint32(json.size());
        store->bytes += json;
        store->rows.append(r);
    }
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
