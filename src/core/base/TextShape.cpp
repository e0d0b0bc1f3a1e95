/*
 * Compares a text with its shape position by position, once their lengths match.
 */
#include "core/base/TextShape.h"

namespace nv::TextShape {

bool fits(QStringView text, QLatin1String shape)
{
    if (text.size() != shape.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const char s = shape[i].toLatin1();
        // Through uchar, a byte above 127 is not sign-extended where char is signed.
        if (s == '9' ? (c < u'0' || c > u'9') : c != char16_t(uchar(s)))
            return false;
    }
    return true;
}

} // namespace nv::TextShape
