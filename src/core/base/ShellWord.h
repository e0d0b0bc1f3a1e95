// Text placed into a generated /bin/sh script as data, never as code.
#pragma once

#include <QString>

namespace nv::ShellWord {

// `value` as one single-quoted shell word: nothing in it expands or splits.
QString quoted(const QString& value);

} // namespace nv::ShellWord
