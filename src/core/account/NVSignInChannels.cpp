/*
 * Sorts what was typed into e-mail or phone and turns it into a destination for the code. The "@"
 * sign alone picks the branch in both typed and destination, so text holding one is never tried as
 * a phone number.
 */
#include "core/account/NVSignInChannels.h"

#include "core/account/DialCountry.h"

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
    // The Unicode option makes \s cover white space beyond ASCII, such as a no-break space. The
    // text must already be trimmed.
    static const QRegularExpression shape(QStringLiteral(R"(\A[^\s@]+@[^\s@]+\.[^\s@]{2,}\z)"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    return shape.match(trimmed).hasMatch();
}

std::optional<Destination> destination(const QString& typed, const QString& region)
{
    const QString text = typed.trimmed();
    if (text.contains(u'@')) {
        if (!looksLikeEmail(text))
            return std::nullopt;
        return Destination{OTPChannel::email, text};
    }
    const std::optional<QString> number = DialCountry::e164(text, region);
    if (!number)
        return std::nullopt;
    return Destination{OTPChannel::sms, *number};
}

} // namespace nv::NVSignInChannels
