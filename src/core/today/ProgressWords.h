// The progress page's own lookup: English (filled) when the language is
// English or no table knows the key in English, else the catalog's text of
// the key in that language. Whole-number arguments count as numbers.
// Durations in the page's short form, and the English day and month
// abbreviations of day labels turned into the language's own, word by word.
#pragma once

#include "core/l10n/QuobiStrings.h"

#include <QString>

namespace nv::ProgressWords {

QString say(const QString& key, const QuobiStrings::Args& args, const QString& english, const QString& language);
// Texts as the arguments of a lookup.
QuobiStrings::Args texts(const QStringList& values);

// A started minute counts whole.
QString duration(double seconds, const QString& language);

// "Mon 8 Dec" or "8 – 14 Dec" in the language's words; words that are not
// English abbreviations (numbers, dashes) stay as they are.
QString dayLabel(const QString& label, const QString& language);

} // namespace nv::ProgressWords
