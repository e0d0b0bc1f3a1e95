// One wallet top-up purchase as the "purchase" wallet operation answers it,
// and the toast that tells the money has arrived.
#pragma once

#include "core/money/MoneyCurrency.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace nv {

struct NVPurchaseInfo {
    QString status;
    qint64 creditMinor = 0; // never negative
    qint64 bonusMinor = 0;  // never negative
    std::optional<QString> item;
    std::optional<MoneyCurrency> currency;

    // None without a "purchase" object that has a status.
    static std::optional<NVPurchaseInfo> fromJson(const QJsonObject& reply);

    struct Toast {
        QString lead;
        QString text;
        bool operator==(const Toast&) const = default;
    };
    Toast toast(const MoneyCurrency& walletCurrency, std::optional<qint64> balance,
                const std::optional<QString>& language = std::nullopt) const;

    bool operator==(const NVPurchaseInfo&) const = default;
};

} // namespace nv
