#include "core/today/ProgressWords.h"

#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"

namespace nv::ProgressWords {

QString say(const QString& key, const QuobiStrings::Args& args, const QString& english, const QString& language)
{
    if (language == u"en" || !QuobiLocale::has(key))
        return QuobiStrings::fill(english, args);
    return NVText::text(key, args, language);
}

} // namespace nv::ProgressWords
