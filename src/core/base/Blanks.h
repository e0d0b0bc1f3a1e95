// The blanks that files, headers and typed fields pad a text with: spaces and
// tabs at its ends. Other white space (a line break, a no-break space) stays,
// as the readers that use this need.
#pragma once

#include <QString>

namespace nv::Blanks {

QString trimmed(const QString& text);
// The text without the characters at its ends for which `blank` holds.
QString trimmedWhere(const QString& text, bool (*blank)(QChar));

} // namespace nv::Blanks
