/*
 * Builds one key-to-text map from two parts at first use and fills the English or Hindi text found
 * there. A missing key gives none, which lets QuobiLocale::text fall back to the key.
 */
#include "core/l10n/QuobiExtraStrings.h"

namespace nv::QuobiExtraStrings {

const Map& base()
{
    static const Map map;
    return map;
}

const Map& more()
{
    static const Map map;
    return map;
}

Map merged(const Map& first, const Map& second)
{
    Map out = first;
    for (auto it = second.cbegin(); it != second.cend(); ++it) {
        // QHash::insert would replace the value, so this test is what lets the first map win.
        if (!out.contains(it.key()))
            out.insert(it.key(), it.value());
    }
    return out;
}

const Map& entries()
{
    static const Map map = merged(base(), more());
    return map;
}

std::optional<QString> text(const Map& map, const QString& key, const QuobiStrings::Args& args,
                            const QString& language)
{
    const auto entry = map.constFind(key);
    if (entry == map.cend())
        return std::nullopt;
    // "hi-IN" has the base "hi" and takes the Hindi text too.
    const bool hindi = QuobiStrings::baseCode(language) == u"hi";
    return QuobiStrings::fill(hindi ? entry->hi : entry->en, args);
}

std::optional<QString> text(const QString& key, const QuobiStrings::Args& args, const QString& language)
{
    return text(entries(), key, args, language);
}

} // namespace nv::QuobiExtraStrings
