// The wallet's price list for one price group: what is sold, the priced
// items, the first top-up bonus, the balance cap and the rules of notices,
// passes and emergency banners. Read from the wallet operation "pricing" or
// the account file's "pricing" object.
#pragma once

#include "core/money/MoneyCurrency.h"
#include "core/money/PricedItem.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>

#include <optional>

namespace nv {

struct PricingInfo {
    QString rateVersion;
    MoneyCurrency currency;
    QString groupID = QStringLiteral("india");
    std::optional<QString> country;
    bool sold = true;
    std::optional<QString> notSoldReason;
    bool walletActive = true;
    std::optional<QString> checkout;
    QList<PricedItem> items;
    qint64 firstBonusMinor = 0;
    bool firstBonusOffered = false;
    qint64 balanceCapMinor = 0;
    qint64 noticeSeconds = 5;
    std::optional<QString> taxWords;
    QStringList spendableOn;
    qint64 cancelStartSeconds = 0;
    qint64 passMaxPerDay = 3;
    qint64 passLockDays = 2;
    bool passEndBuyAnother = true;
    qint64 bannerMaxDays = 3;
    qint64 bannerWindowDays = 7;
    std::optional<QStringList> spendTargets;
    QStringList disclosures;

    // None without an object or without "rate_version".
    static std::optional<PricingInfo> fromJson(const std::optional<QJsonObject>& json);

    QList<PricedItem> topups() const;   // by amount, smallest first
    QList<PricedItem> minutes() const;  // by minutes, fewest first
    QList<PricedItem> passes() const;   // by minutes, fewest first
    std::optional<PricedItem> breakItem() const;

    bool operator==(const PricingInfo&) const = default;
};

} // namespace nv
