// Cuts a text to a number of user-perceived characters (grapheme clusters), so
// a cut never splits an emoji, a flag or a letter from its accent.
#pragma once

#include <QString>

namespace nv {

// The first `limit` whole characters of `text`; the text itself when it is no longer.
QString graphemePrefix(const QString& text, qsizetype limit);
// How many whole characters `text` holds.
qsizetype graphemeCount(const QString& text);

} // namespace nv
