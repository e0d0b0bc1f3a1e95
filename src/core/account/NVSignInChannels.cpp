#include "core/account/NVSignInChannels.h"

#include <QRegularExpression>

namespace nv::NVSignInChannels {

Typed typed(const QString& who, bool smsOffered)
{
    const QString t = who.trimmed();
    if (t.isEmpty())
        return Typed::empty;
    if (t.contains(u'@'))
        return Typed::email;
    return smsOffered ? Typed::phone : Typed::phoneOff;
}

bool looksLikeEmail(const QString& trimmed)
{
    static const QRegularExpression shape(QStringLiteral(R"(\A[^\s@]+@[^\s@]+\.[^\s@]{2,}\z)"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    return shape.match(trimmed).hasMatch();
}

} // namespace nv::NVSignInChannels
