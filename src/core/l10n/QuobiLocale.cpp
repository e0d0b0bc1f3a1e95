/*
 * Decides the language from the user's pick, or else from the preferred languages, the noted
 * country and finally English. The pick and the country live in one state behind a mutex, filled
 * from the preferences at first use and changed by setChoice() and noteCountry(). automatic()
 * reads the country through that lock but keeps its result per thread. The text lookups at the end
 * go through NVText::textWith with the in-code table as the second one.
 */
#include "core/l10n/QuobiLocale.h"

#include "core/base/Prefs.h"
#include "core/l10n/NVLanguage.h"
#include "core/l10n/L10nTables.h"
#include "core/l10n/QuobiExtraStrings.h"
#include "core/l10n/QuobiLanguages.h"
#include "core/l10n/NVText.h"

#include <QMutex>

#include <memory>

namespace nv::QuobiLocale {

namespace {

const QString kLanguageKey = QStringLiteral("nv.language");
const QString kCountryKey = QStringLiteral("nv.language.country");

// Changed only on the main thread, but read from any; the lock keeps a
// reader off a half-written value.
struct State {
    bool loaded = false;
    std::optional<QString> picked;
    std::optional<QString> country;
};

QMutex& lock()
{
    static QMutex m;
    return m;
}

State& state()
{
    static State s;
    return s;
}

// Fills the state from the preferences at first use. Called under the lock.
State& loadedState()
{
    State& s = state();
    if (!s.loaded) {
        s.loaded = true;
        const auto stored = Prefs::shared().text(kLanguageKey);
        // A stored code that is no longer available is ignored but stays in the preferences, so
        // reload() can take it up once it is available again.
        s.picked = (stored && QuobiLanguages::isAvailable(*stored)) ? stored : std::nullopt;
        s.country = Prefs::shared().text(kCountryKey);
    }
    return s;
}

// Ready codes come before beta ones, and preferredMatch() takes the first that fits, so a ready
// language wins a tie on the base code.
QStringList offeredCodes()
{
    QStringList codes;
    for (const auto& l : QuobiLanguages::ready())
        codes << l.code;
    for (const auto& l : QuobiLanguages::beta())
        codes << l.code;
    return codes;
}

} // namespace

std::optional<QString> picked()
{
    // The result is copied out while the lock is held. QMutex is not recursive, so nothing called
    // from loadedState() may come back to picked() or country().
    QMutexLocker locker(&lock());
    return loadedState().picked;
}

std::optional<QString> country()
{
    QMutexLocker locker(&lock());
    return loadedState().country;
}

QString current()
{
    if (const auto p = picked())
        return *p;
    return automatic();
}

std::optional<QString> preferredMatch(const QStringList& preferred, const QStringList& offered)
{
    // The user's order counts most: both tests run for one preferred code before the next is
    // looked at. With "fr-CA", "en" preferred and "en", "fr" offered, the answer is "fr".
    for (const QString& p : preferred) {
        const QString lower = p.toLower();
        for (const QString& o : offered) {
            if (o.toLower() == lower)
                return o;
        }
        const QString base = QuobiStrings::baseCode(lower);
        // The dash keeps a base from matching a longer code: "fi" must not take "fil". "pt-PT" has
        // the base "pt" and so finds "pt-BR".
        const QString baseDash = base + u'-';
        for (const QString& o : offered) {
            const QString ol = o.toLower();
            if (ol == base || ol.startsWith(baseDash))
                return o;
        }
    }
    return std::nullopt;
}

QString automatic()
{
    // Asked for each text and face a view lays out, so the answer is kept for
    // the tables, the desktop's languages and the country it was chosen from.
    struct Chosen {
        // Weak, so a kept answer does not hold replaced tables in memory; once they are gone,
        // lock() gives null and the answer is worked out again.
        std::weak_ptr<const L10nTables> tables;
        QStringList preferred;
        std::optional<QString> country;
        QString language;
    };
    // One per thread, so it needs no lock.
    thread_local std::optional<Chosen> chosen;
    const std::shared_ptr<const L10nTables> tables = L10nTables::shared();
    QStringList preferred = NVLanguage::preferred();
    std::optional<QString> noted = country();
    // All three inputs are compared, so a change to any of them takes effect at the next call
    // without an explicit reset.
    if (chosen && chosen->tables.lock() == tables && chosen->preferred == preferred && chosen->country == noted)
        return chosen->language;

    const QStringList offered = offeredCodes();
    QString language = QStringLiteral("en");
    // The country counts only when no preferred language matches.
    if (const auto match = preferredMatch(preferred, offered))
        language = *match;
    else if (const auto suggestion = QuobiLanguages::suggested(noted); suggestion && offered.contains(*suggestion))
        language = *suggestion;
    chosen = Chosen{tables, std::move(preferred), std::move(noted), language};
    return language;
}

bool automaticFromCountry()
{
    // Follows the order in automatic(): true only when no preferred language matches and the
    // country yields an available one. The pick is not looked at.
    if (preferredMatch(NVLanguage::preferred(), offeredCodes()))
        return false;
    return QuobiLanguages::suggested(country()).has_value();
}

void setChoice(const std::optional<QString>& code, bool persist)
{
    // Worked out before the lock is taken, which keeps the registry search outside it.
    const std::optional<QString> pick = (code && QuobiLanguages::isAvailable(*code)) ? code : std::nullopt;
    {
        QMutexLocker locker(&lock());
        // Goes through loadedState(), not state(): otherwise the first later read would load the
        // preferences and overwrite this pick.
        loadedState().picked = pick;
    }
    if (!persist)
        return;
    if (pick)
        Prefs::shared().setText(kLanguageKey, *pick);
    else
        Prefs::shared().remove(kLanguageKey);
}

void noteCountry(const std::optional<QString>& code, bool persist)
{
    // Upper case from the start, so "br" and "BR" compare equal in the answer automatic() keeps.
    const std::optional<QString> upper = code ? std::optional<QString>(code->toUpper()) : std::nullopt;
    {
        QMutexLocker locker(&lock());
        loadedState().country = upper;
    }
    if (!persist)
        return;
    if (upper)
        Prefs::shared().setText(kCountryKey, *upper);
    else
        Prefs::shared().remove(kCountryKey);
}

QString text(const QString& key, const QuobiStrings::Args& args, const QString& language)
{
    return NVText::textWith(key, args, language,
                            [](const QString& k, const QuobiStrings::Args& a, const QString& l) {
                                return QuobiExtraStrings::text(k, a, l);
                            });
}

bool has(const QString& key)
{
    return QuobiStrings::has(key, QStringLiteral("en")) || QuobiExtraStrings::entries().contains(key);
}

QString trEn(const QString& key, const QString& english, const QuobiStrings::Args& args)
{
    // Asks for the key first because text() would return the key itself, not the English text, for
    // an unknown one.
    if (has(key))
        return text(key, args, current());
    return QuobiStrings::fill(english, args);
}

void reload()
{
    QMutexLocker locker(&lock());
    // Clears the loaded flag along with the values, including a pick set without persist.
    state() = State{};
}

} // namespace nv::QuobiLocale
