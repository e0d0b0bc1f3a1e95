#include "core/l10n/StringCatalog.h"

#include "core/base/JSONRead.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

#include <cmath>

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

} // namespace

const Localization* Catalog::localization(const QString& key, const QString& language) const
{
    const auto entry = strings.constFind(key);
    if (entry == strings.cend() || !entry->localizations)
        return nullptr;
    const auto loc = entry->localizations->constFind(language);
    return loc == entry->localizations->cend() ? nullptr : &*loc;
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
    catalog.strings.reserve(obj.size());
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        Entry entry;
        if (!readEntry(it.value(), entry))
            return std::nullopt;
        catalog.strings.insert(it.key(), std::move(entry));
    }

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
