// The account as the engine reports it in account.json: whether a record was
// there, whether accounts can be used from this installation, whether this
// device is signed in, the masked contacts, this device's id, how fresh the
// record is, whether the server was reachable and the server's clock offset.
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace nv {

struct AccountInfo {
    bool present = false;
    bool available = true;
    bool linked = false;
    std::optional<QString> phoneMasked;
    std::optional<QString> emailMasked;
    std::optional<QString> deviceID;
    std::optional<QDateTime> updatedAt;
    bool serverReachable = true;
    double clockOffset = 0; // the server's clock minus this machine's, in seconds

    // Built from an object, so `present` is true.
    static AccountInfo fromJson(const QJsonObject& json);

    // How the account is named to the user.
    QString identityLine() const;

    bool operator==(const AccountInfo&) const = default;
};

} // namespace nv
