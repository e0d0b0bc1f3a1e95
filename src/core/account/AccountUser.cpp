/*
 * Reads the masked phone and email and joins those present into one line naming the account, which
 * AccountInfo uses too.
 */
#include "core/account/AccountUser.h"

#include "core/base/JSONRead.h"

#include <QStringList>

namespace nv {

AccountUser AccountUser::fromJson(const std::optional<QJsonObject>& json)
{
    if (!json)
        return {};
    return {JSONRead::string(json->value(QStringLiteral("phone_masked"))),
            JSONRead::string(json->value(QStringLiteral("email_masked")))};
}

QString AccountUser::identityLine(const std::optional<QString>& phone, const std::optional<QString>& email)
{
    QStringList parts;
    if (phone)
        parts << *phone;
    if (email)
        parts << *email;
    // Phone comes first; a single contact stands without the separator, and with neither the
    // general name below is used.
    const QString joined = parts.join(QStringLiteral(" · "));
    return joined.isEmpty() ? QStringLiteral("your Norvale account") : joined;
}

QString AccountUser::line() const
{
    return identityLine(phoneMasked, emailMasked);
}

} // namespace nv
