// The buying guard as the wallet server keeps it for this machine: buying off,
// a signature before every payment, the payment key on record and, when one was
// asked for, a one-time challenge.
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace nv {

struct WalletGuardInfo {
    bool buyingOff = false;
    std::optional<QDateTime> buyingOnAt;
    bool osAuth = false;
    std::optional<QDateTime> osAuthOffAt;
    bool bad = false;
    std::optional<QString> osKey;
    std::optional<QString> challenge;
    bool osKeyRoot = false;

    // Reads a whole guard reply: the record under "guard" and the challenge
    // beside it. None without the record or its two switches.
    static std::optional<WalletGuardInfo> fromJson(const QJsonObject& reply);

    bool operator==(const WalletGuardInfo&) const = default;
};

} // namespace nv
