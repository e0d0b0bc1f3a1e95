/*
 * Decodes the language registry strictly and answers questions about the shared copy held by
 * L10nTables. parse() reads each record through small helpers that report a wrong type as false,
 * and one false rejects the whole input. The queries keep no state of their own: ready() and
 * beta() filter the registry at each call, isAvailable() joins the two, and suggested() passes a
 * country's language through isAvailable() before giving it out.
 */
#include "core/l10n/QuobiLanguages.h"

#include "core/l10n/L10nTables.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>

namespace nv::QuobiLanguages {

namespace {

// A field left out and one written as null count the same for the optional parts of a record.
bool absent(const QJsonValue& v)
{
    return v.isUndefined() || v.isNull();
}

bool readText(const QJsonObject& obj, const char* name, QString& out)
{
    const QJsonValue v = obj.value(QLatin1String(name));
    if (!v.isString())
        return false;
    out = v.toString();
    return true;
}

// False means a wrong type, not a missing value: an absent field succeeds and leaves out empty.
bool readOptionalText(const QJsonObject& obj, const char* name, std::optional<QString>& out)
{
    const QJsonValue v = obj.value(QLatin1String(name));
    if (absent(v))
        return true;
    if (!v.isString())
        return false;
    out = v.toString();
    return true;
}

// On failure out may be partly filled, so the caller must drop it, as parse() does.
bool readLanguage(const QJsonValue& value, Language& out)
{
    if (!value.isObject())
        return false;
    const QJsonObject obj = value.toObject();
    if (!readText(obj, "code", out.code) || !readText(obj, "name", out.name)
        || !readText(obj, "native", out.native) || !readText(obj, "script", out.script)
        || !readText(obj, "dir", out.dir) || !readText(obj, "status", out.status))
        return false;

    const QJsonValue tier = obj.value(QLatin1String("tier"));
    if (!tier.isDouble())
        return false;
    const double t = tier.toDouble();
    // Takes whole numbers only: 2.0 passes, 2.5 does not. Up to 9.0e15 a double holds every whole
    // number exactly, so the cast to qint64 below neither overflows nor rounds.
    if (!std::isfinite(t) || t != std::trunc(t) || std::fabs(t) > 9.0e15)
        return false;
    out.tier = qint64(t);

    const QJsonValue plurals = obj.value(QLatin1String("plurals"));
    if (!plurals.isArray())
        return false;
    for (const QJsonValue& p : plurals.toArray()) {
        if (!p.isString())
            return false;
        out.plurals << p.toString();
    }

    const QJsonValue stores = obj.value(QLatin1String("stores"));
    if (!absent(stores)) {
        if (!stores.isObject())
            return false;
        Language::Stores s;
        if (!readOptionalText(stores.toObject(), "play", s.play)
            || !readOptionalText(stores.toObject(), "apple", s.apple))
            return false;
        // An empty "stores" object still sets this, with both texts empty; only an absent or null
        // one leaves it none. "fonts" works the same way.
        out.stores = s;
    }
    const QJsonValue fonts = obj.value(QLatin1String("fonts"));
    if (!absent(fonts)) {
        if (!fonts.isObject())
            return false;
        Language::Fonts f;
        if (!readOptionalText(fonts.toObject(), "display", f.display)
            || !readOptionalText(fonts.toObject(), "body", f.body))
            return false;
        out.fonts = f;
    }
    return readOptionalText(obj, "why", out.why);
}

} // namespace

std::optional<Registry> parse(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject top = doc.object();

    Registry registry;
    const QJsonValue languages = top.value(QLatin1String("languages"));
    if (!languages.isArray())
        return std::nullopt;
    for (const QJsonValue& v : languages.toArray()) {
        Language language;
        // There is no partial registry: a single bad record makes the whole parse fail rather than
        // quietly dropping a language.
        if (!readLanguage(v, language))
            return std::nullopt;
        registry.languages << std::move(language);
    }

    const QJsonValue skip = top.value(QLatin1String("skip"));
    if (!absent(skip)) {
        if (!skip.isArray())
            return std::nullopt;
        QList<Skipped> list;
        for (const QJsonValue& v : skip.toArray()) {
            if (!v.isObject())
                return std::nullopt;
            Skipped s;
            if (!readText(v.toObject(), "code", s.code) || !readText(v.toObject(), "why", s.why))
                return std::nullopt;
            list << s;
        }
        // An empty array gives an empty list here, while an absent or null "skip" leaves the field
        // none.
        registry.skip = std::move(list);
    }
    return registry;
}

QList<Language> ready()
{
    QList<Language> list;
    for (const Language& l : L10nTables::shared()->registryLanguages()) {
        if (l.isReady())
            list << l;
    }
    return list;
}

QList<Language> beta()
{
    // Held in a local so that the catalog and the registry list used below stay alive through both
    // loops.
    const auto tables = L10nTables::shared();
    const auto* betaCatalog = tables->betaCatalog();
    if (!betaCatalog || !betaCatalog->languages)
        return {};
    const QList<Language>& all = tables->registryLanguages();
    QList<Language> list;
    for (const QString& code : *betaCatalog->languages) {
        for (const Language& l : all) {
            // The ready test keeps a language out of the beta list once the registry calls it
            // ready, so joining ready() and beta() does not offer it twice. A code without a
            // registry record is left out.
            if (l.code == code && !l.isReady()) {
                list << l;
                break;
            }
        }
    }
    return list;
}

// Compares codes exactly, case included: "pt-BR" does not match "pt-br".
bool isAvailable(const QString& code)
{
    for (const Language& l : ready()) {
        if (l.code == code)
            return true;
    }
    return isBeta(code);
}

bool isBeta(const QString& code)
{
    for (const Language& l : beta()) {
        if (l.code == code)
            return true;
    }
    return false;
}

std::optional<Language> language(const QString& code)
{
    for (const Language& l : L10nTables::shared()->registryLanguages()) {
        if (l.code == code)
            return l;
    }
    return std::nullopt;
}

const QList<QPair<QString, QString>>& countryLanguage()
{
    // Built once, at first use. The rows group countries by language and are flattened into pairs,
    // so the "fr" row gives ("FR", "fr") and ("BE", "fr"). A country should stand in one row only,
    // since suggested() stops at its first match.
    static const QList<QPair<QString, QString>> table = [] {
        const QList<QPair<const char*, QStringList>> rows = {
            {"hi", {"IN"}},
            {"fr", {"FR", "BE"}},
            {"de", {"DE", "AT", "CH"}},
            {"es", {"ES", "MX", "AR", "CO", "CL", "PE"}},
            {"it", {"IT"}},
            {"nl", {"NL"}},
            {"pt-BR", {"BR"}},
            {"ja", {"JP"}},
            {"id", {"ID"}},
            {"fil", {"PH"}},
            {"ar", {"AE", "SA", "EG", "QA", "KW", "OM", "BH", "JO"}},
        };
        QList<QPair<QString, QString>> out;
        for (const auto& [language, countries] : rows) {
            for (const QString& country : countries)
                out.append({country, QString::fromLatin1(language)});
        }
        return out;
    }();
    return table;
}

std::optional<QString> suggested(const std::optional<QString>& country)
{
    if (!country)
        return std::nullopt;
    // The table holds upper-case codes, so "be" becomes "BE" and suggests "fr".
    const QString upper = country->toUpper();
    for (const auto& [c, language] : countryLanguage()) {
        // A known country whose language is not available ends the search with none.
        if (c == upper)
            return isAvailable(language) ? std::optional<QString>(language) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace nv::QuobiLanguages
