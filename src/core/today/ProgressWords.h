// The progress page's own lookup: English (filled) when the language is
// English or no table knows the key in English, else the catalog's text of
// the key in that language. Whole-number arguments count as numbers.
#pragma once

#include "core/l10n/QuobiStrings.h"

#include <QString>

namespace nv::ProgressWords {

QString say(const QString& key, const QuobiStrings::Args& args, const QString& english, const QString& language);

} // namespace nv::ProgressWords
