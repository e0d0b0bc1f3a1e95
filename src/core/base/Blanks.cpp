/*
 * Narrows a range from both ends while the test holds, then copies what is left.
 */
#include "core/base/Blanks.h"

namespace nv::Blanks {

QString trimmed(const QString& text)
{
    return trimmedWhere(text, [](QChar c) { return c == u' ' || c == u'\t'; });
}

QString trimmedWhere(const QString& text, bool (*blank)(QChar))
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && blank(text[from]))
        ++from;
    // Stopping at `from` makes a text of blanks only come out empty.
    while (to > from && blank(text[to - 1]))
        --to;
    return text.mid(from, to - from);
}

} // namespace nv::Blanks
