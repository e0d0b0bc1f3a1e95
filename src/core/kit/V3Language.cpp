/*
 * Reduces language codes to their base and picks the language to use: the stored choice if it is
 * ready, else the first preferred one that is, else English. `resolveNow` feeds the saved
 * preference and the preferred list into that choice.
 */
#include "core/kit/V3Language.h"

#include "core/base/Prefs.h"
#include "core/l10n/NVLanguage.h"
#include "core/l10n/QuobiLanguages.h"

namespace nv::V3Language {

QString base(const QString& code)
{
    // The first piece between '-' and '_' ("pt_BR", "zh-Hant"); no pattern at start-up.
    qsizetype from = 0;
    while (from < code.size() && (code[from] == u'-' || code[from] == u'_'))
        ++from;
    // Empty text or separators alone leave no piece to cut out, so the input comes back as it is.
    if (from == code.size())
        return code.toLower();
    qsizetype to = from;
    while (to < code.size() && code[to] != u'-' && code[to] != u'_')
        ++to;
    // For "pt_BR" `from` is 0 and `to` is 2, which gives "pt".
    return code.mid(from, to - from).toLower();
}

QSet<QString> ready()
{
    QSet<QString> codes;
    for (const auto& language : QuobiLanguages::ready())
        codes.insert(language.code);
    // Keeps English and Hindi selectable when the list of ready languages is empty.
    if (codes.isEmpty())
        codes = {QStringLiteral("en"), QStringLiteral("hi")};
    return codes;
}

QString resolve(const std::optional<QString>& stored, const QStringList& preferred)
{
    return resolve(stored, preferred, ready());
}

QString resolve(const std::optional<QString>& stored, const QStringList& preferred, const QSet<QString>& codes)
{
    // A stored "hi-IN" gives "hi" when that is ready; a stored language that is not ready is
    // passed over.
    if (stored && codes.contains(base(*stored)))
        return base(*stored);
    for (const QString& code : preferred)
        if (codes.contains(base(code)))
            return base(code);
    return QStringLiteral("en");
}

QString resolveNow()
{
    return resolve(Prefs::shared().text(QStringLiteral("nv.language")), NVLanguage::preferred());
}

QString defaultLang()
{
    // Fixed at the first call for the life of the process; a preference changed later shows only
    // through `resolveNow`.
    static const QString lang = resolveNow(); // thread-safe once-only initialisation
    return lang;
}

} // namespace nv::V3Language
