// Keys of a fixed shape (days, weeks) checked character by character: the
// readers that meet them at start-up compile no pattern, which would map the
// pattern engine and its compiler into memory for a few short texts.
#pragma once

#include <QString>

namespace nv::TextShape {

// Whether `text` is exactly as long as `shape`, with an ASCII digit wherever
// `shape` has '9' and the same character everywhere else ("9999-W99").
bool fits(QStringView text, QLatin1String shape);

} // namespace nv::TextShape
