/*
 * Looks up text through NVText, passing V3ExtraStrings::text as the second table.
 */
#include "core/kit/V3Words.h"

#include "core/l10n/NVText.h"

namespace nv {

QString V3Words::t(const QString& key, const QuobiStrings::Args& args) const
{
    return NVText::textWith(key, args, lang, &V3ExtraStrings::text);
}

} // namespace nv
