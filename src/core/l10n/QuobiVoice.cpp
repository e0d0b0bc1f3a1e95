/*
 * Turns a key with typed arguments into text. Unless the caller gives a language, say() settles
 * one through language() and resolve(), then hands it down to nested words, so they ask for the
 * same language as the sentence around them.
 */
#include "core/l10n/QuobiVoice.h"

#include "core/base/Prefs.h"
#include "core/l10n/NVExtraStrings.h"
#include "core/l10n/NVLanguage.h"
#include "core/l10n/QuobiLanguages.h"
#include "core/l10n/QuobiStrings.h"

namespace nv::QuobiVoice {

QStringList readyCodes()
{
    QStringList codes;
    for (const auto& l : QuobiLanguages::ready())
        codes << l.code;
    if (codes.isEmpty())
        codes << QStringLiteral("en");
    return codes;
}

QString resolve(const std::optional<QString>& stored, const QStringList& preferred, const QStringList& ready)
{
    // "auto" and a stored code that is not ready both fall through to the preferred list.
    if (stored && *stored != u"auto" && ready.contains(*stored))
        return *stored;
    // Each preference is tried whole and then by base before the next one: with "de" and "en"
    // ready, "de-AT" followed by "en" gives "de".
    for (const QString& p : preferred) {
        if (ready.contains(p))
            return p;
        const QString base = QuobiStrings::baseCode(p);
        if (ready.contains(base))
            return base;
    }
    return QStringLiteral("en");
}

QString language()
{
    return resolve(Prefs::shared().text(QStringLiteral("nv.language")), NVLanguage::preferred(), readyCodes());
}

QString say(const QuobiWords& words, const std::optional<QString>& given)
{
    const QString lang = given.value_or(language());
    QuobiStrings::Args args;
    for (const QuobiWords::Arg& a : words.args) {
        if (const auto* s = std::get_if<QString>(&a.value))
            args << QuobiStrings::Arg::text(*s);
        else if (const auto* n = std::get_if<qint64>(&a.value))
            args << QuobiStrings::Arg::number(*n);
        else
            args << QuobiStrings::Arg::text(say(std::get<QuobiWords>(a.value), lang));
    }
    // A key without English in the main catalog tries the extra strings first; when they have
    // none, render() still gets its turn.
    if (!QuobiStrings::has(words.key, QStringLiteral("en"))) {
        if (auto t = NVExtraStrings::text(words.key, args, lang))
            return *t;
    }
    // A key that nothing renders is shown as itself.
    return QuobiStrings::render(words.key, lang, args).value_or(words.key);
}

} // namespace nv::QuobiVoice
