#include "core/l10n/StringCatalog.h"

#include "core/base/JSONRead.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QMutex>
#include <QtEndian>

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

// The length that leads a piece; `rest` holds at least its two units.
quint32 pieceSize(QStringView rest)
{
    return quint32(rest.at(0).unicode()) | (quint32(rest.at(1).unicode()) << 16);
}

QStringView takePiece(QStringView& rest)
{
    const quint32 size = pieceSize(rest);
    const QStringView piece = rest.sliced(2, size);
    rest = rest.sliced(2 + size);
    return piece;
}

// Whether a compact entry from outside is one readCompact can walk: a JSON
// entry, or plain pieces in pairs, each inside the entry.
bool wellFormed(QStringView compact)
{
    if (compact.isEmpty())
        return false;
    if (compact.front() == kJson)
        return true;
    if (compact.front() != kPlain)
        return false;
    QStringView rest = compact.sliced(1);
    int pieces = 0;
    while (!rest.isEmpty()) {
        if (rest.size() < 2)
            return false;
        const quint32 size = pieceSize(rest);
        if (size > quint32(rest.size() - 2))
            return false;
        rest = rest.sliced(2 + qsizetype(size));
        ++pieces;
    }
    return pieces % 2 == 0;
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

namespace {

// The packed form: little-endian 32-bit numbers and UTF-16 texts, each text
// after its length in code units.
//   source language · languages (0, or 1 and a count and the codes) ·
//   row count and rows (key, key size, entry, entry size) · the store's text
class PackWriter {
public:
    void number(quint32 n)
    {
        char raw[4];
        qToLittleEndian(n, raw);
        m_out.append(raw, 4);
    }
    void text(QStringView t)
    {
        number(quint32(t.size()));
        const qsizetype at = m_out.size();
        m_out.resize(at + t.size() * 2);
        qToLittleEndian<quint16>(t.utf16(), t.size(), m_out.data() + at);
    }
    QByteArray take() { return std::move(m_out); }

private:
    QByteArray m_out;
};

class PackReader {
public:
    explicit PackReader(QByteArrayView bytes)
        : m_rest(bytes)
    {
    }
    bool number(quint32& n)
    {
        if (m_rest.size() < 4)
            return false;
        n = qFromLittleEndian<quint32>(m_rest.data());
        m_rest = m_rest.sliced(4);
        return true;
    }
    bool text(QString& t)
    {
        quint32 size = 0;
        if (!number(size) || size > quint64(m_rest.size()) / 2)
            return false;
        t = QString(qsizetype(size), Qt::Uninitialized);
        qFromLittleEndian<quint16>(m_rest.data(), qsizetype(size), t.data());
        m_rest = m_rest.sliced(qsizetype(size) * 2);
        return true;
    }
    qsizetype left() const { return m_rest.size(); }

private:
    QByteArrayView m_rest;
};

} // namespace

QByteArray Catalog::packed() const
{
    PackWriter out;
    out.text(sourceLanguage);
    out.number(languages ? 1 : 0);
    if (languages) {
        out.number(quint32(languages->size()));
        for (const QString& code : *languages)
            out.text(code);
    }
    const qsizetype rows = m_store ? m_store->rows.size() : 0;
    out.number(quint32(rows));
    for (qsizetype i = 0; i < rows; ++i) {
        const Store::Row& r = m_store->rows.at(i);
        out.number(r.key);
        out.number(r.keySize);
        out.number(r.entry);
        out.number(r.entrySize);
    }
    out.text(m_store ? QStringView(m_store->text) : QStringView());
    return out.take();
}

std::optional<Catalog> Catalog::fromPacked(QByteArrayView bytes)
{
    PackReader in(bytes);
    Catalog catalog;
    quint32 hasLanguages = 0;
    if (!in.text(catalog.sourceLanguage) || !in.number(hasLanguages) || hasLanguages > 1)
        return std::nullopt;
    if (hasLanguages) {
        quint32 count = 0;
        // Each code takes at least its length.
        if (!in.number(count) || count > quint64(in.left()) / 4)
            return std::nullopt;
        QStringList codes;
        codes.reserve(qsizetype(count));
        for (quint32 i = 0; i < count; ++i) {
            QString code;
            if (!in.text(code))
                return std::nullopt;
            codes << code;
        }
        catalog.languages = std::move(codes);
    }
    quint32 rowCount = 0;
    if (!in.number(rowCount) || rowCount > quint64(in.left()) / 16)
        return std::nullopt;
    auto store = std::make_shared<Store>();
    store->rows.resize(qsizetype(rowCount));
    for (Store::Row& r : store->rows) {
        if (!in.number(r.key) || !in.number(r.keySize) || !in.number(r.entry) || !in.number(r.entrySize))
            return std::nullopt;
    }
    if (!in.text(store->text) || in.left() != 0)
        return std::nullopt;
    // Every row inside the text, every entry one the lookup can walk, and the
    // keys in order, strictly, as the binary search needs them.
    const auto inside = [size = quint64(store->text.size())](quint32 at, quint32 length) {
        return quint64(at) + length <= size;
    };
    for (qsizetype i = 0; i < store->rows.size(); ++i) {
        const Store::Row& r = store->rows.at(i);
        if (!inside(r.key, r.keySize) || !inside(r.entry, r.entrySize)
            || !wellFormed(QStringView(store->text).sliced(r.entry, r.entrySize)))
            return std::nullopt;
        if (i > 0 && !(store->key(store->rows.at(i - 1)) < store->key(r)))
            return std::nullopt;
    }
    store->read.resize(size_t(rowCount));
    catalog.m_store = std::move(store);
    return catalog;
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
