// Cuts a text to a number of user-perceived characters (grapheme clusters), so
// a cut never splits an emoji, a flag or a letter from its accent.
#pragma once

#include <QString>

namespace nv {

// The first `limit` whole characters of `text`; the text itself when it is no longer.
QString graphemePrefix(const QString& text, qsizetype limit);
// How many whole characters `text` holds.
qsizetype graphemeCount(const QString& text);
// How many Unicode characters (code points) `text` holds: a digit beyond the
// first plane is one, though it takes two UTF-16 units. A typed code's length.
qsizetype codePointCount(const QString& text);

} // namespace nv
