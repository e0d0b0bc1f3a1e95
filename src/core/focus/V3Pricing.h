// The focus side of the wallet's price list: a face over PricingInfo with the
// deep-focus rules the focus screens read (lengths on offer, the slow exit,
// the fallback checkout rail) and the price texts of the break.
#pragma once

#include "core/kit/V3Group.h"
#include "core/money/PricingInfo.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>

#include <optional>

namespace nv {

struct V3Pricing {
    using Item = PricedItem;

    PricingInfo info;
    V3Group group;
    std::optional<QString> exactFallback;
    std::optional<QString> slowMode;
    qint64 slowHoldSeconds = 0;
    qint64 slowWaitMinutes = 0;
    QStringList autoOnWhen;
    QList<qint64> deepDurations;

    // The lengths offered when the list names none.
    static const QList<qint64>& defaultDurations();

    // The "pricing" member when it is an object, else the whole reply; none
    // when no price list can be read.
    static std::optional<V3Pricing> from(const QJsonObject& reply);

    bool walletActive() const { return info.walletActive; }
    const std::optional<QString>& checkout() const { return info.checkout; }
    qint64 cancelStartSeconds() const { return info.cancelStartSeconds; }

    std::optional<Item> item(const QString& id) const;
    bool breakSold() const;
    // An amount as the exact checkout charges it for `item`.
    QString exact(qint64 amount, const std::optional<Item>& item, const QString& lang) const;
    // The money text of an amount in this list's group, without tax wording.
    QString money(qint64 amount, const QString& lang) const;
    bool plusTax() const;
    // A dollar checkout's price: the dollars, with the local money text beside.
    QString withDollars(qint64 usdCents, qint64 local, const QString& lang) const;

    bool operator==(const V3Pricing&) const = default;
};

// US cents as "US$1,234.56"; a negative amount takes the sign first.
QString usdText(qint64 cents);

} // namespace nv
