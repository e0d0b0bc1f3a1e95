// The account's wallet as the engine relays it: balance and what of it can be
// spent here, week and month spending, its settings and limits, announced
// price rises, refund offers and the targets it may pay for. Read from the
// wallet operation "get" or from the account file's "wallet" object.
#pragma once

#include "core/money/MoneyCurrency.h"
#include "core/money/WalletLimits.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QStringList>

#include <optional>

namespace nv {

struct PriceRise {
    QString item;
    qint64 minor = 0;
    QDateTime from;
    bool operator==(const PriceRise&) const = default;
};

struct RefundOffer {
    QString purchaseID;
    qint64 amountMinor = 0;
    std::optional<QDateTime> until;
    std::optional<QString> reason;
    bool operator==(const RefundOffer&) const = default;
};

struct WalletInfo {
    struct LastMonth {
        QString month;
        qint64 spentMinor = 0;
        qint64 minutes = 0;
        bool operator==(const LastMonth&) const = default;
    };

    bool walletActive = true;
    bool enabled = true;
    MoneyCurrency currency;
    qint64 balanceMinor = 0;
    qint64 spendableMinor = 0;
    qint64 otherDeviceOnlyMinor = 0;
    qint64 balanceCapMinor = 0;
    std::optional<qint64> keptReadyMinor;
    std::optional<qint64> aboutMinutes;
    qint64 warningSeconds = 5;
    qint64 weekSpentMinor = 0;
    qint64 monthSpentMinor = 0;
    qint64 monthMinutes = 0;
    WalletLimits limits;
    QList<PriceRise> priceRises;
    QStringList spendableOn;
    QList<RefundOffer> refundOffers;
    std::optional<qint64> testMoneyMinor;
    std::optional<QStringList> targets;
    bool groupFixAvailable = false;
    std::optional<QString> groupFixCountry;
    std::optional<LastMonth> lastMonth;
    std::optional<QString> stateQuestionCountry;

    // None without an object, or without a balance while the wallet is not
    // reported inactive.
    static std::optional<WalletInfo> fromJson(const std::optional<QJsonObject>& json);

    QString balanceText() const;
    // Whether the wallet may pay for a target ("site:<domain>" or an id).
    bool allows(const QString& target) const;

    bool operator==(const WalletInfo&) const = default;
};

} // namespace nv
