/*
 * Trims a typed address or code, tests its shape against a fixed pattern and returns the trimmed
 * text or nothing.
 */
#include "core/account/NVAddEmail.h"

#include <QRegularExpression>

namespace nv::NVAddEmail {

std::optional<QString> validAddress(const QString& typed)
{
    // The Unicode option widens \s beyond ASCII, so a no-break space inside an address is refused
    // too.
    static const QRegularExpression shape(QStringLiteral("\\A[^@\\s]+@[^@\\s]+\\.[^@\\s]+\\z"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    const QString t = typed.trimmed();
    if (t.size() < 3 || t.size() > 254 || t.contains(u' ') || !shape.match(t).hasMatch())
        return std::nullopt;
    return t;
}

std::optional<QString> validCode(const QString& typed)
{
    static const QRegularExpression shape(QStringLiteral("\\A[0-9]{4,10}\\z"));
    const QString t = typed.trimmed();
    if (!shape.match(t).hasMatch())
        return std::nullopt;
    return t;
}

} // namespace nv::NVAddEmail
