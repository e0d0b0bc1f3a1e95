// The signed-in user as a sign-in reply names it: the masked phone and e-mail.
#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace nv {

struct AccountUser {
    std::optional<QString> phoneMasked;
    std::optional<QString> emailMasked;

    static AccountUser fromJson(const std::optional<QJsonObject>& json);

    // The masked phone and e-mail joined by " · ", or "your Norvale account".
    QString line() const;
    static QString identityLine(const std::optional<QString>& phone, const std::optional<QString>& email);

    bool operator==(const AccountUser&) const = default;
};

} // namespace nv
