/*
 * Hashes the key, then each argument in order, going down into nested words.
 */
#include "core/l10n/QuobiWords.h"

namespace nv {

size_t qHash(const QuobiWords& words, size_t seed)
{
    size_t h = qHash(words.key, seed);
    for (const QuobiWords::Arg& a : words.args) {
        // The index helps keep a text and a number apart when their values hash alike.
        h = qHashMulti(h, a.value.index());
        if (const auto* s = std::get_if<QString>(&a.value))
            h = qHashMulti(h, *s);
        else if (const auto* n = std::get_if<qint64>(&a.value))
            h = qHashMulti(h, *n);
        else
            h = qHashMulti(h, qHash(std::get<QuobiWords>(a.value), seed));
    }
    return h;
}

} // namespace nv
