/*
 * Closes, escapes and reopens at each single quote: a'b becomes 'a'\''b'.
 */
#include "core/base/ShellWord.h"

namespace nv::ShellWord {

QString quoted(const QString& value)
{
    QString inner = value;
    inner.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + inner + u'\'';
}

} // namespace nv::ShellWord
