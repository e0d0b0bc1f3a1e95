// A resources folder of our own for the text lookups: catalogs, extra table
// and registry written into a temporary folder, and everything the lookups
// remember (tables, pick, country, preferred languages) reset afterwards.
#pragma once

#include "core/base/Prefs.h"
#include "core/l10n/L10nTables.h"
#include "core/l10n/NVLanguage.h"
#include "core/l10n/QuobiLocale.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "support/TempDir.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

namespace nv::test {

class L10nFixture {
public:
    L10nFixture() { clearChoice(); }
    ~L10nFixture()
    {
        L10nTables::reset();
        clearChoice();
    }

    // A main catalog whose "strings" member is the given JSON object text.
    L10nFixture& main(const QByteArray& strings)
    {
        m_dir.write(QLatin1String(L10nTables::kMainCatalog),
                    R"({"sourceLanguage":"en","strings":)" + strings + "}");
        return *this;
    }
    L10nFixture& beta(const QByteArray& languages, const QByteArray& strings)
    {
        m_dir.write(QLatin1String(L10nTables::kBetaCatalog),
                    R"({"sourceLanguage":"en","languages":)" + languages + R"(,"strings":)" + strings + "}");
        return *this;
    }
    L10nFixture& file(const char* name, const QByteArray& contents)
    {
        m_dir.write(QLatin1String(name), contents);
        return *this;
    }
    L10nFixture& extra(const QByteArray& json) { return file(L10nTables::kExtraTable, json); }
    L10nFixture& registry(const QByteArray& json) { return file(L10nTables::kRegistry, json); }

    // A registry of the given languages: "code" or "code:ready".
    L10nFixture& languages(const QStringList& specs)
    {
        QByteArray list;
        for (const QString& spec : specs) {
            const QStringList parts = spec.split(u':');
            const QByteArray status = parts.size() > 1 ? parts[1].toUtf8() : QByteArray("soon");
            if (!list.isEmpty())
                list += ',';
            list += R"({"code":")" + parts[0].toUtf8() + R"(","name":"N","native":"N","script":"latn",)"
                    R"("dir":"ltr","tier":1,"status":")" + status + R"(","plurals":["one","other"]})";
        }
        return registry("{\"languages\":[" + list + "]}");
    }

    // Three languages that each set their own letters: the desktop prefers
    // Hinglish ("hi-Latn", Latin letters), ready beside Hindi (Devanagari),
    // and the person picked Japanese, still in beta. The chosen language is
    // then Japanese; the interface language Hindi (a beta pick never is, and
    // it matches a preferred code by its base); the mascot's Hinglish (it
    // matches the preferred code whole). `strings` are the main catalog's,
    // as for `main`; the beta catalog lists Japanese and nothing else.
    L10nFixture& threeLanguagesApart(const QByteArray& strings = "{}")
    {
        const auto language = [](const char* code, const char* script, const char* status) -> QByteArray {
            return QByteArray(R"({"code":")") + code + R"(","name":"N","native":"N","script":")" + script
                   + R"(","dir":"ltr","tier":1,"status":")" + status + R"(","plurals":["one","other"]})";
        };
        registry(QByteArray("{\"languages\":[") + language("en", "latn", "ready") + "," + language("hi", "deva", "ready")
                 + "," + language("hi-Latn", "latn", "ready") + "," + language("ja", "jpan", "soon") + "]}");
        beta(R"(["ja"])", "{}");
        main(strings);
        load();
        preferred({QStringLiteral("hi-Latn")});
        choose("ja");
        return *this;
    }

    // One catalog entry translated into each (code, text) in turn, as the
    // strings of `main` or `threeLanguagesApart` hold it under its key.
    static QByteArray translated(std::initializer_list<std::pair<const char*, const char*>> byCode)
    {
        QByteArray entry = "{\"localizations\":{";
        for (const auto& [code, text] : byCode) {
            if (!entry.endsWith('{'))
                entry += ',';
            entry += QByteArray("\"") + code + R"(":{"stringUnit":{"state":"translated","value":")" + text + "\"}}";
        }
        return entry + "}}";
    }

    // Reads the folder as the process's tables.
    L10nFixture& load()
    {
        L10nTables::useFolder(m_dir.path());
        QuobiLocale::reload();
        return *this;
    }

    // The system's preferred languages as the lookups will see them.
    static void preferred(const QStringList& codes)
    {
        NVLanguage::setPreferredSource([codes] { return codes; });
    }

    QString path() const { return m_dir.path(); }

    // Chooses the interface language as the language page does, and tells the views.
    static void choose(const char* code)
    {
        QuobiLocale::setChoice(QString::fromLatin1(code), false);
        Prefs::shared().setText(QStringLiteral("nv.language"), QString::fromLatin1(code));
        QuobiLocaleStore::shared().raise();
    }

private:
    static void clearChoice()
    {
        Prefs::shared().remove(QStringLiteral("nv.language"));
        Prefs::shared().remove(QStringLiteral("nv.language.country"));
        NVLanguage::setPreferredSource([] { return QStringList{QStringLiteral("en-GB")}; });
        QuobiLocale::reload();
    }

    TempDir m_dir;
};

} // namespace nv::test
